/*
 * Casts beast skills and flies single projectiles in a running battle, and checks what they do and
 * what they leave behind. Ready puts a beast before a wreck too tough to fall, Cast forces one
 * attempt, and the tests then step frames until a state, a shot or an effect shows. Damage is read
 * as the wreck's HP falling below its MaxHP, so Ready has to run before Cast and Target. The last
 * two tests cast nothing: Fly plays a cloned projectile with attributes set by hand, and reports
 * its hits and its time.
 */
#include "actors/StreetTest.h"
#include "actors/beasts/BattleBuffInfos.h"
#include "actors/pawn/Markers.h"
#include "battle/SubScene_Battle.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "battle/roster/BattleLaneHandler.h"
#include "data/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "lobby/lanes/SlotMessages.h"
#include "projectiles/ProjectilePlayer.h"
#include "projectiles/ProjectileResFactory.h"

namespace skarn {
namespace {

using enum ePawnState;
using enum eSkillType;

constexpr float kFarSpot = 40, kNearSpot = 18;  // before the wreck

class SkillTest : public StreetTest {
 protected:
  void SetUp() override {
    StreetTest::SetUp();
    RemoveTroops();
  }

  // A beast that stands where it would try its skill, before a wreck that will feel it and not fall.
  Beast& Ready(int id, int slot = 0) {
    Beast& beast = Enlist(id, slot, GameData::BeastSkillUseLevel);
    Wreck& wreck = Anvil();
    // With an attack power of 20 the wreck gets 200,000 HP. One blow is then a ten-thousandth of
    // the total, still far above float rounding. HP and MaxHP must start equal, because the tests
    // take any gap between them for damage.
    wreck.Stat.HP = wreck.Stat.MaxHP = beast.GetAttackPower() * 1e4f;
    beast.Skill->TrySpots.clear();
    const BeastSkillAttr& skill = beast.Skill->Attribute;
    // The distance matters only for skills tried on the move: with the wreck at x 100, a beast
    // that needs room starts at 60 and any other at 82.
    const bool needsRoom = skill.SkillType == Rush || skill.SkillType == RushAttack || skill.SkillType == EnergyWave ||
                           skill.ProjectileType == eProjectileType::None;
    if (skill.ActTermsType == eSkillActTermsType::Move) {
      PlaceAt(beast, wreck.Position().x - (needsRoom ? kFarSpot : kNearSpot));
    } else {
      PlaceInReach(beast);
    }
    return beast;
  }

  // The chance of 1 holds only during the state change, and -1 afterwards keeps the beast from
  // casting again by itself while the test watches. The skill can still be refused, which leaves
  // the beast in Battle_Move, so callers check the state.
  static void Cast(Beast& beast) {
    beast.Skill->Attribute.ActChance = 1;
    beast.SetCurrentState(Battle_Skill);
    beast.Skill->Attribute.ActChance = -1;
  }

  // Needed at the end of a pass when the next one enlists in the same slot. The shots go too,
  // since Shots() is one list for the whole battle and does not tell whose they are.
  static void Dismiss(Beast& beast) {
    beast.ListenToStageChangeEvent();
    GameHost::BattleBeastGenerator().ExitTheBattle({0});
    for (Node* shot : Shots()) shot->Destroy();
  }

  static bool IsCasting(const Beast& beast) {
    return beast.CurrentState() == Battle_Skill || beast.CurrentState() == Battle_AfterSkill;
  }
  // Needs a live wreck on the field, which Ready provides.
  static Wreck& Target() { return *GameHost::BattleWreckGenerator().FindMostLeftSideLiveWreck(); }
  static const std::vector<Node*>& Shots() { return GameHost::Battle().SkillProjectileTrans->Children(); }
  static std::size_t Circles(const Beast& beast) { return beast.Owner().GetAllInChildren<FXCircleMarker>().size(); }
};

// Speed is the time scale and Fps the number of steps to a real second.
struct Pace {
  float Speed;
  int Fps;
};

class EverySkillTest : public SkillTest, public testing::WithParamInterface<Pace> {
 protected:
  // The limit is measured on Time::Now and not in steps, so one limit serves every pace. The
  // condition is asked once more after the loop, so success on the very last step counts; it must
  // bear being called twice in a row.
  bool Within(float gameSeconds, const std::function<bool()>& isDone) {
    Time::SetScale(GetParam().Speed);
    for (const double end = Time::Now() + gameSeconds; Time::Now() < end && !isDone();) {
      engine->Step(1.0f / float(GetParam().Fps));
    }
    return isDone();
  }

