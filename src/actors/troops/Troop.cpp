/*
 * Runs a troop from set-up to death. InitializeWholeInfo builds its states and its attack,
 * InitializeTransform places it and InitializeStatusPower sets its damage. The idle state aims,
 * waits out AttackDelay and, if a beast is on screen, hands over to the attack state, which starts
 * a volley and goes straight back to idle. The death state plays the explosion and calls Burst,
 * which moves the troop between the generator's two lists instead of destroying it.
 */
#include "actors/troops/Troop.h"

#include <algorithm>
#include <cmath>

#include "actors/RandomChoice.h"
#include "actors/pawn/Markers.h"
#include "actors/spawning/SpawnTemplate.h"
#include "actors/spawning/StreetObjects.h"
#include "actors/spawning/WreckSpawnZones.h"
#include "actors/troops/BattleTroopGenerator.h"
#include "actors/troops/TroopPredefinedData.h"
#include "app/effects/DeactiveFXPool.h"
#include "app/sound/EffectPlayer.h"
#include "battle/GameHost.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "data/GameData.h"
#include "engine/core/Time.h"
#include "engine/input/Collider.h"

namespace skarn {

namespace {

class TroopStateBattle_Idle : public StateOf<Troop> {
 public:
  using StateOf::StateOf;

  void Enter() override {
    elapsedTime = 0;
    // A flyer picks its side as the wait begins, not when it fires.
    owner.UpdateFlyTypeDirection();
  }
  void Doing() override {
    elapsedTime += Time::Delta();
    if (elapsedTime <= owner.Attr.AttackDelay) return;
    owner.SetCurrentState(GameHost::IsBeastInsideScreen() ? ePawnState::Battle_Attack : ePawnState::Battle_Idle);
  }

 private:
  float elapsedTime = 0;
};

// Only starts the volley, which runs on beside the next wait.
class TroopStateBattle_Attack : public StateOf<Troop> {
 public:
  using StateOf::StateOf;

  void Enter() override {
    owner.AttemptAttack();
    owner.SetCurrentState(ePawnState::Battle_Idle);
  }
};

class TroopStateBattle_Death : public StateOf<Troop> {
 public:
  using StateOf::StateOf;

