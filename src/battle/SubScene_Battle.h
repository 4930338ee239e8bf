/*
 * Declares the scene object that gathers the battle's parent nodes, projectile and effect roots,
 * and display parts in one place. Its members are public references for other battle code to use
 * directly, and the component types are only declared ahead here, so a user of one must include
 * that type's own header.
 */
#pragma once

#include "app/scenes/SubScene.h"
#include "engine/render/Drawable.h"

namespace engine {
class Label;
}

namespace skarn {

class CurtainFX;
class StageChanger;
class TimeColorChanger;
class TroopCoroutineProxy;
class UIBossScreenWarning;
class UIBuffIconsHandler;
class UIEndingBonus;
class UISpeedUpBuffIconHandler;
class UIStageSelector;
class UISupportFires;
class UITimeAttack;

// The root of the battle's scene: where its actors hang, and its display.
class SubScene_Battle : public SubScene {
 public:
  void Initialize();
  void setActiveStageText(bool isActive);
  void updateStageNumberUI();

  void Declare(Fields& fields) override;

  // Where a member bears the name of its class, the type is written with `skarn::`, since inside
  // the class the plain name would come to mean the member.
  Ref<skarn::StageChanger> StageChanger;
  Ref<TroopCoroutineProxy> TroopCorProxy;
  Ref<skarn::TimeColorChanger> TimeColorChanger;
  Ref<CurtainFX> CurtainFx;

  Ref<Node> EscapeSpot;
  Ref<Node> BattleResourcesTrans;  // the support units fly at a height above it
  Ref<Node> MapParent, BeastsParent, WrecksParent, TroopsParent, ProbsParent, ItemBoxParent;
  Ref<Node> BeastsProjectilePool, WrecksProjectilePool, SkillProjectileTrans, FXPoolParent;
  Ref<Node> SupportFireBattlerTrans, SupportFireFXPoolParent;

  Ref<Label> Stage, StgaeNumberText;
  Ref<UIBossScreenWarning> BossScreenWarning;
  Ref<skarn::UISupportFires> UISupportFires;
  Ref<UIBuffIconsHandler> BuffIconHandler;
  Ref<UISpeedUpBuffIconHandler> SpeedUpIconHandler;
  Ref<UIStageSelector> m_kStageSelector;
  Ref<UITimeAttack> TimeAttack;
  Ref<UIEndingBonus> m_kUIEndingBonus;
  Look HUDMaterial;
};

}  // namespace skarn
