/*
 * Gives the two flying units their states and their shots. Both run the same loop: Move flies
 * along until a wreck is in range, DoAct begins a shot and goes straight to Idle, and Idle rests
 * before the next round. DoAct makes no projectile itself; ExecuteAct does, and it picks its
 * target afresh from where everything stands at that moment.
 */
#include "battle/support/SupportFireUnits.h"

#include "actors/beasts/Beast.h"
#include "actors/wrecks/BattleWreckGenerator.h"
#include "actors/wrecks/Wreck.h"
#include "app/sound/EffectPlayer.h"
#include "battle/GameHost.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "battle/roster/BattleLaneHandler.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "projectiles/ProjectilePool.h"

namespace skarn {

REGISTER_COMPONENT(SupportFireFlyHealer);
REGISTER_COMPONENT(SupportFireFlyAttacker);

namespace {

using State = eSupportFireBattlerState;

constexpr float kHealerDetectRange = 11.5f, kAttackerDetectRange = 16;
// Used only to choose the side to face; the shot itself then looks for beasts up to healShootRange
// away.
constexpr float kHealerLookAhead = 10;
constexpr int kHealLane = 2;

BattleBeastFinder::Beasts BeastsBetween(float minX, float maxX) {
  return GameHost::BattleBeastGenerator().Finder().FindBeastsInRange(minX, maxX);
}

// The pause between two shots.
class Resting : public StateOf<SupportFireBattler> {
 public:
  using StateOf::StateOf;

  // The same state object serves each rest, so without this reset the second rest would end on its
  // first frame.
  void Enter() override { elapsedTime = 0; }
  void Doing() override {
    elapsedTime += Time::Delta();
    // The rest ends on the first frame that brings the sum to 2 seconds or more, and next() is
    // asked only then, so the choice rests on the wrecks of that moment.
    if (elapsedTime >= idiotTime) owner.SetCurrentState(next());
  }

 private:
  static constexpr float idiotTime = 2;

  virtual State next() const = 0;

  float elapsedTime = 0;
};

class SupportFireHealerState_Idle : public Resting {
  using Resting::Resting;
  // The healer leaves the search for wrecks to Move, which checks before it flies, so a wreck
  // still in range stops it again without a step forward.
  State next() const override { return State::Move; }
};

class SupportFireHealerState_Move : public StateOf<SupportFireBattler> {
  using StateOf::StateOf;

  void Doing() override {
    // The pivot is fixed instead of following the facing, because the last shot may have left the
    // healer turned to the left.
    const RangeXInfo ahead = RangeCreator::GetRangeX(eRangePivot::Right, owner.Position().x, owner.ActDetectRange);
    // Without a living beast there is nobody to heal, so the healer flies on even if a wreck is
    // near.
    if (GameHost::IsWreckInRange(ahead) && GameHost::hasAliveBeast()) return owner.SetCurrentState(State::DoAct);
    owner.FlyAlong();
  }
};

class SupportFireHealerState_ExecuteAct : public StateOf<SupportFireBattler> {
  using StateOf::StateOf;

  void Enter() override {
    if (!GameHost::BattleWreckGenerator().IsAllDeathState()) {
      // The side has to be set before the shot begins, since findHealTarget later reads it back
      // through FaceDir.
      owner.SetFaceDir(sideToHeal());
      owner.BeginShot();
    }
    // Also reached when all wrecks are dead and no shot was begun. The rest counts from the start
    // of the shot, not from its end.
    owner.SetCurrentState(State::Idle);
  }

  // Beasts only ahead give Right, and beasts on both sides leave it to an even draw. Beasts only
  // behind, or none at all, give Left. The view is uneven: at x = 50 it covers 50 to 60 ahead and
  // 35 to 50 behind.
  eSupportFireDir sideToHeal() const {
    const float x = owner.Position().x;
    const bool anyAhead = !BeastsBetween(x, x + kHealerLookAhead).empty();
    const bool anyBehind = !BeastsBetween(x - SupportFireFlyHealer::healShootRange, x).empty();
    return anyAhead && (!anyBehind || Random::Value() > 0.5f) ? eSupportFireDir::Right : eSupportFireDir::Left;
  }
};

class SupportFireAttackerState_Idle : public Resting {
  using Resting::Resting;
  State next() const override {
    // With a wreck still in range the attacker fires again from where it is, without passing
    // through Move.
    return GameHost::IsWreckInRange(owner.MakeActDetectRangeInfo()) ? State::DoAct : State::Move;
  }
};

class SupportFireAttackerState_Move : public StateOf<SupportFireBattler> {
  using StateOf::StateOf;

  void Doing() override {
    // Checked before flying, so the attacker does not move in the frame in which it finds a wreck.
    if (GameHost::IsWreckInRange(owner.MakeActDetectRangeInfo())) return owner.SetCurrentState(State::DoAct);
    owner.FlyAlong();
  }
};

class SupportFireAttackerState_ExecuteAct : public StateOf<SupportFireBattler> {
  using StateOf::StateOf;

