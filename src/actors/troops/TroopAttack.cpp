/*
 * Carries out a troop's volleys as routines that run over several frames. A normal shot settles
 * its hit itself and draws a trail from the muzzle to where it ends, while missiles leave the hit
 * to projectiles from a pool. Both shift the troop for the shot, return it before the pause, and
 * fire no further shot once it is dead.
 */
#include "actors/troops/TroopAttack.h"

#include "actors/troops/Troop.h"
#include "app/effects/DeactiveFXPool.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/particles/Trail.h"
#include "projectiles/ProjectilePool.h"

namespace skarn {

namespace {

constexpr Vec3 kRecoil{0.35f, 0, 0};
constexpr double kShotGap = 0.1;  // seconds

// Lanes share orders in pairs: 0 and 1 give -1, 2 and 3 give -3, and 4 gives -5.
int LocusSortingOrder(int lane) { return -1 - lane / 2 * 2; }

Vec2 DrawEmptySpot(const Troop& troop) {
  const Vec2 offset = troop.IsGroundRole() ? Vec2{Random::Range(5.0f, 13.0f), Random::Range(6.0f, 9.0f)}
                                           : Vec2{Random::Range(10.0f, 18.0f), Random::Range(-2.5f, 0.0f)};
  // Only x follows the facing: for a troop that looks left, an offset of (6, 7) becomes (-6, 7).
  return Vec2(troop.Attr.FireSpawnPos()) + offset * Vec2(troop.FaceDir().x, 1);
}

}  // namespace

Vec3 TroopAttackAttr::FireSpawnPos() const { return FireSpawn->Position(); }

RangeXInfo TroopAttackAttr::LeftAttackRange() const {
  return RangeCreator::GetRangeX(eRangePivot::Left, owner->Position().x, AttackRange);
}

RangeXInfo TroopAttackAttr::RightAttackRange() const {
  return RangeCreator::GetRangeX(eRangePivot::Right, owner->Position().x, AttackRange);
}

RangeXInfo TroopAttackAttr::AttackRangeByLookAt() const {
  return owner->IsLookAtLeft() ? LeftAttackRange() : RightAttackRange();
}

Routine TroopNormalAttack::ExecuteAttack() {
  for (int shot = 0; shot < troop.Attr.OneTimeAttackCount; ++shot) {
    // The check comes before the recoil, so breaking off here leaves the troop where it stood.
    if (!GameHost::AttemptAttackToBeast(troop) || troop.IsDead()) break;
    troop.Owner().Translate(kRecoil);
    troop.PlayShootSound();

    // Read after the recoil, so the flash and the trail start from the shifted muzzle.
    const Vec2 muzzle = troop.Attr.FireSpawnPos();
    auto& flashes = troop.IsGroundRole() ? GameHost::Troop_GroundShootFXPool() : GameHost::Troop_FlyShootFXPool();
    flashes.PopObj(muzzle).Owner().SetLocalScale({troop.FaceDir().x, 1, 1});
    const Ref<FXDeactiveSelf> locus = &GameHost::TroopFireLocusFXPool().PopObj(muzzle);
    if (auto* trail = locus->Owner().GetInChildren<Trail>()) trail->Order = LocusSortingOrder(troop.AttachedLane);
    co_await NextFrame();

    // The hit is resolved a frame after the trigger, and the trail, which has stood at the muzzle
    // until now, jumps to where the shot ended.
    locus->Owner().SetPosition(Vec3(resolveShot(), 0));
    co_await NextFrame();

    troop.Owner().Translate(-kRecoil);
    locus->Stop();
    co_await Wait(kShotGap);
  }
}

Vec2 TroopNormalAttack::resolveShot() const {
  // The target may have left since the trigger was pulled.
  const RangeXInfo range = troop.Attr.AttackRangeByLookAt();
  // A failed roll and an empty range end alike: the shot goes to an empty spot and deals no
  // damage.
  if (GameHost::IsHitSuccessByTroop() && GameHost::IsFoundClosestBeastInRange(range)) {
    return GameHost::SendDamageToClosestAnyRoleBeast(range, troop.Stat.Power);
  }
  const Vec2 spot = DrawEmptySpot(troop);
  GameHost::TroopMissileShootFXPool().PopObj(spot);
  return spot;
}

Routine TroopMissileAttack::ExecuteAttack() {
  if (!GameHost::AttemptAttackToBeast(troop)) co_return;
  GameHost::Troop_GroundShootFXPool().PopObj(troop.Attr.FireSpawnPos());
  troop.PlayShootSound();

  const int count = troop.Attr.OneTimeAttackCount;
  for (int missile = 0; missile < count && !troop.IsDead(); ++missile) {
    troop.Owner().Translate(kRecoil);
    const ProjectileAttrPtr attr = GameHost::GameDB().GetProjectileAttr(eProjectileType::Troop_Missile);
    // The volley shares the power: 30 over three missiles gives 10 each. A normal shot carries the
    // full Power.
    attr->AffectAmount = troop.Stat.Power / static_cast<float>(count);
    attr->Force = Random::Range(12.0f, 15.0f);
    attr->Spread = Random::Value();
    attr->FireDir = {-1, Random::Range(0.175f, 0.75f)};
    GameHost::Troop_MissileProjectilePool().PopObj(troop.Attr.FireSpawnPos(), attr);
    co_await NextFrame();

    troop.Owner().Translate(-kRecoil);
    co_await Wait(kShotGap);
  }
}

}  // namespace skarn
