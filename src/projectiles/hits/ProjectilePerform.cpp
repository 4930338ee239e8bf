/*
 * Gives the hit effects their shared steps: finding a wreck, rolling for a critical hit, sending
 * damage, asking for loot and showing the hit. A typical strike takes centreRange, looks for a
 * wreck in it with findWreck, and hands that wreck to damageAndReward with the ratio from
 * rollCritical. The helpers keep no state of their own; they work from the shot's attributes and
 * leave the outcome to GameHost.
 */
#include "projectiles/hits/ProjectilePerform.h"

#include "actors/beasts/Beast.h"
#include "actors/wrecks/BattleWreckGenerator.h"
#include "app/effects/DeactiveFXPool.h"
#include "app/sound/EffectPlayer.h"
#include "battle/GameHost.h"
#include "projectiles/ProjectilePlayer.h"
#include "projectiles/ProjectileRes.h"

namespace skarn {

Routine ProjectilePerform::ExtraExecutePerform(const ProjectileRes*, ProjectileAttrPtr) { co_return; }

Beast* ProjectilePerform::ownerBeast(const ProjectileAttr& attr) {
  return attr.Owner ? attr.Owner->Get<Beast>() : nullptr;
}

// Centred on where the shot is now, not on its owner or its target position.
RangeXInfo ProjectilePerform::centreRange(const ProjectileAttr& attr) {
  return RangeCreator::GetRangeX(eRangePivot::Center, attr.Player->Position().x, attr.AffectRange);
}

Wreck* ProjectilePerform::findWreck(RangeXInfo range) {
  return GameHost::BattleWreckGenerator().FindWreckInRange(range.StartX, range.EndX);
}

// CriRatio counts only if the owner is a beast whose hasCriticalChance agrees; otherwise the
// result is kNoCritical, as it is for a shot whose owner is gone.
float ProjectilePerform::rollCritical(const ProjectileAttr& attr) {
  const Beast* beast = ownerBeast(attr);
  return beast && beast->hasCriticalChance() ? attr.CriRatio : kNoCritical;
}

// The damage has to be sent first, because the reward request takes the amount that call returns.
void ProjectilePerform::damageAndReward(const ProjectileAttr& attr, Wreck& wreck, Vec3 hitPos, float criRatio) {
  requestReward(attr, wreck, GameHost::SendDamageToWreck(&wreck, hitPos, attr.AffectAmount, criRatio, false), hitPos);
}

// Without an owner beast no loot is asked for, though the damage has been dealt.
void ProjectilePerform::requestReward(const ProjectileAttr& attr, Wreck& wreck, float damage, Vec3 hitPos) {
  if (Beast* beast = ownerBeast(attr)) GameHost::RequestReward(attr.RewardChance, *beast, wreck, damage, hitPos);
}

void ProjectilePerform::burstPropsAndTroops(RangeXInfo range) {
  GameHost::BurstProbInRange(range, false, true);
  GameHost::BurstTroopInRange(range, true, true, true);
}

void ProjectilePerform::playExplosionFX(const ProjectileRes& resInfo, Vec3 position) {
  GameHost::PlayFX(resInfo.EndPerformFXPrefab, position);
}

void ProjectilePerform::PlayHitFX(const Wreck& wreck, Vec3 position) {
  // A boss of rock type still gets the building chips, since both conditions must hold for rock.
  const bool isRock = wreck.AreYouRockType && !wreck.AreYouBoss();
  (isRock ? GameHost::WreckDamagedByRockTypePool() : GameHost::WreckDamagedByBuildingTypePool()).PopObj(position);
}

void ProjectilePerform::playHitSFX(const ProjectileRes& resInfo) {
  GameHost::PlaySFX(eSFX_Priority::Normal, resInfo.RandomSoundFileName());
}

}  // namespace skarn
