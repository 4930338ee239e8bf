#pragma once

#include "app/BackKey.h"
#include "app/Prelude.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace skarn {

class UIStringController;

// Asks whether to pay for a beast's change into its mutant.
class UIMatantMachineWindow : public Component {
 public:
  Ref<Image> BeastIcon;
  Ref<UIStringController> TargetName;
  Ref<Label> Cost;
  Ref<Button> CancelButton, ExecuteButton;
  Ref<Node> NoMoneyMask;

  // Exactly one of the actions runs, after the window has closed. The back key cancels.
  void ShowPopup(int beastID, Action onCancel, Action onExecute);

  void Declare(Fields& fields) override;

 private:
  void EnableButtons(bool canCancel, bool canExecute);
  void Close();

  BackKeyStack::Entry backEntry = 0;
};

}  // namespace skarn
