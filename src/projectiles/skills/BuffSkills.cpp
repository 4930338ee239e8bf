/*
 * Casts buffs and heals on the caster or the whole team. Each entry method starts or refuses a
 * cast, and at the animation's fire event `shoot` plays the sound and effects and applies the
 * change. The stage-long buffs hang their clean-up on the owner's stage change, where `endBuff`
 * runs before the finish callback, while the heals finish at the end of `shoot`. The two team
 * buffs with a flag in BattleBuffInfos read it on entry, so that a second caster is refused while
 * it is up.
 */
#include "projectiles/skills/BuffSkills.h"

#include "actors/beasts/BattleBuffInfos.h"
#include "actors/beasts/Beast.h"
#include "actors/pawn/Markers.h"
#include "app/App.h"
#include "app/effects/FXDestroySelf.h"
#include "app/resources/FXElements.h"
#include "battle/GameHost.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "engine/animation/Animator.h"

namespace skarn {
namespace {

const FXElements& Effects() { return *App::Instance().FXElements; }

void playFXCircleByBuffType(const FXDestroySelf& circle, Beast& beast) {
  GameHost::PlayFX(&circle.Owner(), beast.Position(), &beast.Owner());
}

void PowerUp(Beast& beast) {
  playFXCircleByBuffType(*Effects().BeastSkillOffensePowerUpCircleFX, beast);
  beast.ScaleUpByOffensePowerUpSkill();
}

}  // namespace

// The base callbacks are installed first, because the listener calls the OnSkillFinish they leave
// behind. The listener holds `this`, so the behaviour has to live until the stage changes.
void StageBuffSkill::setSkillFinishCallBacks() {
  BeastSkillPattern::setSkillFinishCallBacks();
  owner->OnStageChange.AddOnce([this] {
    endBuff();
    CallOnce(skill->OnSkillFinish);
  });
}

void BeastSkillState_AttackGoldUp::shoot(Vec3) {
  playSkillActiveSFX();
  playSkillFXByBuffType(owner->Position());
  playFXCircleByBuffType(*Effects().BeastSkillAttackGoldUpCircleFX, *owner);
}

void BeastSkillState_AttackGoldUpWhole::EnterAction() {
  // The exchange raises the flag and reads its old value in one go: the first caster gets false
  // and casts, the next gets true and is refused. The flag is therefore up before the fire event.
  if (std::exchange(GameHost::BattleBuffInfos().IsOnAttackGoldUpWhole, true)) return refuse();
  cast(ePawnState::Battle_Move);
}

void BeastSkillState_AttackGoldUpWhole::shoot(Vec3) {
  playSkillActiveSFX();
  playFXToWholeBeast();
}

void BeastSkillState_AttackGoldUpWhole::playFXToWholeBeast() const {
  playSkillFXByBuffType(owner->Position());
  for (Beast* beast : GameHost::BattleBeastGenerator().GenerateBeasts()) {
    // A beast with its own AttackGoldUp running got this circle from that skill's `shoot`, so it
    // is not given a second.
    if (beast->Skill->IsRunning(eSkillType::AttackGoldUp)) continue;
    playFXCircleByBuffType(*Effects().BeastSkillAttackGoldUpCircleFX, *beast);
  }
}

void BeastSkillState_AttackGoldUpWhole::endBuff() { GameHost::BattleBuffInfos().IsOnAttackGoldUpWhole = false; }

void BeastSkillState_OffensePowerUp::shoot(Vec3) {
  playSkillActiveSFX();
  playSkillFXByBuffType(owner->Position());
  PowerUp(*owner);
}

void BeastSkillState_OffensePowerUp::endBuff() { owner->BackOriginScaleToBeast(); }

void BeastSkillState_OffensePowerUpWhole::EnterAction() {
  // The flag is only read here and goes up in `shoot`, so a cast cut off before its fire event has
  // not raised it.
  if (GameHost::BattleBuffInfos().IsOnOffensePowerUpWhole) return refuse();
  cast(ePawnState::Battle_Move);
}

void BeastSkillState_OffensePowerUpWhole::shoot(Vec3) {
  GameHost::BattleBuffInfos().IsOnOffensePowerUpWhole = true;
  playSkillActiveSFX();
  playFXToWholeBeast();
}

void BeastSkillState_OffensePowerUpWhole::playFXToWholeBeast() const {
  playSkillFXByBuffType(owner->Position());
  owner->ScaleUpByOffensePowerUpSkill();
  for (Beast* beast : GameHost::BattleBeastGenerator().GenerateBeasts()) {
    if (beast == owner || !beast->Skill->IsRunning(eSkillType::OffensePowerUpWhole)) PowerUp(*beast);
  }
}

void BeastSkillState_OffensePowerUpWhole::endBuff() {
  GameHost::BattleBuffInfos().IsOnOffensePowerUpWhole = false;
  owner->BackOriginScaleToBeast();
}

void BeastSkillState_AttackSpeedUp::shoot(Vec3) {
  owner->AttackSpeedUp();
  playSkillActiveSFX();
  playSkillFXByBuffType(owner->Position());
}

// Does not build on the base version. The stage change only resets the animator's speed here;
// switching the skill off and removing the circle are left to OnSkillFinish, which skips the
// circle if none is found.
void BeastSkillState_AttackSpeedUp::setSkillFinishCallBacks() {
  skill->OnSkillFinish = [this] {
    skill->IsSkillOn = false;
    if (Node* circle = FindMarked<FXCircleByAttackSpeedUpMaker>(owner->Owner())) {
      circle->SetActive(false);
      circle->Destroy();
    }
  };
  owner->OnStageChange.AddOnce([this] { owner->Animator->Speed = BeastStatus::AniSpeed(); });
}

void BeastSkillState_HealSelf::shoot(Vec3) {
  playSkillActiveSFX();
  // The node is ignored, so this effect gets no parent, while HealSelfOnAttack passes the healed
  // beast's node as the parent.
  const auto playFX = [this](Vec3 position, Node&) { playSkillFXByBuffType(position); };
  GameHost::HealToBeast(*owner, skillAttr->Constant, playFX, false);
  Call(skill->OnSkillFinish);
}

void BeastSkillState_HealSelfOnAttack::shoot(Vec3) {
  playSkillActiveSFX();
  const auto playFX = [this](Vec3 position, Node& beast) { playSkillFXByBuffType(position, &beast); };
  GameHost::HealToBeast(*owner, skillAttr->Constant, playFX, false);
  Call(skill->OnSkillFinish);
}

void BeastSkillState_HealWhole::shoot(Vec3) {
  playSkillActiveSFX();
  playSkillFXByBuffType(owner->Position());
  GameHost::HealToWholeBeast(skillAttr->Constant, [](Vec3 position, Node& beast) {
    GameHost::PlayFX(&Effects().SupplyBox_HealFX->Owner(), position, &beast);
  });
  Call(skill->OnSkillFinish);
}

}  // namespace skarn
