/*
 * Presents a newly found beast: it fills in picture, name, candy and stats, and fades the window
 * in after a short delay. Open makes the window count as open at once, so the back key is held off
 * by a counter until the fade starts. On closing, the first mutant brings out the mutant machine.
 */
#include "lobby/windows/UINewBeastWindow.h"

#include "app/App.h"
#include "app/resources/BeastElements.h"
#include "app/text/Localize.h"
#include "app/text/UIStringController.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/machines/UIMutantMachine.h"

namespace skarn {
namespace {

constexpr float kShowDelay = 0.7f;  // game seconds, in which the union's effect is seen

std::string Whole(float value) { return Format("{0:0}", value); }
// Takes a share of one: 0.125 becomes "12.5%" and 0.5 becomes "50%".
std::string Percent(float chance) { return Format("{0:0.#}%", chance * 100); }

}  // namespace

REGISTER_COMPONENT(UINewBeastWindow);

void UINewBeastWindow::ShowWindow(int id, int candy, Action afterFadeIn) {
  Icon->Picture = App::Instance().BeastElements->GetLobbyBeastIconSprite(id);
  Grade->Color = GameData::Instance().GetBeastGradeColor(id);
  BeastName->ChangeStringID(id);
  Candy->Text = std::to_string(candy);
  ShowStats(id);
  // Decided here and kept for OnClosed. The mutant must already be counted as known when the
  // window is shown: the first one then gives 1, and a second gives 2 and leaves the machine
  // alone.
  showMutantMachine = IsMutantID(id) && UserProperty::GetQuestKnownMutantCount() == 1;
  Open("Lobby_NewBeast");

  // The back key must not close a window that is not there yet.
  ++App::Instance().RequestWaitBackkey;
  // The counter was raised by one just above, so this callback has to lower it exactly once.
  CallLater(kShowDelay, [this, afterFadeIn] {
    --App::Instance().RequestWaitBackkey;
    FadeIn(afterFadeIn);
  });
}

void UINewBeastWindow::ShowStats(int id) {
  const GameData& db = GameData::Instance();
  const eBeastRole role = db.BeastDic[id].Role;
  const auto show = [this](int row, std::string basis, std::string total, bool isStrength) {
    UIStat[row].Basis->Text = std::move(basis);
    UIStat[row].Total->Text = std::move(total);
    UIStat[row].Emphasis->SetActive(isStrength);
  };
  // The emphasis marks what the role is good at: a Tank lights only the stamina row, a Fly both
  // chance rows.
  show(0, Localize::Unit(db.GetBeastRawPower(id)), Localize::Unit(db.GetBeastPower(id)),
       role == eBeastRole::Close || role == eBeastRole::Long);
  show(1, Whole(db.GetBeastRawMaxStamina(id)), Whole(db.GetBeastMaxStamina(id)), role == eBeastRole::Tank);
  show(2, Percent(db.GetBeastRawGoldLootChance(id)), Percent(db.GetBeastGoldLootChance(id)), role == eBeastRole::Fly);
  show(3, Percent(db.BeastDic[id].CriChance), Percent(db.GetBeastCriChance(id)), role == eBeastRole::Fly);
}

void UINewBeastWindow::OnClosed() {
  if (showMutantMachine) {
    LobbyScene().MutantMachine->SetActive(true);
    LobbyScene().MutantMachine->ExecuteFXFirstShow();
  }
  Ruler().ShowNewBeastWindow();
  onCloseWindowMIC.Say();
}

void UINewBeastWindow::StatUI::Declare(Fields& fields) { FIELDS(Basis, Total, Emphasis); }

void UINewBeastWindow::Declare(Fields& fields) {
  UIRewardWindow::Declare(fields);
  FIELDS(Grade, Icon, BeastName, Candy, UIStat);
}

}  // namespace skarn
