// The hit effects that strike a wreck once. Only templates name them.
#include "actors/props/Prob.h"
#include "actors/troops/Troop.h"
#include "app/effects/DeactiveFXPool.h"
#include "battle/GameHost.h"
#include "engine/scene/Fields.h"
#include "projectiles/ProjectilePlayer.h"
#include "projectiles/hits/ProjectilePerform.h"

namespace skarn {

namespace {

constexpr float HIT_POSITION_OFFSET_X = 2;  // a blow shows on the wreck's near wall, not at its centre

// Does all its work in the frame of the hit.
class OneShotPerform : public ProjectilePerform {
 protected:
  // Must not finish the act: ExecutePerform does so right after. An implementation may therefore
  // return early, for instance when it finds no wreck.
  virtual void strike(const ProjectileRes& resInfo, const ProjectileAttr& attr) = 0;
  virtual bool waitsForFX() const { return false; }

  Routine ExecutePerform(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    strike(*resInfo, *attr);
    // The damage is already done by now; the wait only holds back the end of the act.
    if (waitsForFX()) co_await attr->Player->IsFXPlaying();
    attr->FinishAct();
  }
};

// Without a wreck in range the shot ends silently, with no effect, sound or damage.
class ProjectilePerform_OneShotDamage : public OneShotPerform {
  void strike(const ProjectileRes& resInfo, const ProjectileAttr& attr) override {
    Wreck* wreck = findWreck(centreRange(attr));
    if (!wreck) return;
    // Height and depth come from the shot and x from the wreck: a wreck at x 10 shows the blow at
    // x 8.
    Vec3 hitPos = attr.Player->Position();
    hitPos.x = wreck->Position().x - HIT_POSITION_OFFSET_X;
    playExplosionFX(resInfo, hitPos);
    playHitSFX(resInfo);
    damageAndReward(attr, *wreck, hitPos, rollCritical(attr));
  }
};

// Behaves exactly like its base and only gives templates a second name for it.
class ProjectilePerform_OneShotDamageByThrowSkill : public ProjectilePerform_OneShotDamage {};

// Also bursts what it has passed on its way. Each queue waits for its head, even if one behind it lies nearer.
class ProjectilePerform_OneShotDamageByEnergyWave : public ProjectilePerform_OneShotDamage {
  // The queue is the caller's own, so each call goes on where the last one stopped. With the shot
  // at x 5 and things queued at 2, 6 and 4, the one at 2 bursts, the one at 6 stops the loop, and
  // the one at 4 waits until the shot is beyond 6.
  template <class Thing, class Burst>
  static void burstPassed(const ProjectileAttr& attr, std::deque<Ref<Thing>>& queue, Burst burst) {
    const float x = attr.Player->Position().x;
    for (; !queue.empty(); queue.pop_front()) {
      Thing* head = queue.front();
      // A thing at the very x of the shot does not count as passed yet.
      if (head && head->Position().x >= x) return;
      // A head that is already gone is popped without a burst; otherwise it would block those
      // behind it.
      if (head) burst(*head);
    }
  }

