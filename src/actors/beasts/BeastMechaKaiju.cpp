/*
 * Gives the beast a breath for its second attack. One projectile is taken from the pool at start,
 * hidden, and reused for each breath, so a new breath restarts the same object. A hit writes the
 * target's position and affect value into the shared attributes, then places and plays the
 * projectile with them.
 */
#include "actors/beasts/BeastMechaKaiju.h"

#include "actors/beasts/BeastSound.h"
#include "actors/wrecks/Wreck.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "projectiles/ProjectilePool.h"
#include "projectiles/ProjectileResFactory.h"

namespace skarn {

void BeastMechaKaiju::Initialize() {
  Beast::Initialize();
  InitializeBreathProjectile();
}

void BeastMechaKaiju::InitializeBreathProjectile() {
  constexpr auto kBreath = eProjectileType::Beast_MechaKaijuBreath;
  breathPool = &GameHost::MechaKaijuBreathProjectilePool();
  m_kMechaKaijuBreathProjectile = &breathPool->PopObj(Vec2{});
  m_kMechaKaijuBreathProjectile->Hide();
  m_kProjectileRes = &GameHost::ProjectileResFactory().Get(kBreath);
  m_kProjectileAttr = GameHost::GameDB().GetProjectileAttr(kBreath, this);
}

void BeastMechaKaiju::OnAttackB(Vec3 contactPos) { BreathHitToTarget(contactPos); }

void BeastMechaKaiju::BreathHitToTarget(Vec2 contactPos) {
  const bool hasTarget = TargetWreck;
  // Without a target the attributes and the projectile stay untouched, but finishHit still runs
  // and is told so.
  if (hasTarget) {
    setProjectileTargetPosition(*m_kProjectileAttr);
    setProjectileAffectValue(*m_kProjectileAttr, m_kProjectileAttr->AffectCount);
    ShootBreathProjectile(contactPos);
    GameHost::BeastSound().PlayAttackSFX(Stat->ID(), eAttackHand::OnAttackB);
  }
  finishHit(hasTarget);
}

void BeastMechaKaiju::ShootBreathProjectile(Vec2 contactPos) {
  ProjectilePlayer& breath = *m_kMechaKaijuBreathProjectile;
  breath.Owner().SetPosition(Vec3(contactPos, 0));
  // Initialize takes the attributes filled in by BreathHitToTarget, so those must be set before
  // this call.
  breath.Initialize(*m_kProjectileRes, m_kProjectileAttr);
  breath.Play();
}

void BeastMechaKaiju::OnDestroy() {
  // The projectile was popped once, so it goes back once, and only if Initialize got far enough to
  // take it.
  if (breathPool && m_kMechaKaijuBreathProjectile) breathPool->PushObj(*m_kMechaKaijuBreathProjectile);
  Beast::OnDestroy();
}

}  // namespace skarn
