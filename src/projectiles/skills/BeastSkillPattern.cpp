/*
 * Prepares a skill's cast by installing callbacks on the beast and its skill for the shot, the end
 * of the animation and the end of the skill. CacheValues must run first, because the other methods
 * work through the pointers it stores. The callbacks capture `this`, so the pattern has to live as
 * long as they can be called.
 */
#include "projectiles/skills/BeastSkillPattern.h"

#include "actors/beasts/Beast.h"
#include "app/sound/EffectPlayer.h"
#include "battle/GameHost.h"

namespace skarn {

void BeastSkillPattern::CacheValues(Beast& beast) {
  owner = &beast;
  skill = beast.Skill.get();
  skillAttr = &skill->Attribute;
}

void BeastSkillPattern::cast(ePawnState nextState) {
  setSkillFinishCallBacks();
  setOnShootSkill();
  setOnFinishSkillAnimation(nextState);
  // Comes last, so that the callbacks are in place before the animation can call them.
  owner->SetAnimatorBySkill();
}

void BeastSkillPattern::refuse() {
  // IsSkillOn bars a new cast, so a refused one must clear it or the skill would stay blocked.
  skill->IsSkillOn = false;
  owner->SetCurrentState(ePawnState::Battle_Move);
}

void BeastSkillPattern::setOnShootSkill() {
  owner->OnShootSkill = [this](Vec3 contactPos) { shoot(contactPos); };
}

void BeastSkillPattern::setSkillFinishCallBacks() {
  // The end of the skill and the end of its animation are separate: this one frees the skill, the
  // other changes the beast's state.
  skill->OnSkillFinish = [this] { skill->IsSkillOn = false; };
}

void BeastSkillPattern::setOnFinishSkillAnimation(ePawnState state) {
  owner->OnSkillAnimationFinish = [this, state] {
    // With Battle_Escape as the next state, the beast's state is left as it is when the animation
    // ends.
    if (state != ePawnState::Battle_Escape) owner->SetCurrentState(state);
  };
}

void BeastSkillPattern::playSkillActiveSFX() const {
  if (!skillAttr->SkillActiveSoundName.empty())
    GameHost::PlaySFX(eSFX_Priority::Normal, skillAttr->SkillActiveSoundName);
}

Node* BeastSkillPattern::playSkillFXByBuffType(Vec3 spawnPos, Node* parent) const {
  return GameHost::PlayFX(skillAttr->SkillFXPrefab, spawnPos, parent);
}

}  // namespace skarn