  // Each skill type has its own sign of success. Buffs must show their change together with
  // exactly one circle, while heals and damaging skills must also have switched IsSkillOn off
  // again. The caller measures waitBefore ahead of the cast, as a speed buff shows only against
  // the old wait.
  static bool HasItsEffect(const Beast& beast, float waitBefore) {
    switch (beast.Skill->Attribute.SkillType) {
      case Rush: return beast.TargetWreck;
      case AttackGoldUp: return beast.Skill->IsSkillOn && Circles(beast) == 1;
      case AttackGoldUpWhole: return GameHost::BattleBuffInfos().IsOnAttackGoldUpWhole && Circles(beast) == 1;
      case OffensePowerUp:
      case OffensePowerUpWhole: return beast.GetAttackPower() > beast.Stat->Power() && Circles(beast) == 1;
      case AttackSpeedUp:
      case AttackSpeedUpWhole: return beast.AttackSpeedUpWaitTime() < waitBefore && Circles(beast) == 1;
      case HealSelf:
      case HealSelf_OnAttack:
      case HealWhole: return beast.Stat->StaminaRate() > 0.51f && !beast.Skill->IsSkillOn;
      default: return Target().Stat.HP < Target().Stat.MaxHP && !beast.Skill->IsSkillOn;
    }
  }
};

TEST_P(EverySkillTest, IsCastHasItsEffectAndLeavesTheBeastFighting) {
  for (const int id : GameData::Instance().BeastKeyIDList) {
    SCOPED_TRACE(id);
    Beast& beast = Ready(id);
    // Half stamina makes a heal visible: from full stamina the check for a rate above 0.51 would
    // pass without one.
    beast.Stat->SetStamina(beast.Stat->MaxStamina() / 2);
    const float waitBefore = beast.AttackSpeedUpWaitTime();
    Cast(beast);
    EXPECT_TRUE(IsCasting(beast));
    EXPECT_TRUE(Within(5, [&] { return !IsCasting(beast); }));

    // Held, so that a normal blow cannot pass for the skill's damage.
    const ePawnState next = beast.CurrentState();
    // Triggers still pending go first, so that none left over from the skill starts an animation
    // during the hold.
    beast.Animator->ResetAllTriggers();
    beast.SetCurrentState(Battle_ForceIdle);
    EXPECT_TRUE(Within(12, [&] { return HasItsEffect(beast, waitBefore); }));

    // Ready may have placed the beast 18 or 40 short of the wreck, so it is brought into reach
    // before it resumes the state that the skill had led to.
    PlaceInReach(beast);
    beast.SetCurrentState(next);
    EXPECT_TRUE(Within(8, [&] { return beast.CurrentState() == Battle_AfterAttack; }));
    Dismiss(beast);
  }
}

INSTANTIATE_TEST_SUITE_P(Paces, EverySkillTest,
                         testing::Values(Pace{1, 30}, Pace{1, 60}, Pace{2.9f, 30}, Pace{2.9f, 60}),
                         [](const auto& row) {
                           // Gives Normal30, Normal60, Fast30 and Fast60. The names must be unique
                           // within the suite, so a second speed above 1 at the same Fps would
                           // need more in its name.
                           return (row.param.Speed > 1 ? "Fast" : "Normal") + std::to_string(row.param.Fps);
                         });

TEST_F(SkillTest, AShotWhoseTargetIsGoneAtTheFireEventStillEnds) {
  for (const auto& [id, row] : GameData::Instance().SkillDic) {
    SCOPED_TRACE(id);
    if (GameData::Instance().GetSkillAttrByBeastID(id).ProjectileType == eProjectileType::None) continue;
    Beast& beast = Ready(id);
    Cast(beast);
    beast.TargetWreck = nullptr;
    // With the callback gone, the end of the animation cannot end the skill through it, so the
    // wait below depends on the shot.
    beast.OnSkillAnimationFinish = nullptr;
    EXPECT_TRUE(RunUntil([&] { return !beast.Skill->IsSkillOn; }, 8));
    // Proves that a shot was fired, and that the skill did not merely end without one. Shots left
    // from an earlier pass would make this check worthless.
    EXPECT_FALSE(Shots().empty());
    Dismiss(beast);
    Step();
  }
}

TEST_F(SkillTest, ATeamBuffRefusesASecondCasterAndEndsWithTheStage) {
  const BattleBuffInfos& buffs = GameHost::BattleBuffInfos();
  Beast &gold = Ready(BeastWithSkill(AttackGoldUpWhole), 0), &power = Ready(BeastWithSkill(OffensePowerUpWhole), 1);
  Cast(gold);
  Cast(power);
  ASSERT_TRUE(RunUntil([&] { return !IsCasting(gold) && !IsCasting(power); }, 3));
  EXPECT_TRUE(buffs.IsOnAttackGoldUpWhole && buffs.IsOnOffensePowerUpWhole);
  // One circle from its own buff and one from the other caster's, as both buffs reach the whole
  // team.
  EXPECT_EQ(Circles(gold), 2);
  EXPECT_GT(gold.Owner().LocalScale().x, gold.OriginScale.x);

  for (const auto& [type, slot] : {std::pair(AttackGoldUpWhole, 2), {OffensePowerUpWhole, 3}}) {
    Beast& second = Ready(BeastWithSkill(type), slot);
    Cast(second);
    // Refused although the chance was 1 during the call: a team buff of the same type is already
    // running.
    EXPECT_EQ(second.CurrentState(), Battle_Move);
    EXPECT_FALSE(second.Skill->IsSkillOn);
  }

  GoToStage(2);
  // Since buffs is a reference, this reads the flags as they stand after the stage change.
  EXPECT_FALSE(buffs.IsOnAttackGoldUpWhole || buffs.IsOnOffensePowerUpWhole);
  for (const Beast* beast : {&gold, &power}) {
    EXPECT_EQ(beast->Owner().LocalScale(), beast->OriginScale);
    EXPECT_EQ(Circles(*beast), 0);
  }
}

TEST_F(SkillTest, AWaveWithNoWreckInItsRangeIsRefused) {
  for (const auto& [type, range] : {std::pair(ElectricWave, 25.0f), {SlashMu, 30.0f}}) {
    Beast& beast = Ready(BeastWithSkill(type));
    // One unit past the range, so 26 before the wreck for ElectricWave and 31 for SlashMu. It
    // overrides the spot that Ready chose and so has to come after it.
    PlaceAt(beast, Target().Position().x - range - 1);
    Cast(beast);
    EXPECT_EQ(beast.CurrentState(), Battle_Move);
    EXPECT_FALSE(beast.Skill->IsSkillOn);
    Dismiss(beast);
  }
}

TEST_F(SkillTest, AVolleyIsLaidOutAheadOfTheBeast) {
  // The second value is the offset of the first shot, and each further shot lies 6 ahead of the
  // last: x offsets of 6, 12, 18 and 24 for CarpetBoming, and of 8, 14, 20 and 26 at 2 below the
  // beast for PrickleDrop.
  for (const auto& [type, first] : {std::pair(CarpetBoming, Vec3(6, 0, 0)), {PrickleDrop, Vec3(8, -2, 0)}}) {
    Beast& beast = Ready(BeastWithSkill(type));
    Cast(beast);
    ASSERT_TRUE(RunUntil([] { return !Shots().empty(); }, 2));
    // The wait stops at the first frame that has any shot, so all four must appear in that same
    // frame.
    ASSERT_EQ(Shots().size(), 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_LT(Distance(Shots()[i]->Position(), beast.Position() + first + Vec3(6 * i, 0, 0)), 0.01f);
    }
    Dismiss(beast);
    // A shot still listed in the next pass would end its wait at once and spoil the count of four.
    Step();
  }
}

TEST_F(SkillTest, AnEscapeCutsOffALaser) {
  Beast& beast = Ready(BeastWithSkill(LaserBeam));
  Cast(beast);
  ASSERT_TRUE(RunUntil([] { return !Shots().empty(); }, 2));
  beast.SetCurrentState(Battle_Escape);
  EXPECT_FALSE(beast.Skill->IsSkillOn);
  // The laser's shot already exists here, so four seconds without lost HP show that the escape
  // stopped it before its first hit. The state is checked after the wait as well, because a late
  // end of the skill could still move the beast out of its escape.
  Run(4);
  EXPECT_EQ(Target().Stat.HP, Target().Stat.MaxHP);
  EXPECT_EQ(beast.CurrentState(), Battle_Escape);
}

TEST_F(SkillTest, ARushCutShortLeavesNeitherItsSpeedNorItsEffect) {
  for (const eSkillType type : {Rush, RushAttack}) {
    Beast& beast = Ready(BeastWithSkill(type));
    // Counted before the cast, so that the rush's effect shows as one child more and its removal
    // as the old count.
    const std::size_t children = beast.Owner().Children().size();
    Cast(beast);
    // The raised animator speed marks the rush as under way; cutting it off any earlier would
    // leave nothing to restore.
    ASSERT_TRUE(RunUntil([&] { return beast.Animator->Speed > 1; }, 3));
    EXPECT_EQ(beast.Owner().Children().size(), children + 1);
    beast.SetCurrentState(Battle_ForceIdle);
    Run(1);
    EXPECT_EQ(beast.Animator->Speed, 1);
    EXPECT_EQ(beast.Owner().Children().size(), children);
    EXPECT_EQ(Target().Stat.HP, Target().Stat.MaxHP);
    Dismiss(beast);
  }
}

class ShotTest : public SkillTest {
 protected:
  struct Outcome {
    int Hits = 0;
    double Seconds = 0;
  };