  void Enter() override {
    Action requestGold;
    // The position is copied now because the action runs later, when the explosion starts. Without
    // IsRequestReward the action stays empty.
    if (owner.IsRequestReward) requestGold = [place = owner.Position()] { GameHost::RequestFieldObjBreakGold(place); };
    owner.PlayTroopExplosionFX(std::move(requestGold));
    owner.Burst();
  }
};

bool IsAnyBeastIn(RangeXInfo range) {
  return !GameHost::BattleBeastGenerator().Finder().FindBeastsInRange(range.StartX, range.EndX).empty();
}

}  // namespace

void Troop::InitializeWholeInfo(const WreckStatus& wreckStatus, const TroopDB& troopDB, int laneNum) {
  Initialize();
  InitializeFSMStates();
  InitializeWreckInfo(wreckStatus);

  // AttackRange is not named here, so it keeps its default of 33.5. The owner lets the range
  // methods work from wherever the troop stands at the time.
  Attr = {.AttackDelay = GameData::GetTroopAttackDelay(),
          .FireType = troopDB.FireType,
          .OneTimeAttackCount = troopDB.OneTimeShootCount,
          .FireSpawn = FindMarked<FireSpawnMarker>(Owner()),
          .owner = this};
  AttachedLane = laneNum;
  Size = troopDB.Size;
  Role = troopDB.Role;
  if (Attr.FireType == eTroopFire::Missile) {
    attackExecutor = std::make_unique<TroopMissileAttack>(*this);
  } else {
    attackExecutor = std::make_unique<TroopNormalAttack>(*this);
  }
  if (auto* description = Owner().Get<TroopPredefinedData>()) description->DestroyComponent();

  // The idle state reads Role and Attr, so it has to start after both are set.
  InitializeState(ePawnState::Battle_Idle);
}

void Troop::Initialize() {
  Wreck::Initialize();
  findPivotAndDebris();
  SetActiveMainGaugeBar(false);
  SetFaceDir({-1, 0, 0});
}

void Troop::InitializeFSMStates() {
  StateList.Add<TroopStateBattle_Idle>(ePawnState::Battle_Idle, *this);
  StateList.Add<TroopStateBattle_Attack>(ePawnState::Battle_Attack, *this);
  StateList.Add<TroopStateBattle_Death>(ePawnState::Battle_Death, *this);
}

void Troop::InitializeTransform(const SpawnUnit& spawnUnit, const SpawnArea& spawnArea, bool isIncreaseFlyTroopPosY) {
  constexpr float kFlyHeight = 8, kRaisedFlyHeight = 11;
  // Ground troops stand at 0, flyers hover at 8, and those behind the last wreck at 11.
  const float height = IsGroundRole() ? 0 : isIncreaseFlyTroopPosY ? kRaisedFlyHeight : kFlyHeight;
  // It took its first aim from where it was made, which says nothing about where it stands.
  SetFaceDir({-1, 0, 0});
  // PlaceOnLane also sets the scale back to a plain 10. That drops the mirroring an earlier aim to
  // the right may have left, and so matches the left facing set above.
  PlaceOnLane(Owner(), *PivotTrans, spawnArea.Center() + spawnUnit.OffsetX(), AttachedLane, height);
}

void Troop::InitializeStatusPower(float targetDPS) {
  Stat.Power = GameData::GetDamageByDPS(targetDPS, Attr.OneTimeAttackCount, Attr.AttackDelay);
}

float Troop::CollisionPoint() const { return Position().x - Coll2D()->Bounds().Extents().x; }

void Troop::AttemptAttack() { StartRoutine(attackExecutor->ExecuteAttack()); }

void Troop::UpdateFlyTypeDirection() {
  if (IsGroundRole()) return;
  // Left wins when there are beasts on both sides. With none on either, the facing stays as it
  // was.
  if (IsAnyBeastIn(Attr.LeftAttackRange())) {
    SetFaceDir({-1, 0, 0});
  } else if (IsAnyBeastIn(Attr.RightAttackRange())) {
    SetFaceDir({1, 0, 0});
  }
  Vec3 scale = Owner().LocalScale();
  // The template faces left, so a FaceDir of -1 keeps the scale positive, while 1 turns 10 into
  // -10.
  scale.x = std::copysign(scale.x, -FaceDir().x);
  Owner().SetLocalScale(scale);
}

void Troop::PlayShootSound() const {
  GameHost::PlaySFX(eSFX_Priority::Low, PickTake(IsGroundRole() ? "Battle_Troop_Shoot" : "Battle_TroopB_Shoot", 4));
}

void Troop::Burst() {
  BurstWithoutGenerator();
  BattleTroopGenerator& generator = GameHost::BattleTroopGenerator();
  // Once off this list, the troop is no longer found by FindTroopsInRange. The second list lets
  // the next stage change destroy its node, and the search below keeps a repeated Burst from
  // listing it twice.
  std::erase(generator.GenerateTroops, this);
  auto& burstOnes = generator.ReserveDestroyTroops;
  if (std::find(burstOnes.begin(), burstOnes.end(), this) == burstOnes.end()) burstOnes.emplace_back(this);
}

void Troop::BurstWithoutGenerator() {
  // Only ground troops leave rubble. A flyer just disappears.
  if (IsGroundRole()) ShowRubble(*DebrisObj);
  PivotTrans->SetActive(false);
  GameHost::PlaySFX(eSFX_Priority::Normal, PickTake("Battle_Troop_Destory", 2));
}

void Troop::PlayTroopExplosionFX(Action requestGold) const {
  constexpr float kMaxDelay = 0.2f;
  DeactiveFXPool& pool = IsGroundRole() ? GameHost::BuildingDeathSmallFXPool() : GameHost::TroopFlyingDeathFXPool();
  // The random delay of up to 0.2 seconds staggers the explosions of troops that die together.
  pool.PopObjRandomDelay(Position(), 0, kMaxDelay, std::move(requestGold));
}

}  // namespace skarn
