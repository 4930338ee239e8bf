/*
 * Prepares the battle scene's display and declares the references that other battle code reaches
 * through it. The methods use these references without a null check, so they must be filled before
 * `Initialize` runs. `Initialize` also needs the battle camera to be set in `App`, because it
 * hangs the curtain on that camera.
 */
#include "battle/SubScene_Battle.h"

#include "actors/troops/TroopCoroutineProxy.h"
#include "app/App.h"
#include "battle/hud/UIBossScreenWarning.h"
#include "battle/hud/UIBuffIconsHandler.h"
#include "battle/hud/UISpeedUpBuffIconHandler.h"
#include "battle/hud/UIStageSelector.h"
#include "battle/hud/UISupportFires.h"
#include "battle/hud/UITimeAttack.h"
#include "battle/map/TimeColorChanger.h"
#include "battle/stage/CurtainFX.h"
#include "battle/stage/StageChanger.h"
#include "data/UserProperty.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "menus/ending/UIEndingBonus.h"

namespace skarn {

REGISTER_COMPONENT(SubScene_Battle);

namespace {
constexpr float kCurtainDistance = 10;
}

void SubScene_Battle::Declare(Fields& fields) {
  SubScene::Declare(fields);
  FIELDS(StageChanger, TroopCorProxy, TimeColorChanger, CurtainFx, EscapeSpot, BattleResourcesTrans);
  FIELDS(MapParent, BeastsParent, WrecksParent, TroopsParent, ProbsParent, ItemBoxParent);
  FIELDS(BeastsProjectilePool, WrecksProjectilePool, SkillProjectileTrans, FXPoolParent);
  FIELDS(SupportFireBattlerTrans, SupportFireFXPoolParent);
  FIELDS(Stage, StgaeNumberText, BossScreenWarning, UISupportFires, BuffIconHandler, SpeedUpIconHandler);
  FIELDS(m_kStageSelector, TimeAttack, m_kUIEndingBonus, HUDMaterial);
}

void SubScene_Battle::Initialize() {
  Node& curtain = CurtainFx->Owner();
  // As a child of the camera the curtain travels with it and keeps its place in the view. The
  // local position is set after the new parent, so that it counts from the camera.
  curtain.SetParent(&App::Instance().BattleCamera->Owner(), Keep::Local);
  curtain.SetLocalPosition({0, 0, kCurtainDistance});
  curtain.SetActive(false);
  SetUIRatio();
  for (const eSupportFire type : {eSupportFire::DropFire, eSupportFire::Healer, eSupportFire::Attacker}) {
    UISupportFires->SetActiveButtons(type, false, false);
  }
  m_kStageSelector->Initialize();
}

void SubScene_Battle::setActiveStageText(bool isActive) {
  Stage->Owner().SetActive(isActive);
  StgaeNumberText->Owner().SetActive(isActive);
}

void SubScene_Battle::updateStageNumberUI() {
  // Copies the number once, so this has to be called again after `CurrentStage` changes.
  StgaeNumberText->Text = std::to_string(UserProperty::CurrentStage.Value());
}

}  // namespace skarn