  // Plays one shot to the end of its act, and counts the frames in which the wreck lost hit points.
  Outcome Fly(eProjectileType type, const ProjectileAttrPtr& attr, Vec3 from,
              const std::function<void(int)>& onHit = {}) {
    ProjectileRes& res = GameHost::ProjectileResFactory().Get(type);
    ProjectilePlayer& shot = CloneOf(*res.ProjectilePrefab);
    shot.Owner().SetPosition(from);
    bool isOver = false;
    attr->OnActFinish.Add([&] { isOver = true; });
    // The shot's death is left without consequences here, because Fly itself retires the shot with
    // SetActive at the end.
    attr->OnProjectilePlayerDeath = [](ProjectilePlayer&) {};
    Outcome outcome;
    // Read before Play, so that a hit in the very first frame counts.
    float hp = Target().Stat.HP;
    const double start = Time::Now();
    shot.Initialize(res, attr);
    shot.Play();
    const auto watch = [&] {
      // The exchange stores the new HP and gives back the old, so a drop counts once even though
      // RunUntil asks again after its last step. The hit is counted before isOver is returned, so
      // one in the final frame is not lost.
      if (std::exchange(hp, Target().Stat.HP) > Target().Stat.HP) Call(onHit, ++outcome.Hits);
      return isOver;
    };
    EXPECT_TRUE(RunUntil(watch, 10));
    outcome.Seconds = Time::Now() - start;
    shot.Owner().SetActive(false);
    return outcome;
  }
};

TEST_F(ShotTest, TicksEndWithTheirTargetAndOnlySomeShotsWaitOutTheRest) {
  using enum eProjectileType;
  // With ticks 0.2 apart, 2 hits in 0.4 seconds mean that the shot ended with its target, 2 hits
  // in 1 second that it sat out all five ticks, and 5 hits that it went on without a target.
  struct Case {
    eProjectileType Type;
    int Hits;        // of five, when the beast loses its target after the second
    double Seconds;  // at least
  };
  const Case cases[] = {{Skill_SonicBoom, 2, 0.4},        {Beast_TankerAndClose_GodSeries, 2, 0.4},
                        {Beast_MechaKaijuBreath, 2, 0.4}, {Skill_ThunderDrop, 2, 1},
                        {Skill_ThunderRadiationNo, 2, 1}, {Skill_SwordFlappingNo, 2, 1.2},
                        {Skill_GatlingGun, 2, 1.2},       {Skill_ElectricWave, 5, 2},
                        {Skill_LaserBeam, 5, 3.5}};
  Beast& beast = Ready(BeastWithSkill(SonicBoom));
  for (const Case& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.Type));
    // Set again for each row, because the callback of the row before cleared it.
    beast.TargetWreck = &Target();
    const ProjectileAttrPtr attr = GameData::Instance().GetProjectileAttr(row.Type, &beast);
    attr->TargetPosition = Target().Position();
    attr->AffectAmount = beast.GetAttackPower();
    attr->AffectCount = 5;
    attr->AffectPeriod = 0.2f;
    const Outcome outcome = Fly(row.Type, attr, Target().Position(), [&](int hits) {
      if (hits == 2) beast.TargetWreck = nullptr;
    });
    EXPECT_EQ(outcome.Hits, row.Hits);
    // Accepts from 0.04 below to 0.20 above the row's value, so 0.36 to 0.60 for 0.4, as time
    // passes in whole frames.
    EXPECT_NEAR(outcome.Seconds, row.Seconds + 0.08, 0.12);
  }
}

