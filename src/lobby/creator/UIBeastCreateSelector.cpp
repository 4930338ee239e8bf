/*
 * Flips the shared ActiveCreatorUpgrade flag on a click and moves a frame to the icon of the
 * chosen beast. Initialize has to run first, since StartSwitch ignores clicks until then.
 * SetShowSelector places the frame at once, while StartSwitch slides it; both get the position
 * from ChosenIconPos and stop a running slide first, so that two movements never compete for the
 * frame.
 */
#include "lobby/creator/UIBeastCreateSelector.h"

#include <cmath>

#include "app/App.h"
#include "app/resources/BeastElements.h"
#include "app/text/Localize.h"
#include "app/ui/UIService.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"

namespace skarn {
namespace {

constexpr int kChoiceText = 99999900;
constexpr float kArrived = 0.01f;

int UpgradeLevel() { return UserProperty::LobbyFuncLevel[eLobbyStatus::CreatorUpgrade].Value(); }
// Ids of upgraded beasts lie 10 apart: level 3 gives the default id plus 30, and level 0 the
// default beast itself.
int UpgradeBeastID() { return GameData::Instance().DefaultNewBeastID + 10 * UpgradeLevel(); }
int CurrentBeastID() {
  return UserProperty::ActiveCreatorUpgrade ? UpgradeBeastID() : GameData::Instance().DefaultNewBeastID;
}

}  // namespace

REGISTER_COMPONENT(UIBeastCreateSelector);

void UIBeastCreateSelector::Initialize() {
  // Measured before SetShowSelector, which places the frame by it when the default beast is
  // chosen.
  iconWidth = SelectIconRect->Size().y;
  SelectButton->OnClick.Add([this] { StartSwitch(); });
  SetUpgradeIcon();
  SetShowSelector();
  isInitialized = true;
}

void UIBeastCreateSelector::SetUpgradeIcon() {
  UpgradeTargetIcon->Picture = App::Instance().BeastElements->GetLobbyBeastIconSprite(UpgradeBeastID());
  UpgradeTargetBackground->Color = GameData::Instance().GetBeastGradeColor(UpgradeBeastID());
}

void UIBeastCreateSelector::SetShowSelector() {
  Owner().SetActive(UpgradeLevel() > 0);
  slide.Stop();
  PlaceFrame(ChosenIconPos());
}

void UIBeastCreateSelector::StartSwitch() {
  if (Ruler().IsOnClickBeast || !isInitialized) return;
  UserProperty::ActiveCreatorUpgrade = !UserProperty::ActiveCreatorUpgrade;
  // After the flip, so that the splash names the beast just chosen.
  App::Instance().UI->ShowSplash(Format(Localize::Word(kChoiceText), Localize::Word(CurrentBeastID())));
  PlayUISound(UserProperty::ActiveCreatorUpgrade ? "Lobby_TurnOn" : "Lobby_TurnOff");
  slide.Stop();
  slide = StartRoutine(Slide(ChosenIconPos()));
}

float UIBeastCreateSelector::ChosenIconPos() const {
  // With an icon 100 high and a spacing of 20, the default beast's position is 120.
  return UserProperty::ActiveCreatorUpgrade ? upgradeIconPos : iconWidth + LayoutGroup->Spacing.y;
}

void UIBeastCreateSelector::PlaceFrame(float y) {
  SelectRect->SetAnchoredPosition({SelectRect->AnchoredPosition().x, y});
}

Routine UIBeastCreateSelector::Slide(float target) {
  float speed = 10, acceleration = 1;
  while (std::abs(SelectRect->AnchoredPosition().y - target) > kArrived) {
    co_await NextFrame();
    speed += Time::RealDelta() * acceleration;
    acceleration += Time::RealDelta() * 250;
    // Covers a share of the distance that is left: at 60 frames a second about a sixth at first,
    // so 120 becomes 100. The share grows with speed, and the exact target is set after the loop.
    PlaceFrame(Lerp(SelectRect->AnchoredPosition().y, target, Time::RealDelta() * speed));
  }
  PlaceFrame(target);
}

void UIBeastCreateSelector::Declare(Fields& fields) {
  FIELDS(SelectButton, SelectRect, UpgradeTargetIcon, UpgradeTargetBackground, SelectIconRect, LayoutGroup);
  FIELDS(upgradeIconPos);
}

}  // namespace skarn