  void Enter() override {
    owner.BeginShot();
    owner.SetCurrentState(State::Idle);
  }
};

}  // namespace

void SupportFireFlyHealer::Initialize() {
  SupportFireBattler::Initialize();
  ActDetectRange = kHealerDetectRange;
  Duration = GameData::GetSupportFireHealerDuration();
  createPool(eProjectileType::SupportFire_Healer, "HealerProjectilePool");
}

void SupportFireFlyHealer::InitializeFSMStates() {
  SupportFireBattler::InitializeFSMStates();
  // The list owns the states, and each state keeps a reference to this unit, so they must not
  // outlive it.
  StateList.Add(State::Idle, std::make_unique<SupportFireHealerState_Idle>(*this));
  StateList.Add(State::Move, std::make_unique<SupportFireHealerState_Move>(*this));
  StateList.Add(State::DoAct, std::make_unique<SupportFireHealerState_ExecuteAct>(*this));
}

void SupportFireFlyHealer::ExecuteAct() {
  const ProjectileAttrPtr attr = GameHost::GameDB().GetProjectileAttr(eProjectileType::SupportFire_Healer);
  attr->TargetPosition = findHealTarget();
  // Needs the target set above. Only x and y count, so a difference in depth does not change the
  // direction.
  attr->FireDir = Normalized(Vec2(attr->TargetPosition - Position()));
  ProjectilePool->PopObj(AttackContactor->Position(), attr);
  GameHost::PlaySFX(eSFX_Priority::Normal, "Battle_Support_Healer_Skill");
}

// The street near one of the beasts that it faces, or an empty spot on that side.
Vec3 SupportFireFlyHealer::findHealTarget() const {
  // The height is that of one fixed lane, whichever lane the chosen beast is in.
  const float x = Position().x, y = GameHost::BattleLaneHandler()[kHealLane].y;
  const bool facesRight = FaceDir() == eSupportFireDir::Right;
  const auto beasts = facesRight ? BeastsBetween(x, x + healShootRange) : BeastsBetween(x - healShootRange, x);
  // From x = 20 this gives 23 to the right, or a spot between 14 and 17 to the left.
  if (beasts.empty()) return {facesRight ? x + 3 : x - Random::Range(3.0f, 6.0f), y, Position().z};

  const Vec3 patient = beasts[Random::Range(0, static_cast<int>(beasts.size()))]->Position();
  // The shot lands beside the beast, at least 1 away. For a beast at 30 and a miss of 2.5, a
  // healer facing right aims at 27.5, on its own side of the beast; one facing left aims at 27.5
  // or 32.5 with even odds.
  const float miss = Random::Range(1.0f, facesRight ? 4.0f : 3.0f);
  const bool landsLeft = facesRight || Random::Value() <= 0.5f;
  return {patient.x + (landsLeft ? -miss : miss), y, patient.z};
}

void SupportFireFlyAttacker::Initialize() {
  SupportFireBattler::Initialize();
  ActDetectRange = kAttackerDetectRange;
  Duration = GameData::GetSupportFireAttackerDuration();
  createPool(eProjectileType::SupportFire_Attacker, "AttackerProjectilePool");
}

void SupportFireFlyAttacker::InitializeFSMStates() {
  SupportFireBattler::InitializeFSMStates();
  StateList.Add(State::Idle, std::make_unique<SupportFireAttackerState_Idle>(*this));
  StateList.Add(State::Move, std::make_unique<SupportFireAttackerState_Move>(*this));
  StateList.Add(State::DoAct, std::make_unique<SupportFireAttackerState_ExecuteAct>(*this));
}

void SupportFireFlyAttacker::ExecuteAct() {
  const RangeXInfo range = MakeActDetectRangeInfo();
  const Wreck* target = GameHost::BattleWreckGenerator().FindWreckInRange(range.StartX, range.EndX);
  // The wreck that set off the shot may be gone by now; then there is neither a projectile nor a
  // sound.
  if (!target) return;
  const ProjectileAttrPtr attr = GameHost::GameDB().GetProjectileAttr(eProjectileType::SupportFire_Attacker);
  attr->TargetPosition = target->Position();
  // Only the height is replaced: the shot goes to the wreck's x, but to the level of the reference
  // lane.
  attr->TargetPosition.y = GameHost::BattleLaneHandler()[BattleLaneHandler::kReferenceLane].y;
  ProjectilePool->PopObj(AttackContactor->Position(), attr);
  GameHost::PlaySFX(eSFX_Priority::Normal, "Battle_Support_Attacker_Skill_0" + std::to_string(Random::Range(1, 3)));
}

}  // namespace skarn
