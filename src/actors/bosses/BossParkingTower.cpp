/*
 * Fires a tower's six launchers from one table. `PrepareBossPower` sets the power and fills the
 * table, giving the launchers their point, range, share of the power and, on the lower two floors,
 * the functions that find and hit a target. `Fire` starts one routine for each launcher and begins
 * the rest in the same call. The routines look up their entry by launcher, so the table must be
 * filled before the first attack.
 */
#include "actors/bosses/BossParkingTower.h"

#include "actors/RandomChoice.h"
#include "actors/bosses/BossParts.h"
#include "actors/bosses/StrayShot.h"
#include "app/sound/EffectPlayer.h"
#include "data/GameData.h"
#include "engine/animation/Animator.h"
#include "projectiles/ProjectilePool.h"

namespace skarn {

using enum eBossParkingTowerLauncher;

namespace {

constexpr double kShotGap = 0.1;  // seconds

void FlashAt(Vec2 muzzle) { GameHost::Troop_GroundShootFXPool().PopObj(muzzle).Owner().SetLocalScale({-1, 1, 1}); }

}  // namespace

void BossParkingTowerAttack::Initialize(const BossFireSpawn& points, float detectDist, float power) {
  for (int i = 0; i < LaunchInfo::LAUNCHER_COUNT; ++i) {
    LaunchInfo& info = launchInfos[i];
    // Replaces the whole entry, so a second call starts again from a count of 1 and an undivided
    // share.
    info = {.FireSpawnPos = points[i],
            .Range = RangeCreator::GetRangeX(eRangePivot::Left, points[i].x, detectDist),
            .Power = power / LaunchInfo::LAUNCHER_COUNT};
    const auto launcher = static_cast<eBossParkingTowerLauncher>(i);
    // Relies on the enum's order: 0 and 1 are the first floor, 2 and 3 the second, 4 and 5 the
    // third.
    if (launcher <= FirstFloor2) {
      info.FindBeast = GameHost::IsFoundClosestGroundBeastInRange;
      info.SendDamageToBeast = GameHost::SendDamageToClosestGroundBeast;
    } else if (launcher <= SecondFloor2) {
      info.FindBeast = GameHost::IsFoundClosestBeastInRange;
      info.SendDamageToBeast = GameHost::SendDamageToRandomBeast;
    } else {
      // The third floor gets no target functions; they stay null, so these launchers must not go
      // through `FirstAndSecondFloorFire`.
      info.OneTimeAttackCount = LaunchInfo::MISSILE_SHOOT_COUNT;
      info.Power /= LaunchInfo::MISSILE_SHOOT_COUNT;
    }
  }
}

Routine BossParkingTowerAttack::FirstAndSecondFloorFire(eBossParkingTowerLauncher launcher) const {
  // A random wait for each launcher keeps them from firing in step.
  co_await Wait(Random::Range(0.1f, 0.7f));
  const LaunchInfo& info = launchInfos[static_cast<int>(launcher)];
  // With no target in range the launcher skips this attack before any flash or sound.
  if (!info.FindBeast(info.Range)) co_return;
  FlashAt(info.FireSpawnPos);
  const Ref<FXDeactiveSelf> locus = &GameHost::TroopFireLocusFXPool().PopObj(info.FireSpawnPos);
  GameHost::PlaySFX(eSFX_Priority::Normal, PickTake("Boss_400_Skill1_0", 3));
  co_await NextFrame();

  // The target may have left since the trigger was pulled.
  const bool isHit = GameHost::IsHitSuccessByTroop() && info.FindBeast(info.Range);
  // Both branches give the point where the shot ends, and the trail is moved there. The frame
  // after it lets the trail show at that point before it stops.
  const Vec2 end = isHit ? info.SendDamageToBeast(info.Range, info.Power) : BurstStrayShot(info.FireSpawnPos);
  locus->Owner().SetPosition(Vec3(end, 0));
  co_await NextFrame();

  locus->Stop();
}

Routine BossParkingTowerAttack::ThirdFloorFire(eBossParkingTowerLauncher launcher) const {
  co_await Wait(Random::Range(0.5f, 1.0f));
  const LaunchInfo& info = launchInfos[static_cast<int>(launcher)];
  FlashAt(info.FireSpawnPos);
  GameHost::PlaySFX(eSFX_Priority::Normal, PickTake("Boss_400_Skill2_0", 3));
  // After a wait of up to 1 second the sixth missile leaves at about 1.5, still within the rest of
  // 1.8.
  for (int missile = 0; missile < info.OneTimeAttackCount; ++missile) {
    shootMissile(info);
    co_await Wait(kShotGap);
  }
}

void BossParkingTowerAttack::shootMissile(const LaunchInfo& info) {
  const ProjectileAttrPtr attr = GameHost::GameDB().GetProjectileAttr(eProjectileType::Troop_Missile);
  attr->AffectAmount = info.Power;
  // Force, angle and spread are drawn anew for each missile, so the six fan out to the left
  // instead of sharing one path.
  attr->Force = Random::Range(7.0f, 12.0f);
  attr->FireDir = {-1, Random::Range(0.5f, 0.9f)};
  attr->Spread = Random::Range(0.0f, 0.5f);
  GameHost::Troop_MissileProjectilePool().PopObj(info.FireSpawnPos, attr);
}

BossParkingTower::BossParkingTower() {
  AttackDetectRange = 28;
  AttackDelay = 1.8f;
}

void BossParkingTower::PrepareBossPower() {
  // The rest counts as the whole cycle, since the attack ends in the call that starts it. A value
  // of 100 gives 180 for an attack: 30 for each launcher, and 5 for each missile of the third
  // floor.
  Stat.Power = GameData::GetParkingTowerBossPower() * AttackDelay;
  Attack.Initialize(Owner().Require<BossFireSpawn>(), AttackDetectRange, Stat.Power);
}

// The shots go off during the rest.
void BossParkingTower::Fire() {
  Animator->SetTrigger("Attack");
  AttackStart1stFloor();
  AttackStart2ndFloor();
  AttackStart3rdFloor();
  FinishAttack();
}

void BossParkingTower::AttackStart1stFloor() {
  for (const auto launcher : {FirstFloor1, FirstFloor2}) StartRoutine(Attack.FirstAndSecondFloorFire(launcher));
}

void BossParkingTower::AttackStart2ndFloor() {
  for (const auto launcher : {SecondFloor1, SecondFloor2}) StartRoutine(Attack.FirstAndSecondFloorFire(launcher));
}

void BossParkingTower::AttackStart3rdFloor() {
  for (const auto launcher : {ThirdFloor1, ThirdFloor2}) StartRoutine(Attack.ThirdFloorFire(launcher));
}

}  // namespace skarn