  // A troop is burst by putting it into its death state, while a prop has a call for it.
  void ExtraExecutePerformToTroop(const ProjectileAttr& attr, std::deque<Ref<Troop>>& queue) override {
    burstPassed(attr, queue, [](Troop& troop) { troop.SetCurrentState(ePawnState::Battle_Death); });
  }
  void ExtraExecutePerformToProb(const ProjectileAttr& attr, std::deque<Ref<Prob>>& queue) override {
    burstPassed(attr, queue, [](Prob& prob) { prob.Burst(); });
  }
};

// The effect and the sound come even when no wreck is in range, so a miss is still seen and heard.
// The hit shows where the shot is, with no shift towards the wall.
class ProjectilePerform_OneShotDamageAndWaitFX : public OneShotPerform {
  bool waitsForFX() const override { return true; }
  void strike(const ProjectileRes& resInfo, const ProjectileAttr& attr) override {
    const Vec3 hitPos = attr.Player->Position();
    if (Wreck* wreck = findWreck(centreRange(attr))) damageAndReward(attr, *wreck, hitPos, rollCritical(attr));
    playExplosionFX(resInfo, hitPos);
    playHitSFX(resInfo);
  }
};

// The effect depends on what the wreck is made of, so a miss shows none, but the sound is played
// either way.
class ProjectilePerform_OneShotDamageAndWaitFXWithHitPool : public OneShotPerform {
  bool waitsForFX() const override { return true; }
  void strike(const ProjectileRes& resInfo, const ProjectileAttr& attr) override {
    if (Wreck* wreck = findWreck(centreRange(attr))) {
      const Vec3 hitPos = attr.Player->Position();
      PlayHitFX(*wreck, hitPos);
      damageAndReward(attr, *wreck, hitPos, rollCritical(attr));
    }
    playHitSFX(resInfo);
  }
};

// The flying attacker's shell: never critical, and no loot.
class ProjectilePerform_OneShotDamageByAttacker : public OneShotPerform {
  // Shows and sounds the hit before looking for a wreck, so a miss does both too. It sends the
  // damage directly, because damageAndReward would also ask for loot.
  void strike(const ProjectileRes& resInfo, const ProjectileAttr& attr) override {
    const Vec3 hitPos = attr.Player->Position();
    GameHost::BuildingDmgFXPool().PopObj(hitPos);
    playHitSFX(resInfo);
    if (Wreck* wreck = findWreck(centreRange(attr))) {
      GameHost::SendDamageToWreck(wreck, hitPos, attr.AffectAmount, kNoCritical, true);
    }
  }
};

// The beast rolled for a critical hit when it fired.
class ProjectilePerform_OneShotDamageByBeastNormalAttack : public OneShotPerform {
  void strike(const ProjectileRes& resInfo, const ProjectileAttr& attr) override {
    Wreck* wreck = findWreck(centreRange(attr));
    if (!wreck) return;
    Vec3 hitPos = attr.Player->Position();
    // The offset is worked out from the shot's own position, before x is replaced. Its base is the
    // target position of the shot, not the wreck's centre.
    hitPos.x = attr.TargetPosition.x - wreck->GetHitPosOffsetX(hitPos);
    PlayHitFX(*wreck, hitPos);
    playHitSFX(resInfo);
    // Passes CriRatio as it stands; calling rollCritical here would put a second condition on a
    // hit that is already decided.
    damageAndReward(attr, *wreck, hitPos, attr.CriRatio);
  }

  // Shows the drop and deals no damage. It finishes the act itself, as nothing else in this
  // routine's path does. The co_return is what makes the body a coroutine, since it awaits
  // nothing.
  Routine ExtraExecutePerform(const ProjectileRes*, ProjectileAttrPtr attr) override {
    GameHost::BeastProjectileDropFXPool().PopObj(attr->Player->Position());
    attr->FinishAct();
    co_return;
  }
};

class ProjectilePerform_OneShotDamageInRange : public OneShotPerform {
 protected:
  // The hook for how a found wreck is hurt; derived effects keep the burst and the explosion.
  virtual void damage(const ProjectileAttr& attr, Wreck& wreck) {
    damageAndReward(attr, wreck, wreck.Position(), rollCritical(attr));
  }

