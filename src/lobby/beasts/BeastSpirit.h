#pragma once

#include "actors/beasts/Beast.h"
#include "engine/render/Drawable.h"

namespace engine {
class CircleCollider;
}

namespace skarn {

// A beast as it stands in the lobby, or in the collection book. It is added to a copy of the kind's template.
class BeastSpirit : public Beast {
 public:
  static constexpr Rgba kNeutralTint{0.5f, 0.5f, 0.5f, 1};
  static constexpr float LockDragThreshold = 1;  // a touch that moves farther than this is a drag

  void InitializeBeastSpirit(ePawnState startState);  // after InitializeBeastData
  void InitializeBookBeast();

  int ID() const;
  bool IsDrag() const { return isDrag; }
  Ref<Node> Pivot;
  bool IsInMachine = false;  // the mutant machine has it, and it ignores presses

  void SetBeastSize(float size);
  void SetLobbyGrid();
  void SetMoveState(bool isMove);
  void SetPace(float realSpeed);  // of its animation, whatever the game's speed
  void SetLivelyPace();           // a little off the others', so that they do not breathe in step
  void TakeSerialPlace();  // among its siblings, by serial: beasts that stand at one depth are drawn in that order
  // A beast just made stands out: it is drawn, and taken by the finger, over every beast of the floor until the player
  // first touches it or it first strolls off, so that a crowd does not swallow it.
  void StandOut() { isStandingOut = true; }
  void BlendIn() { isStandingOut = false; }
  void SetSortLayerToUI();
  void ResetSortLayer();
  void DropOnLobby();
  void DisplayLockInfo();
  void RecoveryStamina();
  void RecoveryFullStamina();

  void SetSpriteColor(Rgba color) override;
  void OnStepLand(float posX) override;
  void OnStepDepart() override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnLateFrame() override;

  void DressForLobby();
  void OnApplicationPause(bool paused);
  void OnPress();
  void OnHeld();
  void OnRelease();
  void BeginDrag(Vec2 pointer);
  void FollowPointer(Vec2 pointer, float step);
  void ToggleLock();
  Vec2 TouchPoint() const;

  Ref<Node> lockObj;
  Ref<CircleCollider> circleColl;
  Ref<SortingGroup> sortGroup;
  SortLayer sortDefaultLayer = SortLayer::Default;
  int backgroundListener = 0;

  float touchAdjust = 0;  // keeps the beast's middle, not its feet, under the finger
  Vec2 firstTouchPos{}, dragStartTouchPos{}, dragStartBeastPos{}, currentTouchWorldPos{};
  float TouchTime = 0;
  bool firstTouched = false;
  bool isDrag = false;
  bool touchForLock = false;  // this touch has toggled the lock and does nothing more
  bool isStandingOut = false;
};

}  // namespace skarn
