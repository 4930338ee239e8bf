#pragma once

#include "app/events/Broadcaster.h"
#include "lobby/touch/UIEventTrigger.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace skarn {

// The machine on the floor: a tap summons a beast from a stack that refills with time, and a drag moves it.
class UIBeastCreator : public UIEventTrigger {
 public:
  // The circle that beasts keep out of, and the height of its centre above the creator.
  static constexpr float Radius = 5.5f;
  static constexpr float PositionCorrectY = -1;

  Ref<engine::Animator> Animator;
  Ref<Slider> Gauge;
  Ref<Label> StackCount, MaxCount;

  const Broadcaster<>& OnSummonBeast() const { return onSummonBeastMIC.Broadcaster(); }

  void Initialize();
  // Only `showWarning` checks that the lobby has room. `forceSummon` checks and spends nothing.
  void SummonBeast(float x, float y, bool showWarning, bool forceSummon);
  void RequestSummon(Vec2 spawnPos);  // as a tap does

  void ReloadBeastStackCountUI();
  void ReloadMaxStackInfo();
  void ReloadCreateTimeInfo();
  void SetOverClockCreateTime();
  void RefillForTimeAway();  // before anything renews the saved time

  void OnPointerDownDelegate(const PointerEvent& event) override;
  void OnPointerUpDelegate(const PointerEvent& event) override;
  void OnPointerBeginDragDelegate(const PointerEvent& event) override;
  void OnPointerDragDelegate(const PointerEvent& event) override;

  void Declare(Fields& fields) override;

 private:
  enum class Phase { TouchReady, TouchDown, Drag };

  Routine Refill();
  bool SpendStack(bool showWarning);

  Broadcaster<>::MIC onSummonBeastMIC;
  int cachedMaxStack = 0;
  float cachedCreateTime = 0;
  Vec2 firstTouchPos{}, dragStartPos{};  // on the screen
  Vec3 scale{1};
  Phase phase = Phase::TouchReady;
};

}  // namespace skarn
