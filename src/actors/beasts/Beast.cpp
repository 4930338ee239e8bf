// A beast's set-up, its stamina, its face, and the change of stage. BeastActions.cpp has the fight.
#include "actors/beasts/Beast.h"

#include <algorithm>

#include "actors/beasts/BattleBeastScaler.h"
#include "actors/beasts/BeastStates.h"
#include "actors/beasts/InGameAffect.h"
#include "actors/pawn/Markers.h"
#include "actors/pawn/PawnOutline.h"
#include "actors/wrecks/Wreck.h"
#include "app/App.h"
#include "app/effects/DeactiveFXPool.h"
#include "app/effects/GaugeBar.h"
#include "app/resources/FXElements.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/map/TimeColorChanger.h"
#include "battle/roster/BattleLaneHandler.h"
#include "battle/roster/BattleSkillTrySpotGenerator.h"
#include "data/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "projectiles/ProjectilePool.h"

namespace skarn {

namespace {

constexpr int kRushAttackBeastID = 1000351;
constexpr int kFaceLayer = 2;
constexpr Vec3 kFlyLift{0, 6, 0};
constexpr Rgba kGaugeYellow{1, 0.92f, 0.016f, 1};

}  // namespace

// The order matters. Initialize fails without Stat, the skill is looked up by the ID in Stat, and
// the states are listed before InitializeState picks one of them.
void Beast::InitializeWholeInfo(BeastDataPtr beastData, const BeastStatus& beastStatus, ePawnState initState) {
  Stat = std::make_unique<BeastStatus>(beastStatus);
  Initialize();
  InitializeBeastData(std::move(beastData));
  InitializeBeastSkill();
  InitializeBattleFSMStates();
  InitializeState(initState);
  InitializeBeastProjectilePool();
  InitializeInvincibilityObject();
}

void Beast::Initialize() {
  if (!Stat) Fail("a beast needs its status before it is initialised");
  Pawn::Initialize();
  InitializeBeastScale();
  initializeGauge();
  initializeOutLine();
  SetSpriteColor(GameHost::Battle().TimeColorChanger->GetCurrentPawnAddColor(TimeColorChanger::kBeast));
  SetFaceDir({1, 0, 0});
  setShadowMarker();
}

void Beast::InitializeBeastScale() {
  // Kept so that BackOriginScaleToBeast can undo a power-up, and so that
  // ScaleUpByOffensePowerUpSkill has a fixed base.
  OriginScale = BattleBeastScaler::FindBeastScale(Stat->ID());
  Owner().SetLocalScale(OriginScale);
}

void Beast::initializeGauge() {
  Node& gauge = MainGauge->Owner();
  gaugeOriginScale = BattleBeastScaler::FindBeastGaugeScale(Stat->ID());
  // The shift is relative to where the gauge stands, so each further call would lower it by
  // another 0.04.
  gauge.SetLocalPosition(gauge.LocalPosition() + Vec3(0, -0.04f, 0));
  gauge.SetLocalScale(gaugeOriginScale);
  MainGauge->SetGaugeColor(kGaugeYellow);
}

void Beast::initializeOutLine() { Owner().Add<PawnOutline>().Initialize(); }

void Beast::setShadowMarker() {
  shadowTransform = FindMarked<ShadowMarker>(Owner());
  // SetPositionByLane starts from this place each time it lowers the shadow of a flying beast.
  if (shadowTransform) shadowOriginPos = shadowTransform->LocalPosition();
}

void Beast::InitializeBeastData(BeastDataPtr beastData) {
  // SelfData comes first because SetStaminaGauge reads it. PlayStat goes back to its defaults, so
  // lane and reach have to be set after this, by SetPlayStatusByLane.
  SelfData = std::move(beastData);
  PlayStat = {};
  if (MainGauge) SetStaminaGauge();
}

void Beast::InitializeBeastSkill() {
  Skill = std::make_unique<BeastSkill>(GameHost::GameDB().GetSkillAttrByBeastID(Stat->ID()),
                                       GameHost::SkillTrySpotGenerator().SkillTrySpotInfos());
  // Has to follow the creation of Skill, whose Attribute it reads.
  m_kAttackSpeedUpEntity = AttackSpeedUpEntity(Stat->AfterAttack(), Skill->Attribute);
}

void Beast::InitializeBattleFSMStates() {
  using enum ePawnState;
  // Only this one beast goes on to a rush after its skill; for the others the same state is built
  // with None.
  const auto afterSkill = Stat->ID() == kRushAttackBeastID ? eAfterSkillType::RushAttack : eAfterSkillType::None;
  StateList.Add<BeastStateBattle_Spawn>(Battle_Spawn, *this);
  StateList.Add<BeastStateBattle_Idle>(Battle_Idle, *this);
  StateList.Add<BeastStateBattle_Move>(Battle_Move, *this);
  StateList.Add<BeastStateBattle_Skill>(Battle_Skill, *this);
  StateList.Add<BeastStateBattle_Attack>(Battle_Attack, *this);
  StateList.Add<BeastStateBattle_AfterAttack>(Battle_AfterAttack, *this);
  StateList.Add<BeastStateBattle_ForceIdle>(Battle_ForceIdle, *this);
  StateList.Add<BeastStateBattle_Escape>(Battle_Escape, *this);
  StateList.Add<BeastStateBattle_AfterSkill>(Battle_AfterSkill, *this, afterSkill);
}

void Beast::InitializeBeastProjectilePool() {
  // The member ProjectilePool hides the class of the same name, hence the skarn:: in front. The
  // pool is made under the battle's shared node and not under the beast, so OnDestroy has to
  // remove it.
  ProjectilePool = &skarn::ProjectilePool::CreatePoolByBeastID(Stat->ID(), "BeastProjectilePool",
                                                               GameHost::Battle().BeastsProjectilePool, 3, 1);
}

void Beast::InitializeInvincibilityObject() {
  // Each beast has its own copy of the shield. It is made once, switched off, and then only shown
  // and hidden by Invincibility.
  Node& shield = App::Instance().FXElements->SupportFireShieldFX->Owner().Clone(&Owner());
  shield.SetLocalPosition({});
  shield.SetLocalScale(BattleBeastScaler::GAUGE_DEFAULT_SCALE);
  shield.SetActive(false);
  m_kInvincibilityFXObject = &shield;
}

void Beast::OnDestroy() {
  // A beast without a pool, such as the lobby's, skips this.
  if (ProjectilePool) ProjectilePool->Owner().Destroy();
  Pawn::OnDestroy();
}

void Beast::Declare(Fields& fields) {
  // Goes through the virtual OnAttackA, so a derived beast's own version answers the event too.
  fields.On("HitTarget", [this] { OnAttackA(PosWithOffset()); });
}

// A flying beast is raised by 6 and its shadow lowered by 6. IsRoleByFly reads SelfData, so
// InitializeBeastData has to run before this.
void Beast::SetPositionByLane(Vec3 spawnPos) {
  if (IsRoleByFly() && shadowTransform) {
    // Back to the template's place first; otherwise a second call would lower the shadow by 12 in
    // all.
    shadowTransform->SetLocalPosition(shadowOriginPos);
    shadowTransform->Translate(-kFlyLift);
  }
  Owner().SetPosition(IsRoleByFly() ? spawnPos + kFlyLift : spawnPos);
}

// The reach is the role's base, spread by up to 15% either way, plus 0.6 for each lane number.
// With a base of 20 in lane 2, and Random::Value between 0 and 1, that is 17 to 23 plus 1.2, so
// 18.2 to 24.2. The role's enum value is the index into the table, so the order of the four
// numbers must follow the enum; at() throws for a role beyond them.
void Beast::SetPlayStatusByLane(const LaneInfo& laneInfo) {
  constexpr std::array kReachByRole{2.0f, 2.5f, 20.0f, 16.0f};
  constexpr float kReachSpread = 0.15f, kReachPerLane = 0.6f;
  const float reach = kReachByRole.at(static_cast<std::size_t>(Stat->Role()));
  PlayStat.CurStageLaneIndex = laneInfo.LaneNumber;
  PlayStat.AttackRange = reach + reach * (2 * Random::Value() - 1) * kReachSpread +
                         static_cast<float>(laneInfo.LaneNumber) * kReachPerLane;
}

bool Beast::IsRoleByFly() const { return SelfData->Role() == eBeastRole::Fly; }

bool Beast::IsRoleByFlyOrLong() const {
  const eBeastRole role = SelfData->Role();
  return role == eBeastRole::Fly || role == eBeastRole::Long;
}

// An invincible beast loses nothing, shows the shield's hit effect and counts as holding out.
// Otherwise the stamina stops at 0: with 30 left, a damage of 30 gives false and starts the
// escape, while 29 leaves 1 and gives true.
bool Beast::ReciveDamage(float damage) {
  if (InGameAffect::Instance().IsInvincibility()) {
    GameHost::BeastShieldAtkFXPool().PopObj(Position());
    return true;
  }
  const float remaining = Stat->Stamina() - damage;
  const bool holdsOut = remaining > 0;
  Stat->SetStamina(holdsOut ? remaining : 0);
  SetStaminaGauge();
  // A beast that is already escaping can still be hit, but must not enter the escape a second
  // time.
  if (!holdsOut && !IsEscaping()) SetCurrentState(ePawnState::Battle_Escape);
  return holdsOut;
}

// With a maximum of 400, a healValPer of 0.25 adds 100.
void Beast::Heal(float healValPer) { addStamina(Stat->MaxStamina() * healValPer); }

void Beast::HealByHealer(float healAmount, const std::function<void(float, Vec2)>& healPopMsg) {
  // The message gets the amount offered, even where addStamina's cap lets less of it through.
  addStamina(healAmount);
  Call(healPopMsg, healAmount, Vec2(Position()));
}

void Beast::addStamina(float amount) {
  // Capped at the maximum: 380 plus 100 out of 400 ends at 400.
  Stat->SetStamina(std::min(Stat->Stamina() + amount, Stat->MaxStamina()));
  SetStaminaGauge();
}

// Has to follow each change of stamina, since it sets both the gauge and IsFullStamina.
void Beast::SetStaminaGauge() {
  const float maxStamina = GameData::Instance().GetBeastMaxStamina(SelfData->ID);
  const float rate = SelfData->Stamina() / maxStamina;
  MainGauge->SetValue(rate);
  IsFullStamina = rate >= 1;
  if (IsFullStamina) {
    MainGauge->SetDeactiveAlpha();
    // A rate above 1 counts as full as well, and the surplus is cut off here: 450 out of 400
    // becomes 400.
    SelfData->SetStamina(maxStamina);
  } else {
    MainGauge->SetActiveAlpha();
  }
}

void Beast::Invincibility(bool bActive) {
  if (bActive) {
    m_kInvincibilityFXObject->Require<FXDeactiveSelf>().Play();
  } else {
    m_kInvincibilityFXObject->SetActive(false);
  }
}

// Leaves nothing of the last stage behind: shots, buffs, size, effects and half-played actions.
// The beast needs its Skill and ProjectilePool here.
void Beast::ListenToStageChangeEvent() {
  ProjectilePool->ForcePushWholeProjectile();
  // The event that ends a step may not come any more, and Move stands still while this is set.
  IsHoldMoving = false;
  PlayStat.IsStandBy = true;
  Skill->ProjectileAttr = nullptr;
  EndStageBuffs();
  BackOriginScaleToBeast();  // a team-mate's power-up enlarges it too
  // The spots given to the skill at its creation belong to the old stage, so it gets a new set.
  Skill->TrySpots = GameHost::SkillTrySpotGenerator().SkillTrySpotInfos();

  for (FXCircleMarker* circle : Owner().GetAllInChildren<FXCircleMarker>(Search::All)) {
    circle->Owner().SetActive(false);
    circle->Owner().Destroy();
  }
  // AttackSpeedUp makes a circle only while this is null.
  m_kCreatedAttackSpeedUpCircleFX = nullptr;
  m_kAttackSpeedUpEntity.ResetValue();

  // A blow or a cast may be half played; its late events must find nothing to act on.
  TargetWreck = nullptr;
  OnShootSkill = nullptr;
  OnSkillAnimationFinish = nullptr;
  Skill->IsSkillOn = false;
  // A trigger that was set but not yet used would otherwise start an old blow or cast in the new
  // stage.
  Animator->ResetAllTriggers();
}

// The signal is emptied before its listeners run. A second call therefore finds nothing to end,
// and whatever a listener adds meanwhile is kept for the next time.
void Beast::EndStageBuffs() { std::exchange(OnStageChange, {})(); }

void Beast::RecoveryStaminaByStageChange() {
  constexpr float kLevelsOfStamina = 7;
  const GameData& db = GameHost::GameDB();
  // A recovery of 50 with 10 stamina per level gives 50 + 7 * 10 = 120, and addStamina cuts it at
  // the maximum.
  addStamina(db.GetBeastBattleRecovery(Stat->ID()) + db.BeastDic[Stat->ID()].StaminaPerLv * kLevelsOfStamina);
}

// The Animator must be there already: the direction's x goes to it as well, so that the machine
// can follow the facing.
void Beast::SetFaceDir(Vec3 direction) {
  Pawn::SetFaceDir(direction);
  Animator->SetFloat("HorizonVector", direction.x);
}

// A chain of delayed calls, named after its trigger, that ends when it fires with the face motion off.
struct Beast::FaceMotion {
  // Serves both as the Animator's trigger and as the name of the delayed call, so no two motions
  // may share one.
  std::string_view Trigger;
  float MinPause, MaxPause;  // game seconds

