#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/pools/ObjectPool.h"
#include "app/ui/UIService.h"

namespace engine {
class WorldText;
}

namespace skarn {

// One floating number.
class UIPopupMsgElement : public Component {
 public:
  float MoveSpeed = 1, LifeTime = 1;
  Ref<WorldText> PopText, ShadowText;
  Rect Area;  // what its text covers at rest, about its node; set when it is shown

  Rect WorldArea() const;

  void SetText(const std::string& text);
  void SetActiveShadow(bool isShown);
  void SetLayer(int layer);
  void SetFontSize(float size);  // 1 is a critical hit's
  void SetFontColor(Rgba color);
  void SetDisable();

  // Pops in size, holds, then drifts for LifeTime; all on real time.
  Routine TextShowEvent(ePopMsgMoveType moveType);

  void Declare(Fields& fields) override;
};

// The pool of floating numbers.
class UIPopMsg : public Component {
 public:
  static constexpr int kCrowded = 20, kBusy = 30;

  void Initialize();
  UIPopupMsgElement& ShowPopMsg(const std::string& spText);
  void PushPopMsg(UIPopupMsgElement& target);
  int ActiveCount() const { return msgPool.ActiveCount(); }
  bool isBusy() const { return ActiveCount() > kBusy; }

  // Moves a text that has just been placed off those still shown, and off these widgets while they are, so that no
  // two run into one word. It stays near its place: up a few lines, or aside, or where it overlaps the least.
  void MakeRoom(UIPopupMsgElement& element);
  void KeepClearOf(const Node& widget);
  void MakeRoomFor(const Node& widget);  // it has just come into sight: those shown under it move off

 private:
  ObjectPool<Ref<UIPopupMsgElement>> msgPool;
  std::vector<Ref<UIPopupMsgElement>> shown;
  std::vector<Ref<const Node>> widgets;
  std::vector<Rect> scratchTaken;  // MakeRoom's, kept so that it allocates only when the crowd grows
};

}  // namespace skarn
