/*
 * Runs the giants whose attacks come from skill rows. Fire picks a random row, starts its clip and
 * sound, lets ReadyFire adjust the boss, and hands the row to a routine that strikes one area
 * AttackCount times and then calls FinishAttack. Initialize must come before Fire, as it loads the
 * rows and the area. The last boss shares the fighting states but has its own two for dying, which
 * lead to the ending or to a stage change.
 */
#include "actors/bosses/SkillBosses.h"

#include "actors/bosses/BossStates.h"
#include "actors/wrecks/WreckStates.h"
#include "app/App.h"
#include "app/effects/FXDestroySelf.h"
#include "app/resources/FXElements.h"
#include "app/sound/EffectPlayer.h"
#include "battle/GameHost.h"
#include "battle/camera/BattleCameraZoomInOut.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "battle/stage/StageChanger.h"
#include "data/RandomPicks.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace skarn {

namespace {

class BossStateBattle_Last_Destroying : public StateOf<Boss> {
 public:
  using StateOf::StateOf;

  void Enter() override {
    owner.SetAnimatorByDeath(true);
    GameHost::PlaySFX(eSFX_Priority::Normal, "Boss_2000_Destroying");
  }
  void Doing() override {
    GameHost::BattleBeastGenerator().SetForceWaitingBeasts();
    owner.SetCurrentState(ePawnState::Battle_Death);
  }
};

class BossStateBattle_Last_Death : public FSMState {
 public:
  void Enter() override {
    // The ending changes the stage itself.
    isFinishDestroyFX = UserProperty::ClearAllStage == -1;
    // With the flag already set, Doing returns at once and asks for no second stage change.
    if (!isFinishDestroyFX) return;
    GameHost::StageChanger().CheckStageChange(eBattleStageState::FirstTimeAllStageClear);
    App::Instance().StartEnding();
  }
  void Doing() override {
    constexpr float kDeathSeconds = 8;
    elapsedTime += Time::Delta();
    // Without the ending, the change is asked for once, on the first frame past 8 seconds.
    if (isFinishDestroyFX || elapsedTime <= kDeathSeconds) return;
    isFinishDestroyFX = true;
    GameHost::StageChanger().CheckStageChange(eBattleStageState::LastBossDeath);
  }

 private:
  float elapsedTime = 0;
  bool isFinishDestroyFX = false;
};

}  // namespace

void BossExtention::Initialize() {
  Boss::Initialize();
  AttackDetectRange = ATTACK_DETECT_RANGE;
  AttackCount = ATTACK_COUNT;
  // Called here because a constructor of this class could not reach the override.
  SetAttackData();
  attackRangeInfo = areaAttackRange();
  m_dicSkillDataSet = BossSkillDataManager::GetSkillDataSet(Stat.ID);
  const Ref<BattleCameraZoomInOut> zoom = &App::Instance().BattleCamera->Owner().Require<BattleCameraZoomInOut>();
  OnBehaviorScoreBroadcaster().Subscribe([zoom](const ScorePeriod& request) { zoom->ListenToBehaviorState(request); });
}

void BossExtention::addFightingStates() {
  StateList.Add<BossStateBattle_GreenLight_Idle>(ePawnState::Battle_Idle, *this);
  StateList.Add<BossStateBattle_Attack>(ePawnState::Battle_Attack, *this);
  StateList.Add<BossStateBattle_AfterAttack>(ePawnState::Battle_AfterAttack, *this);
}

void BossExtention::InitializeFSMStates() {
  addFightingStates();
  StateList.Add<WreckStateBattle_Destroying>(ePawnState::Battle_Destroying, *this);
  StateList.Add<WreckStateBattle_Death>(ePawnState::Battle_Death, *this);
}

const BossSkillData& BossExtention::SelectSkill() const {
  const auto type = EnumExtensions::RandomEnum<EBossSkillType>(0, static_cast<int>(m_dicSkillDataSet.size()));
  // The type's number is the row's position, so the set must not be empty and its rows must follow
  // the order of EBossSkillType.
  return m_dicSkillDataSet[static_cast<std::size_t>(type)];
}

void BossExtention::Fire() {
  const BossSkillData& skill = SelectSkill();
  Animator->SetTrigger(skill.AnimationName());
  playSound(skill.SFX);
  ReadyFire(skill);
  StartRoutine(fire(skill));
}

// The row is copied and the power read before the first wait, so a later change to either does not
// alter an attack under way. The strikes come one Interval apart, the first of them BeforeDelay
// plus one Interval after the start.
Routine BossExtention::fire(BossSkillData skill) {
  const float power = Stat.Power;
  const Node& hitFX = ((*App::Instance().FXElements).*skill.HitFXObject)->Owner();
  co_await Wait(skill.BeforeDelay);
  for (int strike = 0; strike < AttackCount; ++strike) {
    co_await Wait(skill.Interval);
    if (IsFallingOrDead()) co_return;
    strikeArea(attackRangeInfo, power, hitFX);
  }
  co_await Wait(skill.AfterDelay);
  FinishAttack();
}

void BossGreenLight::SetAttackData() {
  AttackDelay = 3;
  AttackDuration = 4.6f;
}

void BossEvilKing::SetAttackData() {
  AttackDelay = 4;
  AttackDuration = 4.5f;
}

void BossLast::SetAttackData() {
  AttackDelay = 3;
  AttackDuration = 4.5f;
}

void BossLast::InitializeFSMStates() {
  // The base method is not called, since it would fill the two dying states, and FSMStateList::Add
  // fails when a number is taken.
  addFightingStates();
  StateList.Add<BossStateBattle_Last_Destroying>(ePawnState::Battle_Destroying, *this);
  StateList.Add<BossStateBattle_Last_Death>(ePawnState::Battle_Death);
}

void BossLast::ReadyFire(const BossSkillData& skill) {
  // Chosen anew for each attack, before the routine reads Stat.Power: 4.5 for Attack_A, 8 for any
  // other skill.
  AttackDuration = skill.SkillType == EBossSkillType::Attack_A ? 4.5f : 8;
  PrepareBossPower();
}

}  // namespace skarn