  // Props and troops burst whether or not a wreck is found, and one range serves both the burst
  // and the lookup. No sound is played here.
  void strike(const ProjectileRes& resInfo, const ProjectileAttr& attr) override {
    const RangeXInfo range = centreRange(attr);
    playExplosionFX(resInfo, attr.Player->Position());
    burstPropsAndTroops(range);
    if (Wreck* wreck = findWreck(range)) damage(attr, *wreck);
  }
};

class ProjectilePerform_OneShotDamageInRangeByDropFire : public ProjectilePerform_OneShotDamageInRange {
  // Goes past damageAndReward, so it asks for no loot, and past rollCritical, so it is never
  // critical. The hit shows 2.5 above the wreck's position.
  void damage(const ProjectileAttr& attr, Wreck& wreck) override {
    GameHost::SendDamageToWreck(&wreck, wreck.Position() + Vec3(0, 2.5f, 0), attr.AffectAmount, kNoCritical, true);
  }
};

class ProjectilePerform_DelayOneShotDamageInRange : public ProjectilePerform_OneShotDamageInRange {
  // Waits for AffectPeriod, not AffectDelay, before anything shows. It replaces the base sequence
  // and so never asks waitsForFX; it awaits the effect and finishes the act by itself.
  Routine ExecutePerform(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    co_await Wait(attr->AffectPeriod);
    strike(*resInfo, *attr);
    co_await attr->Player->IsFXPlaying();
    attr->FinishAct();
  }
};

// On a miss the props and troops have still burst, but no explosion shows.
class ProjectilePerform_OneShotDamageInRangeByThrowSkill : public OneShotPerform {
  void strike(const ProjectileRes& resInfo, const ProjectileAttr& attr) override {
    const RangeXInfo range = centreRange(attr);
    burstPropsAndTroops(range);
    Wreck* wreck = findWreck(range);
    if (!wreck) return;
    const Vec3 base = wreck->Position();
    // With a wreck at x 10 and the shot at height 6, the blow shows at x 8 and height 4.
    const Vec3 hitPos{base.x - HIT_POSITION_OFFSET_X, attr.Player->Position().y - 2, base.z};
    playExplosionFX(resInfo, hitPos);
    damageAndReward(attr, *wreck, hitPos, rollCritical(attr));
  }
};

// Sweeps from the shot to its target; the effect trails the damage.
class ProjectilePerform_BuckshotMissile : public OneShotPerform {
 protected:
  static constexpr Vec3 kEffectLift{0, 4, 0};

 private:
  // Where the damage lands; the later effect does not use it and takes the lifted target position
  // in any case.
  virtual Vec3 hitPosition(const ProjectileAttr& attr) const { return attr.TargetPosition; }
  bool waitsForFX() const override { return true; }

  void strike(const ProjectileRes& resInfo, const ProjectileAttr& attr) override {
    // Spans the way still ahead of the shot and ignores AffectRange: a shot at x 2 with its target
    // at x 9 covers 2 to 9.
    const RangeXInfo range{attr.Player->Position().x, attr.TargetPosition.x};
    burstPropsAndTroops(range);
    if (Wreck* wreck = findWreck(range)) damageAndReward(attr, *wreck, hitPosition(attr), rollCritical(attr));
    // Started and not awaited, so the strike returns at once and the effect follows on its own.
    // The position is handed over as a value, because `attr` is only a reference and the routine
    // outlives this call.
    StartRoutine(playHitFXAndSFX(&resInfo, attr.TargetPosition + kEffectLift));
  }

  // Holds the descriptor by pointer across the wait, so the descriptor must still exist when it
  // ends.
  static Routine playHitFXAndSFX(const ProjectileRes* resInfo, Vec3 position) {
    co_await Wait(0.1);
    playExplosionFX(*resInfo, position);
    playHitSFX(*resInfo);
  }
};

// Lifts the damage point by the same 4 as the effect, so the two coincide.
class ProjectilePerform_SlashNormal : public ProjectilePerform_BuckshotMissile {
  Vec3 hitPosition(const ProjectileAttr& attr) const override { return attr.TargetPosition + kEffectLift; }
};

}  // namespace

// OneShotPerform has no line, being abstract; each concrete effect above has one.
REGISTER_COMPONENT(ProjectilePerform_OneShotDamage);
REGISTER_COMPONENT(ProjectilePerform_OneShotDamageByThrowSkill);
REGISTER_COMPONENT(ProjectilePerform_OneShotDamageByEnergyWave);
REGISTER_COMPONENT(ProjectilePerform_OneShotDamageAndWaitFX);
REGISTER_COMPONENT(ProjectilePerform_OneShotDamageAndWaitFXWithHitPool);
REGISTER_COMPONENT(ProjectilePerform_OneShotDamageByAttacker);
REGISTER_COMPONENT(ProjectilePerform_OneShotDamageByBeastNormalAttack);
REGISTER_COMPONENT(ProjectilePerform_OneShotDamageInRange);
REGISTER_COMPONENT(ProjectilePerform_OneShotDamageInRangeByDropFire);
REGISTER_COMPONENT(ProjectilePerform_DelayOneShotDamageInRange);
REGISTER_COMPONENT(ProjectilePerform_OneShotDamageInRangeByThrowSkill);
REGISTER_COMPONENT(ProjectilePerform_BuckshotMissile);
REGISTER_COMPONENT(ProjectilePerform_SlashNormal);

}  // namespace skarn
