// The hit effects that deal their damage in ticks. Only templates name them.

#include "actors/beasts/Beast.h"
#include "actors/wrecks/Wreck.h"
#include "app/effects/DeactiveFXPool.h"
#include "battle/GameHost.h"
#include "engine/scene/Fields.h"
#include "projectiles/ProjectilePlayer.h"
#include "projectiles/hits/DotPerform.h"

namespace skarn {
namespace {

// `width` is a distance along x counted from where `from` stands now, so the range does not follow
// the node if it moves later.
RangeXInfo RangeAhead(const Node& from, float width) {
  return RangeCreator::GetRangeX(eRangePivot::Right, from.Position().x, width);
}

// The troop call differs from the one in burstPropsAndTroops only in its third argument, which is
// false here.
void BurstGround(RangeXInfo range) {
  GameHost::BurstProbInRange(range, false, true);
  GameHost::BurstTroopInRange(range, true, false, true);
}

}  // namespace

// Ticks on whatever the owner beast targets at the time, but shows every hit at the shot's own
// position. With a delay of 0.5, three ticks and a period of 0.2, the ticks fall at 0.5, 0.7 and
// 0.9 seconds, and the act finishes at about 1.1.
class ProjectilePerform_DotDamage : public DotPerform {
  Routine ExecutePerform(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    if (attr->AffectDelay > 0) co_await Wait(attr->AffectDelay);
    playHitSFX(*resInfo);
    co_await DotDamageToWreck(resInfo, *attr, remainder());
    // Reached without a target too: the tick routine then returns early, and this one goes on from
    // there.
    attr->FinishAct();
  }
  // The player is read again at each tick, so it has to last as long as the ticks do.
  Vec3 GetHitPosition(const ProjectileAttr& attr, const Wreck&, int) const override { return attr.Player->Position(); }
  // A hook, so that a derived effect can change how leftover time is treated and keep the rest of
  // the sequence.
  virtual Remainder remainder() const { return Remainder::Dropped; }
};

// The act lasts equally long whether or not the wreck falls early, which leaves the effect its
// full time.
class ProjectilePerform_DotDamageAndWaitFX : public ProjectilePerform_DotDamage {
  Remainder remainder() const override { return Remainder::Waited; }
};

// Clears the street between the owner and its target first.
class ProjectilePerform_DotDamageInGroundRange : public DotPerform {
  // Does not wait for AffectDelay, unlike ProjectilePerform_DotDamage.
  Routine ExecutePerform(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    playHitSFX(*resInfo);
    // The width is the gap from the owner to the target position: an owner at x 3 and a target at
    // x 10 give 7. With no owner the burst is skipped, and the ticks below end at once, since they
    // look for their wreck through the owner.
    if (attr->Owner) BurstGround(RangeAhead(*attr->Owner, attr->TargetPosition.x - attr->Owner->Position().x));
    co_await DotDamageToWreck(resInfo, *attr, Remainder::Dropped);
    // The ticks can stop early, so the end of the act is tied to the shot's effect and not to
    // them.
    co_await attr->Player->IsFXPlaying();
    attr->FinishAct();
  }
  Vec3 GetHitPosition(const ProjectileAttr&, const Wreck& wreck, int) const override { return wreck.Position(); }
};

// For skills cast on the way, when the beast has no target.
class ProjectilePerform_DotDamageAnyTargetInGroundRange : public DotPerform {
  // AffectDelay counts only when isDelayed says so; the base ignores it even if it is set.
  Routine ExecutePerform(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    if (isDelayed()) co_await Wait(attr->AffectDelay);
    playHitSFX(*resInfo);
    // Without an owner there is no place to measure the range from, so nothing is burst or
    // damaged, but the act must still finish below.
    if (attr->Owner) {
      const RangeXInfo range = RangeAhead(*attr->Owner, attr->AffectRange);
      BurstGround(range);
      // The range overload looks the wreck up once, so a wreck that falls midway ends the ticks
      // and the next one in the range is not hit.
      co_await DotDamageToWreck(resInfo, *attr, range);
    }
    co_await attr->Player->IsFXPlaying();
    attr->FinishAct();
  }
  // Sideways the hit follows the wreck, while its height is that of the shot.
  Vec3 GetHitPosition(const ProjectileAttr& attr, const Wreck& wreck, int) const override {
    return {wreck.Position().x, attr.Player->Position().y, 0};
  }
  virtual bool isDelayed() const { return false; }
};

// Changes only the start: the same burst and ticks come AffectDelay seconds later.
class ProjectilePerform_DelayDotDamageAnyTargetInGroundRange
    : public ProjectilePerform_DotDamageAnyTargetInGroundRange {
  bool isDelayed() const override { return true; }
};

// With no owner it pays no loot and is never critical.
class ProjectilePerform_DotDamageInAllRangeBySupplyBoxMeteor : public DotPerform {
  Routine ExecutePerform(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    // Read once, for the pivot and for the reward flag of both bursts. The ticks test the owner
    // again for themselves, so one that vanishes midway turns the later ticks into ownerless ones.
    const bool hasOwner = attr->Owner;
    const RangeXInfo range = RangeCreator::GetRangeX(hasOwner ? eRangePivot::Right : eRangePivot::Center,
                                                     attr->TargetPosition.x, attr->AffectRange);
    GameHost::BurstProbInRange(range, false, hasOwner);
    GameHost::BurstTroopInRange(range, true, true, hasOwner);
    co_await DotDamageToWreck(resInfo, *attr, range);
    co_await attr->Player->IsFXPlaying();
    attr->FinishAct();
  }
  Vec3 GetHitPosition(const ProjectileAttr&, const Wreck& wreck, int) const override { return wreck.Position(); }
  // The sound belongs to the tick here, so it is heard once per hit; ExecutePerform plays none.
  void dealTick(const ProjectileRes& resInfo, const ProjectileAttr& attr, Wreck& wreck, Vec3 hitPos) const override {
    GameHost::BuildingDmgFXPool().PopObj(Vec2(hitPos));
    playHitSFX(resInfo);
    if (attr.Owner) return damageLeftmost(attr, wreck, hitPos);
    // The returned damage is dropped, because without an owner beast there is nobody to request a
    // reward for.
    GameHost::SendDamageToWreck(attr.AffectAmount, kNoCritical, hitPos, true);
  }
};

// This and those derived from it hit the beast's own target, as a normal attack does.
class ProjectilePerform_DotDamageByBeastNormalAttack : public DotPerform {
  // Plays no sound of its own. Should the beast lose its target, the remaining ticks are dropped
  // and the act finishes right away.
  Routine ExecutePerform(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    if (attr->AffectDelay > 0) co_await Wait(attr->AffectDelay);
    co_await DotDamageToWreck(resInfo, *attr, Remainder::Dropped);
    attr->FinishAct();
  }
  Vec3 GetHitPosition(const ProjectileAttr& attr, const Wreck& wreck, int) const override {
    return {wreck.Position().x, attr.Player->Position().y, wreck.Position().z};
  }
  // Rolls for a critical hit at every tick. The damage goes to `wreck` itself, not to the leftmost
  // one as in the base, so damage and loot concern the same wreck.
  void dealTick(const ProjectileRes&, const ProjectileAttr& attr, Wreck& wreck, Vec3 hitPos) const override {
    const float criRatio = rollCritical(attr);
    PlayHitFX(wreck, hitPos);
    damageAndReward(attr, wreck, hitPos, criRatio);
  }
};

class ProjectilePerform_DotDamageByMechaKaijuBreath : public ProjectilePerform_DotDamageByBeastNormalAttack {
  static constexpr float kClimbPerTick = 1.2f;

