#pragma once

#include "lobby/touch/UIEventTrigger.h"

namespace skarn {

class BeastSpirit;
class FXDeactiveSelf;
class UIMatantMachineWindow;

// Where a beast is dropped to be turned into its mutant, for candy.
class UIMutantMachine : public UIEventTrigger {
 public:
  Ref<Node> UIParent;  // all that is seen and touched of it
  Ref<Button> Help;
  Ref<UIMatantMachineWindow> Window;
  Ref<Node> BeastParent;  // where the beast stands
  Ref<Node> MachineRect, Icon;
  Ref<Node> CageParent, CageT, CageStartT, CageEndT;  // the cage, and its places when up and down
  Ref<FXDeactiveSelf> ChangeFXObj, FirstShowFX;

  void SetActive(bool active);  // shows or hides its UIParent
  bool IsUsable() const;
  bool IsTouchEnter() const { return IsOverSlot; }
  void ExecuteFXFirstShow();
  void RequestChangeBeast(BeastSpirit& target);

  void OnPointerEnterDelegate(const PointerEvent& event) override;
  void OnPointerExitDelegate(const PointerEvent& event) override;

  void Declare(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void ShowHover(bool isHovered);
  void Park(BeastSpirit& beast) const;
  void CancelChangeBeast(BeastSpirit& target);
  void ExecuteChangeBeast(BeastSpirit& target);
  Routine Change(Ref<BeastSpirit> target);
  BeastSpirit& ReplaceByMutant(BeastSpirit& target) const;
  Routine MoveCage(Ref<Node> place, float rate);

  bool changing = false;  // a question or a change is under way
  RoutineHandle sizing;
};

}  // namespace skarn
