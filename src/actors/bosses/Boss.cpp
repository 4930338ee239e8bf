/*
 * Holds what bosses share: setting up the gauge and states, finding beasts in range, and dealing
 * area damage. A derived boss sets its attack timing and calls setBossPower, which turns the boss
 * power into damage per strike. FinishAttack then hands control to the pause after the attack.
 */
#include "actors/bosses/Boss.h"

#include <algorithm>

#include "actors/beasts/Beast.h"
#include "actors/bosses/BossParts.h"
#include "actors/bosses/BossStates.h"
#include "actors/pawn/Markers.h"
#include "actors/wrecks/WreckStates.h"
#include "app/effects/GaugeBar.h"
#include "app/sound/EffectPlayer.h"
#include "battle/GameHost.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "data/GameData.h"

namespace skarn {

namespace {

BattleBeastFinder::Beasts BeastsIn(RangeXInfo range) {
  return GameHost::BattleBeastGenerator().Finder().FindBeastsInRange(range.StartX, range.EndX);
}

}  // namespace

void Boss::Initialize() {
  constexpr float kGaugeScale = 0.55f;
  constexpr Vec3 kClearOfStageLabel{0.35f, 0, 0};
  Wreck::Initialize();
  // A wreck measures its gauge's lift before it is scaled, and a boss comes scaled.
  MainGauge->Owner().SetLocalPosition(MainGauge->Owner().Position() - Position() + kClearOfStageLabel);
  MainGauge->Owner().SetLocalScale(kGaugeScale);
  findPivotAndDebris();
  FireSpawn = FindMarked<FireSpawnMarker>(Owner());
  Stat.HP = Stat.MaxHP;
  // The states must be in the list before the first one is entered below.
  InitializeFSMStates();
  InitializeState(ePawnState::Battle_Idle);
}

void Boss::InitializeFSMStates() {
  StateList.Add<BossStateBattle_Idle>(ePawnState::Battle_Idle, *this);
  StateList.Add<BossStateBattle_Attack>(ePawnState::Battle_Attack, *this);
  StateList.Add<BossStateBattle_AfterAttack>(ePawnState::Battle_AfterAttack, *this);
  // Falling and death use the plain wreck states.
  StateList.Add<WreckStateBattle_Destroying>(ePawnState::Battle_Destroying, *this);
  StateList.Add<WreckStateBattle_Death>(ePawnState::Battle_Death, *this);
}

RangeXInfo Boss::DetectRange() const {
  return RangeCreator::GetRangeX(eRangePivot::Left, Position().x, AttackDetectRange);
}

bool Boss::IsBeastDetected() const { return !BeastsIn(DetectRange()).empty(); }

void Boss::FinishAttack() {
  // A boss struck down during its attack stays in its falling or dead state instead of being
  // pulled back into the fight.
  if (!IsFallingOrDead()) SetCurrentState(ePawnState::Battle_AfterAttack);
}

void Boss::setBossPower(float attackCount) {
  // Spreads the damage of a whole cycle over its strikes. With a power of 1000, 20 strikes, a
  // delay of 4 and a duration of 6.15, each strike deals 1000 / 20 * 10.15 = 507.5, which comes to
  // 1000 a second.
  Stat.Power = GameData::GetBossPower() / attackCount * (AttackDelay + AttackDuration);
}

RangeXInfo Boss::areaAttackRange() const {
  constexpr float kReach = 32, kBehind = 8;
  return RangeCreator::GetRangeX(eRangePivot::Left, Owner().Require<BossFireSpawn>()[0].x, kReach, {.right = kBehind});
}

void Boss::strikeArea(RangeXInfo range, float power, const Node& hitFX) {
  constexpr float kShelteredShare = 0.2f;
  BattleBeastFinder::Beasts beasts = BeastsIn(range);
  // Puts the beast with the largest x in front. It takes the full power and shelters the rest,
  // which take a fifth: 500 for the first means 100 for each other. With no beast in range the
  // loop never runs, so front() is not called on an empty list.
  std::ranges::stable_sort(beasts, std::greater{}, [](const Beast* beast) { return beast->Position().x; });
  for (Beast* beast : beasts) {
    const float damage = beast == beasts.front() ? power : power * kShelteredShare;
    GameHost::SendDamageToBeast(*beast, damage, beast->RandomHitPos(),
                                [&hitFX](Vec3 hitPos) { GameHost::PlayFX(&hitFX, hitPos); });
  }
}

void Boss::playSound(const std::string& name) { GameHost::PlaySFX(eSFX_Priority::Normal, name); }

}  // namespace skarn