  // The hits climb the wreck: tick 0 lands 1.2 above its position, tick 1 at 2.4 and tick 4 at 6.
  // The added 1 keeps the first hit off the base.
  Vec3 GetHitPosition(const ProjectileAttr&, const Wreck& wreck, int tick) const override {
    return wreck.Position() + Vec3(0, kClimbPerTick * float(tick + 1), 0);
  }
};

class ProjectilePerform_DotDamageByThunderRadiation : public ProjectilePerform_DotDamageByBeastNormalAttack {
  Routine ExecutePerform(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    if (attr->AffectDelay > 0) co_await Wait(attr->AffectDelay);
    // Comes after the delay, so the range is taken from where the beast stands by then, and only
    // once, not per tick.
    BurstAroundTroops(*attr);
    co_await DotDamageToWreck(resInfo, *attr, Remainder::Waited);
    attr->FinishAct();
  }
  // Centred on the beast and not on the shot. Props are left alone. Without an owner beast nothing
  // is burst, and the ticks that follow only wait out their time.
  static void BurstAroundTroops(const ProjectileAttr& attr) {
    const Beast* beast = ownerBeast(attr);
    if (!beast) return;
    const RangeXInfo around = RangeCreator::GetRangeX(eRangePivot::Center, beast->Position().x, attr.AffectRange);
    GameHost::BurstTroopInRange(around, true, true, true);
  }
};

// Keeps the whole sequence of its base, troop burst included, and only moves the hit point to a
// fixed height above the wreck.
class ProjectilePerform_DotDamageBySwordFlapping : public ProjectilePerform_DotDamageByThunderRadiation {
  static constexpr float kHitHeight = 5;

  Vec3 GetHitPosition(const ProjectileAttr&, const Wreck& wreck, int) const override {
    return wreck.Position() + Vec3(0, kHitHeight, 0);
  }
};

// Every effect above has its own line here, even those that override a single hook.
REGISTER_COMPONENT(ProjectilePerform_DotDamage);
REGISTER_COMPONENT(ProjectilePerform_DotDamageAndWaitFX);
REGISTER_COMPONENT(ProjectilePerform_DotDamageInGroundRange);
REGISTER_COMPONENT(ProjectilePerform_DotDamageAnyTargetInGroundRange);
REGISTER_COMPONENT(ProjectilePerform_DelayDotDamageAnyTargetInGroundRange);
REGISTER_COMPONENT(ProjectilePerform_DotDamageInAllRangeBySupplyBoxMeteor);
REGISTER_COMPONENT(ProjectilePerform_DotDamageByBeastNormalAttack);
REGISTER_COMPONENT(ProjectilePerform_DotDamageByMechaKaijuBreath);
REGISTER_COMPONENT(ProjectilePerform_DotDamageByThunderRadiation);
REGISTER_COMPONENT(ProjectilePerform_DotDamageBySwordFlapping);

}  // namespace skarn