TEST_F(ShotTest, EveryShotThatNoBeastFiresHitsAndEnds) {
  using enum eProjectileType;
  // StaminaChange is only a sign: 1 for healed, -1 for hurt and 0 for untouched.
  struct Case {
    eProjectileType Type;
    Vec2 From, Direction;  // from the beast's feet
    int WreckHits, StaminaChange;
  };
  const Case cases[] = {{SupportFire_DropFire, {-20, 20}, {1, -1}, 1, 0},
                        {SupportFire_Attacker, {-8, 12}, {1, 0}, 1, 0},
                        {SupplyBox_Meteor, {5, 0}, {}, 6, 0},
                        {SupportFire_Healer, {0, 12}, {0, -1}, 0, 1},
                        {Troop_Missile, {9, 3}, {-1, 0.2f}, 0, -1},
                        {Troop_Missile_BySpace, {9, 3}, {-1, 0.2f}, 0, -1},
                        {Troop_Missile_ByEvil, {9, 3}, {-1, 0.2f}, 0, -1},
                        {BossGeneral_Missile, {10, 8}, {}, 0, -1},
                        {BossGeneral_Missile_Back, {10, 8}, {}, 0, -1}};
  Beast& beast = Ready(BeastWithSkill(SonicBoom));
  for (const Case& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.Type));
    const float half = beast.Stat->MaxStamina() / 2;
    beast.Stat->SetStamina(half);
    // The general aims half of its missiles at a random spot.
    const int tries = row.Type >= BossGeneral_Missile ? 12 : 1;
    // Stops at the first try that changes the stamina. If every aimed missile lands, twelve misses
    // in a row come up at most once in 4096 runs. Which rows get twelve tries depends on the
    // enum's order, as the type is compared with >=.
    for (int i = 0; i < tries && beast.Stat->Stamina() == half; ++i) {
      const ProjectileAttrPtr attr = GameData::Instance().GetProjectileAttr(row.Type);
      attr->TargetPosition = {Target().Position().x, GameHost::BattleLaneHandler()[3].y, 0};
      attr->FireDir = row.Direction;
      // A tenth of half, such as 5 on a stamina of 50, leaves room below the maximum for a heal to
      // show.
      attr->AffectAmount = row.WreckHits > 0 ? beast.GetAttackPower() : half / 10;
      // Relies on the three Troop_Missile types standing together in the enum.
      if (row.Type >= Troop_Missile && row.Type <= Troop_Missile_ByEvil) {
        attr->Force = 13;
        attr->AffectRange = 5;
      }
      EXPECT_EQ(Fly(row.Type, attr, beast.Position() + Vec3(row.From, 0)).Hits, row.WreckHits);
    }
    // The two comparisons give the sign: a stamina of 45 against a half of 50 makes 0 - 1, so -1.
    EXPECT_EQ((beast.Stat->Stamina() > half) - (beast.Stat->Stamina() < half), row.StaminaChange);
  }
}

}  // namespace
}  // namespace skarn
