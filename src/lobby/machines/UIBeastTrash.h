#pragma once

#include "lobby/touch/UIEventTrigger.h"

namespace skarn {

class BeastSpirit;
class FXDeactiveSelf;

// Where a beast is dropped to be thrown away. It asks first, and twice about a locked one.
class UIBeastTrash : public UIEventTrigger {
 public:
  Ref<Node> BeastParent;  // where the beast waits for the answer
  Ref<Node> TrashRect;
  Ref<FXDeactiveSelf> DeleteFXObj;

  bool IsTouchEnter() const { return IsOverSlot; }
  void RequestDeleteBeast(BeastSpirit& target);

  void OnPointerEnterDelegate(const PointerEvent& event) override;
  void OnPointerExitDelegate(const PointerEvent& event) override;

  void Declare(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Ask(int contentID, int height, Action onConfirm);
  void ThrowAway();
  void Cancel();
  void EndRequest();
  void ShowHover(bool isHovered);

  bool requested = false;  // a question is open
  Ref<BeastSpirit> candidate;
  RoutineHandle sizing;
};

}  // namespace skarn
