/*
 * Turns presses of the four support-fire buttons into a falling bomb, a call of one of the two
 * flying units, or an invincibility icon paid for in candy. The units are cloned once and reused,
 * so Initialize has to run before a button or a stage change reaches them. A stage change is
 * passed on just to units that are out.
 */
#include "battle/support/SupportFireHandler.h"

#include "app/App.h"
#include "app/resources/FXElements.h"
#include "app/sound/EffectPlayer.h"
#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "battle/SubScene_Battle.h"
#include "battle/hud/UIBuffIconsHandler.h"
#include "battle/hud/UISupportFires.h"
#include "battle/roster/BattleLaneHandler.h"
#include "battle/support/LooseShot.h"
#include "battle/support/SupportFireBattler.h"
#include "data/GameData.h"
#include "data/UserProperty.h"

namespace skarn {

namespace {

// The bomb starts above the view's top left corner, in view widths and half heights from its centre.
constexpr float kBombLeft = 0.55f, kBombAbove = 1.75f;
// How far to the right of its start the bomb aims, in world units: a start at x = -11 gives a
// target at x = 14.
constexpr float kBombFlight = 25;

// The states are registered before Spawn is chosen from them, and the clone is switched off last,
// so it waits unseen until it is called.
SupportFireBattler* CreateUnit(const Node& original) {
  auto& unit = original.Clone(GameHost::Battle().SupportFireBattlerTrans).Require<SupportFireBattler>();
  unit.Initialize();
  unit.InitializeFSMStates();
  unit.InitializeState(eSupportFireBattlerState::Spawn);
  unit.Owner().SetActive(false);
  return &unit;
}

// The icon gets the unit's own Duration, so both run for the same time.
void CallUnit(SupportFireBattler& unit, eBuffIconType icon, const char* sound) {
  unit.EnterTheBattle();
  GameHost::Battle().BuffIconHandler->ActiveBuffIcon(icon, unit.Duration);
  GameHost::PlaySFX(eSFX_Priority::Normal, sound);
}

}  // namespace

void SupportFireHandler::Initialize() {
  const FXElements& fx = *App::Instance().FXElements;
  flyHealer = CreateUnit(*fx.SupportFireFlyHealer);
  flyAttacker = CreateUnit(*fx.SupportFireFlyAttacker);
}

void SupportFireHandler::PrepareSupportFire() {
  const UISupportFires& buttons = *GameHost::Battle().UISupportFires;
  // The callbacks capture `this`, so the handler has to outlive these subscriptions.
  buttons.OnClickSupportFire1Broadcaster().Subscribe([this] { ListenToSupportFire1ButtonEvent(); });
  buttons.OnClickSupportFire2Broadcaster().Subscribe([this] { ListenToSupportFire2ButtonEvent(); });
  buttons.OnClickSupportFire3Broadcaster().Subscribe([this] { ListenToSupportFire3ButtonEvent(); });
  buttons.OnClickSupportFire4Broadcaster().Subscribe([this] { ListenToSupportFire4ButtonEvent(); });
}

void SupportFireHandler::ListenToStageChangeEvent() {
  for (SupportFireBattler* unit : {flyHealer, flyAttacker}) {
    if (!unit->IsActivate) continue;
    if (unit->CurrentState() == eSupportFireBattlerState::ExitBattle) {
      // A unit that was already on its way out is taken out at once instead of being carried into
      // the new stage.
      unit->ExitTheBattle();
    } else {
      unit->SetStageChangeStatus();
    }
  }
}

void SupportFireHandler::ListenToSupportFire1ButtonEvent() {
  const GameScreen& screen = GameHost::GameScreen();
  const Vec3 camera = screen.BattleCameraT->Position();
  // Half a view width is 0.5, so 0.55 starts the bomb 5% of the width beyond the left edge, and
  // 1.75 half heights put it 0.75 above the top edge.
  const Vec3 start{camera.x - kBombLeft * screen.BattleWorldWidth(), camera.y + kBombAbove * screen.BattleScreenSize(),
                   0};
  const ProjectileAttrPtr attr = GameHost::GameDB().GetProjectileAttr(eProjectileType::SupportFire_DropFire);
  attr->TargetPosition = {start.x + kBombFlight, GameHost::BattleLaneHandler()[BattleLaneHandler::kReferenceLane].y, 0};
  PlayLooseShot(eProjectileType::SupportFire_DropFire, start, attr);
  GameHost::PlaySFX(eSFX_Priority::Normal, "Battle_Support_Dropfire");
}

void SupportFireHandler::ListenToSupportFire2ButtonEvent() {
  CallUnit(*flyHealer, eBuffIconType::SupportFire_Healer, "Battle_Support_Healer");
}

void SupportFireHandler::ListenToSupportFire3ButtonEvent() {
  CallUnit(*flyAttacker, eBuffIconType::SupportFire_Attacker, "Battle_Support_Attacker");
}

void SupportFireHandler::ListenToSupportFire4ButtonEvent() {
  // The price is charged as a negative addition; the balance is not compared with it here.
  UserProperty::Candy.Add(-GameData::InvincibilityCost);
  GameHost::Battle().BuffIconHandler->ActiveBuffIcon(eBuffIconType::AT_Field, GameData::GetInvincibilityDuration());
}

}  // namespace skarn
