/*
 * Carries out the general's attack. `Fire` only sets the animation trigger; the animation's events
 * then come back under the names registered in `Declare` and start the weapons' routines. Cannons
 * damage the closest beast directly, while launchers send missiles from a pool. `Initialize` ties
 * the weapons to their muzzles and `PrepareBossPower` gives them their power, and both have to
 * happen before the first attack.
 */
#include "actors/bosses/BossGeneral.h"

#include "actors/bosses/StrayShot.h"
#include "app/sound/EffectPlayer.h"
#include "battle/SubScene_Battle.h"
#include "data/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "projectiles/ProjectilePool.h"
#include "projectiles/ProjectileResFactory.h"

namespace skarn {

namespace {

constexpr float kReach = 20;
constexpr int kSalvo = 3;

}  // namespace

void BossGeneralMainArmament::Initialize(Node& muzzle) {
  fireSpawn = &muzzle;
  // Worked out once from where the muzzle stands now; the range does not follow it afterwards.
  fireRangeInfo = RangeCreator::GetRangeX(eRangePivot::Left, muzzle.Position().x, kReach);
}

Routine BossGeneralMainArmament::Fire() const {
  GameHost::Troop_GroundShootFXPool().PopObj(fireSpawn->Position()).Owner().SetLocalScale({-1, 1, 1});
  GameHost::PlaySFX(eSFX_Priority::Low, "Boss_1000_rocket_cannon");
  co_await NextFrame();
  if (GameHost::IsFoundClosestBeastInRange(fireRangeInfo)) {
    GameHost::SendDamageToClosestAnyRoleBeast(fireRangeInfo, OneShotPower);
  } else {
    BurstStrayShot(fireSpawn->Position());
  }
}

void BossGeneralMissileLauncher::Initialize(Node& muzzle, Node& general, int index) {
  fireSpawn = &muzzle;
  owner = &general;
  // Index 0 is the front launcher. The two pools differ in projectile type, so each has its own
  // name, and the search by name below finds the matching one again.
  const bool isFront = index == 0;
  const char* name = isFront ? "BossGeneralMissilePool" : "BossGeneralMissileBackPool";
  const auto type = isFront ? eProjectileType::BossGeneral_Missile : eProjectileType::BossGeneral_Missile_Back;
  // The pool outlives the general, as missiles in the air do, and serves the next one.
  Node& parent = *GameHost::Battle().WrecksProjectilePool;
  const Node* earlier = parent.FindChild(name);
  ProjectilePool = earlier ? &earlier->Require<skarn::ProjectilePool>()
                           : &skarn::ProjectilePool::CreatePool(type, name, &parent, 2 * kSalvo, kSalvo);
}

Routine BossGeneralMissileLauncher::Fire() const {
  constexpr double kMissileGap = 0.3;
  constexpr auto kType = eProjectileType::BossGeneral_Missile;
  for (int missile = 0; missile < kSalvo; ++missile) {
    const ProjectileAttrPtr attr = GameHost::GameDB().GetProjectileAttr(kType);
    attr->AffectAmount = OneShotPower;
    attr->Owner = owner;
    ProjectilePool->PopObj(fireSpawn->Position(), GameHost::ProjectileResFactory().Get(kType), attr)
        .Owner()
        .SetRotation(0);
    GameHost::PlaySFX(eSFX_Priority::Low, "Boss_1000_rocket_shoot");
    // Also waits after the last missile: they leave at about 0, 0.3 and 0.6 seconds and the
    // routine ends at about 0.9.
    co_await Wait(kMissileGap);
  }
}

BossGeneral::BossGeneral() {
  AttackDetectRange = kReach;
  AttackDelay = 2;
  AttackDuration = 2.05f;
}

void BossGeneral::Initialize() {
  Boss::Initialize();
  initWeapons();
}

void BossGeneral::initWeapons() {
  // `at` throws on a missing point, so the lists must be as long as the weapon arrays.
  const auto& bindFireSpawns = Owner().Require<BossGeneralFireSpawn>();
  for (std::size_t i = 0; i < mainArmaments.size(); ++i) {
    mainArmaments[i].Initialize(*bindFireSpawns.BindMainArmamentsFireSpawns.at(i));
  }
  for (int i = 0; i < std::ssize(missileLaunchers); ++i) {
    missileLaunchers[i].Initialize(*bindFireSpawns.BindLauncherFireSpawns.at(i), Owner(), i);
  }
}

void BossGeneral::PrepareBossPower() {
  // Six cannon shots and two launchers of three missiles make 12 hits. `setBossPower` must come
  // first, because the loops copy the resulting `Stat.Power` to the weapons.
  setBossPower(static_cast<float>(mainArmaments.size() + missileLaunchers.size() * kSalvo));
  for (auto& cannon : mainArmaments) cannon.OneShotPower = Stat.Power;
  for (auto& launcher : missileLaunchers) launcher.OneShotPower = Stat.Power;
}

void BossGeneral::Fire() { Animator->SetTrigger("Attack"); }

// Pairs a cannon with the one half the array further on: 0 with 3, 1 with 4, 2 with 5. `first`
// must therefore stay below 3.
void BossGeneral::firePair(std::size_t first) {
  StartRoutine(mainArmaments[first].Fire());
  StartRoutine(mainArmaments[first + mainArmaments.size() / 2].Fire());
}

void BossGeneral::OnMissileLauncher() {
  for (const auto& launcher : missileLaunchers) StartRoutine(launcher.Fire());
  // The rest starts while the missiles are still leaving. A salvo takes about 0.9 seconds and the
  // rest 2, so it is over before the next attack.
  FinishAttack();
}

// These names must match what `BossGeneralAnimationEvent` sends upwards.
void BossGeneral::Declare(Fields& fields) {
  fields.On("FirstFire", [this] { FirstFire(); });
  fields.On("SecondFire", [this] { SecondFire(); });
  fields.On("ThirdFire", [this] { ThirdFire(); });
  fields.On("OnMissileLauncher", [this] { OnMissileLauncher(); });
}

}  // namespace skarn
