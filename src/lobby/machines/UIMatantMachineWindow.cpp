/*
 * Shows the price of a change and passes the player's answer to the caller. ShowPopup fills the
 * widgets, wraps both actions so that they close the window first, and fades the window in with
 * its buttons off. Close takes back what ShowPopup put on the back key stack.
 */
#include "lobby/machines/UIMatantMachineWindow.h"

#include "app/App.h"
#include "app/resources/BeastElements.h"
#include "app/text/UIStringController.h"
#include "app/ui/UIService.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"

namespace skarn {

REGISTER_COMPONENT(UIMatantMachineWindow);

void UIMatantMachineWindow::Declare(Fields& fields) {
  FIELDS(BeastIcon, TargetName, Cost, CancelButton, ExecuteButton, NoMoneyMask);
}

void UIMatantMachineWindow::ShowPopup(int beastID, Action onCancel, Action onExecute) {
  App& app = App::Instance();
  const int price = GameData::Instance().MutantChangeDic[beastID].Cost;
  const bool canPay = UserProperty::Candy.Value() >= price;
  BeastIcon->Picture = app.BeastElements->GetLobbyBeastIconSprite(beastID);
  TargetName->SetTextValue(Localize::Word(beastID));
  Cost->Text = Format("{0:#,##0}", price);
  NoMoneyMask->SetActive(!canPay);

  const auto closeAnd = [this](Action answer) -> Action {
    // Closes before answering, so the back entry is already gone when the caller's action runs.
    return WhileAlive(this, [this, answer = std::move(answer)] {
      Close();
      answer();
    });
  };
  const Action cancel = closeAnd(std::move(onCancel));
  // The window is used again for other beasts; listeners left from the last request would answer
  // for the wrong one.
  CancelButton->OnClick.Clear();
  CancelButton->OnClick.Add(cancel);
  ExecuteButton->OnClick.Clear();
  ExecuteButton->OnClick.Add(closeAnd(std::move(onExecute)));
  // The back key gets the same wrapped action as the cancel button.
  backEntry = app.BackKeyExecute.Push(cancel);

  PlayUISound("Lobby_WindowOpen");
  EnableButtons(false, false);
  Owner().SetActive(true);
  // The buttons wake when the fade ends, the execute button just if the price could be paid at
  // opening. UIMutantMachine checks the candy again before it charges.
  app.UI->StartFadeIn(Owner(), [this, canPay] { EnableButtons(true, canPay); });
}

void UIMatantMachineWindow::EnableButtons(bool canCancel, bool canExecute) {
  CancelButton->SetEnabled(canCancel);
  ExecuteButton->SetEnabled(canExecute);
}

void UIMatantMachineWindow::Close() {
  App::Instance().BackKeyExecute.Remove(backEntry);
  EnableButtons(false, false);
  Owner().SetActive(false);
  PlayUISound("Lobby_WindowClose");
}

}  // namespace skarn