  static const FaceMotion kBlink, kMouth;
};

// These live as long as the program, which scheduleFaceMotion relies on: its delayed call holds a
// reference to the motion and not a copy.
const Beast::FaceMotion Beast::FaceMotion::kBlink{"Blink", 0.5f, 3.5f};
const Beast::FaceMotion Beast::FaceMotion::kMouth{"OpenMouth", 5, 15};

// A flag only starts a chain. Passing false does not stop one that is already running;
// SetDisableAutoFaceMotion ends both.
void Beast::SetEnableAutoFaceMotion(bool autoBlink, bool autoMouth) {
  AutoFaceMotion = true;
  if (autoBlink) scheduleFaceMotion(FaceMotion::kBlink);
  if (autoMouth) scheduleFaceMotion(FaceMotion::kMouth);
}

void Beast::SetDisableAutoFaceMotion() {
  // The pending calls stay. Each ends its chain when it fires, unless the motion has been switched
  // on again by then, in which case the chain simply goes on.
  AutoFaceMotion = false;
  Animator->SetLayerWeight(kFaceLayer, 0);
}

// Does nothing while the automatic motion is off. When it is on, the blink comes at once, and a
// call that is already pending keeps its time.
void Beast::SetFaceBlink() { playFaceMotion(FaceMotion::kBlink); }

void Beast::SetFaceOpenMouth() { playFaceMotion(FaceMotion::kMouth); }

void Beast::scheduleFaceMotion(const FaceMotion& motion) {
  // Keeps it to one chain for each trigger, however often the motion is enabled or played by hand.
  if (HasCall(motion.Trigger)) return;
  CallLater(
      Random::Range(motion.MinPause, motion.MaxPause), [this, &motion] { playFaceMotion(motion); }, motion.Trigger);
}

void Beast::playFaceMotion(const FaceMotion& motion) {
  if (!AutoFaceMotion) return;
  // With the Animator inactive this turn is skipped, but the next is still scheduled, so the face
  // moves again once the Animator is back.
  if (Animator->IsActiveAndEnabled()) {
    Animator->SetLayerWeight(kFaceLayer, 1);
    Animator->SetTrigger(motion.Trigger);
  }
  scheduleFaceMotion(motion);
}

}  // namespace skarn
