/*
 * Plays beasts through fights, skills and stage changes on a test street and checks the state they
 * end up in. The fixture builds on StreetTest, whose helpers enlist beasts and advance the game by
 * frames or seconds. Tests often set a state or skill attribute by hand and let the loop do the
 * rest. Several cut a blow or cast off halfway with ResetForStage and then run on, to show that
 * nothing of it arrives late.
 */
#include "actors/StreetTest.h"
#include "actors/beasts/BattleBuffInfos.h"
#include "actors/beasts/BeastSound.h"
#include "actors/beasts/InGameAffect.h"
#include "actors/pawn/Markers.h"
#include "app/effects/GaugeBar.h"
#include "battle/SubScene_Battle.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "lobby/lanes/SlotMessages.h"
#include "projectiles/ProjectilePool.h"

namespace skarn {

namespace {

using enum ePawnState;
constexpr int kBrawler = 1000010, kFlyer = 1000030;

class BeastTest : public StreetTest {
 protected:
  // Checks the state as the game runs, so one that lasts only briefly still counts. False means
  // the time ran out.
  bool Reaches(const Beast& beast, ePawnState state, float seconds = 10) {
    return RunUntil([&] { return beast.CurrentState() == state; }, seconds);
  }

  // A beast in the middle of the skill's animation, before its fire event.
  Beast& StartCasting(eSkillType type) {
    Beast& beast = Enlist(BeastWithSkill(type), 0, GameData::BeastSkillUseLevel);
    // Takes chance out of the test by making the skill certain to act.
    beast.Skill->Attribute.ActChance = 1;
    beast.SetCurrentState(Battle_Skill);
    Step(2);
    // OnShootSkill still being set shows that the fire event has not come. EXPECT is used because
    // ASSERT cannot return from a function that gives back a value.
    EXPECT_TRUE(beast.Skill->IsSkillOn && beast.OnShootSkill);
    return beast;
  }

  // Puts this one beast through the stage change by hand, while the stage itself stays as it is.
  static void ResetForStage(Beast& beast) {
    beast.ListenToStageChangeEvent();
    beast.SetCurrentState(Battle_Spawn);
  }
};

TEST_F(BeastTest, WalksUpStrikesWithEachHandInTurnAndWalksOnWhenTheWreckIsDown) {
  Wreck& wreck = Anvil();
  Beast& beast = Enlist(kBrawler);
  // The beast must still be waiting after two seconds; only clearing IsStandBy lets it walk.
  Run(2);
  EXPECT_EQ(beast.CurrentState(), Battle_Spawn);
  beast.PlayStat.IsStandBy = false;
  ASSERT_TRUE(Reaches(beast, Battle_Move, 1.6f));

  // The third round shows that the hands alternate and the sequence starts over.
  for (const char* animation : {"Attack_1", "Attack_2", "Attack_1"}) {
    ASSERT_TRUE(Reaches(beast, Battle_Attack, 60));
    ASSERT_TRUE(Reaches(beast, Battle_AfterAttack));
    EXPECT_EQ(beast.Animator->CurrentState(), animation);
  }
  EXPECT_EQ(beast.TargetWreck, &wreck);

  // Leaves so little HP that the next blow brings the wreck down.
  wreck.Stat.HP = 0.001f;
  ASSERT_TRUE(Reaches(beast, Battle_Idle));
  EXPECT_TRUE(wreck.IsDead());
  EXPECT_FALSE(beast.TargetWreck);
  EXPECT_TRUE(Reaches(beast, Battle_Move, 0.5f));
}

TEST_F(BeastTest, EscapesWhenItsStaminaIsGoneAndRecoversAtTheStageChange) {
  Beast& beast = Enlist(kBrawler);
  PlaceAt(beast, 10);
  const float full = beast.Stat->Stamina();
  InGameAffect::Instance().Invincibility();
  EXPECT_TRUE(beast.ReciveDamage(full));
  EXPECT_EQ(beast.Stat->Stamina(), full);
  // The effect sits in a shared instance, so it has to be lifted before the damage below can
  // count.
  InGameAffect::Instance().Invalidation();

  EXPECT_TRUE(beast.ReciveDamage(full / 2));
  EXPECT_FLOAT_EQ(beast.MainGauge->Value(), 0.5f);
  // Half the stamina is left, and healing 0.75 of the maximum would make 1.25, so this also checks
  // the cap at full.
  beast.Heal(0.75f);
  EXPECT_EQ(beast.Stat->Stamina(), full);
  EXPECT_TRUE(beast.IsFullStamina);

  // ReciveDamage gives false when the blow takes the last of the stamina.
  EXPECT_FALSE(beast.ReciveDamage(full));
  EXPECT_EQ(beast.CurrentState(), Battle_Escape);
  ASSERT_TRUE(RunUntil([&] { return !beast.Animator->GetBool("IsMove"); }, 30));
  EXPECT_LE(beast.Position().x, GameHost::Battle().EscapeSpot->Position().x);

  GoToStage(2);
  EXPECT_GT(beast.Stat->Stamina(), 0);
  EXPECT_TRUE(Reaches(beast, Battle_Move));
}

TEST_F(BeastTest, PassesOneTrySpotAFrameAndSkipsFilteredOnes) {
  Beast& beast = Enlist(BeastWithSkill(eSkillType::AttackGoldUp), 0, GameData::BeastSkillUseLevel);
  BeastSkill& skill = *beast.Skill;
  skill.Attribute.ActChance = 1;
  // Both spots lie behind the beast, so both are due at once and only the limit of one a frame
  // keeps them apart. Each is built with its own filter list, so the entry added below affects the
  // first alone.
  skill.TrySpots = {SkillTrySpotInfo(-100), SkillTrySpotInfo(-100)};
  skill.TrySpots[0].SkillFilter->push_back(eSkillType::AttackGoldUp);
  beast.SetCurrentState(Battle_Move);
  Step();
  EXPECT_TRUE(skill.TrySpots[0].IsChecked);
  EXPECT_FALSE(skill.IsSkillOn);
  Step();
  EXPECT_TRUE(skill.IsSkillOn);
  EXPECT_EQ(beast.CurrentState(), Battle_Skill);
}

// A skill cast at a wreck ends in the pause that follows the fight; left on, it could never be cast again.
TEST_F(BeastTest, APauseWithAWreckSkillOnLastsTwentyFramesLongerAndEndsTheSkill) {
  constexpr int kGraceFrames = 20;
  const auto framesPaused = [&](Beast& beast) {
    beast.SetCurrentState(Battle_Idle);
    int frames = 0;
    // The cap of 200 frames ends the loop even if the beast never leaves the pause.
    while (beast.CurrentState() == Battle_Idle && frames < 200) {
      Step();
      ++frames;
    }
    EXPECT_EQ(beast.CurrentState(), Battle_Move);
    return frames;
  };
  Beast& beast = Enlist(BeastWithSkill(eSkillType::SonicBoom));
  beast.PlayStat.IsStandBy = false;
  // The plain pause is measured first, so the test checks the difference and does not depend on
  // the pause's own length.
  const int plainPause = framesPaused(beast);
  beast.Skill->IsSkillOn = true;
  EXPECT_EQ(framesPaused(beast), plainPause + kGraceFrames);
  EXPECT_FALSE(beast.Skill->IsSkillOn);
}

TEST_F(BeastTest, TheTeamPowerUpNeverWeakensABeast) {
  Beast& beast = Enlist(kBrawler);
  GameHost::BattleBuffInfos().IsOnOffensePowerUpWhole = true;
  // The constant multiplies the power only above 1: 0 and 0.3 leave it unchanged, 2.5 gives two
  // and a half times as much.
  for (const auto& [constant, factor] : {std::pair(0.0f, 1.0f), {0.3f, 1}, {2.5f, 2.5f}}) {
    beast.Skill->Attribute.Constant = constant;
    EXPECT_FLOAT_EQ(beast.GetAttackPower(), beast.Stat->Power() * factor);
  }
}

TEST_F(BeastTest, ASpedUpBeastNeverSwingsSlowerThanItsOwnPace) {
  Beast& beast = Enlist(BeastWithSkill(eSkillType::AttackSpeedUp));
  beast.Skill->IsSkillOn = true;
  // The expected speeds fit the constant less one, but at least 1: 1.6 would give 0.6 and is held
  // at 1, while 3.5 gives 2.5.
  for (const auto& [constant, speed] : {std::pair(1.6f, 1.0f), {3.5f, 2.5f}}) {
    beast.Skill->Attribute.Constant = constant;
    beast.Attack();
    EXPECT_FLOAT_EQ(beast.Animator->Speed, speed) << constant;
  }
}

TEST_F(BeastTest, ATeamBuffEndsWithTheStageEvenIfItsCasterWasSentAway) {
  StartCasting(eSkillType::OffensePowerUpWhole);
  Beast& mate = Enlist(kBrawler, 1);
  // The flag goes up in the skill's `shoot`, so waiting for it means the buff has reached the team
  // before the caster is sent away.
  ASSERT_TRUE(RunUntil([] { return GameHost::BattleBuffInfos().IsOnOffensePowerUpWhole; }, 5));
  EXPECT_GT(mate.Owner().LocalScale().x, mate.OriginScale.x);
  mate.SetCurrentState(Battle_Move);
  GameHost::BattleBeastGenerator().ExitTheBattle({0});
  GoToStage(2);
  EXPECT_FALSE(GameHost::BattleBuffInfos().IsOnOffensePowerUpWhole);
  // With the caster gone, the mate is now first in the list.
  const Beast& survivor = *GameHost::BattleBeastGenerator().GenerateBeasts().at(0);
  EXPECT_EQ(survivor.Owner().LocalScale(), survivor.OriginScale);
}

TEST_F(BeastTest, ABlowCutOffByTheStageChangeLeavesTheBeastStandingBy) {
  Anvil();
  Beast& beast = Enlist(kBrawler);
  // Zero frames cuts the blow off before its animation starts, three while it is playing; the
  // check on the animator's state below confirms both.
  for (const int framesIntoTheBlow : {0, 3}) {
    PlaceInReach(beast);
    beast.SetCurrentState(Battle_Attack);
    Step(framesIntoTheBlow);
    ResetForStage(beast);
    EXPECT_FALSE(beast.TargetWreck);
    Step();
    EXPECT_EQ(beast.Animator->CurrentState().starts_with("Attack"), framesIntoTheBlow > 0);
    // Watches three seconds for a late effect of the blow: the beast leaving its spawn state or a
    // projectile becoming active.
    EXPECT_FALSE(
        RunUntil([&] { return beast.CurrentState() != Battle_Spawn || beast.ProjectilePool->ActiveCount(); }, 3));
  }
}

TEST_F(BeastTest, ACastCutOffByTheStageChangeDoesNothingAndKeepsTheGauge) {
  Beast& beast = StartCasting(eSkillType::OffensePowerUp);
  ResetForStage(beast);
  Run(3);
  EXPECT_EQ(beast.CurrentState(), Battle_Spawn);
  // The skill's `shoot` would have scaled the beast up, so an unchanged scale shows that the fire
  // event did nothing.
  EXPECT_EQ(beast.Owner().LocalScale(), beast.OriginScale);
  EXPECT_FLOAT_EQ(beast.MainGauge->Owner().WorldScale().x, 1.5f);
}

TEST_F(BeastTest, AWalkingSkillCutOffByTheStageChangeCanFireAgain) {
  Beast& beast = StartCasting(eSkillType::HealSelf);
  ResetForStage(beast);
  Run(3);
  beast.SetCurrentState(Battle_Skill);
  EXPECT_EQ(beast.CurrentState(), Battle_Skill);
}

TEST_F(BeastTest, AFlyersShadowStaysOnTheGround) {
  Beast& beast = Enlist(kFlyer);
  for (int stage = 2; stage <= 4; ++stage) {
    // The gap of 6 is measured before each stage change, so a shift caused by one change shows up
    // on the next pass.
    EXPECT_NEAR(beast.Position().y - FindMarked<ShadowMarker>(beast.Owner())->Position().y, 6, 0.01);
    beast.SetCurrentState(Battle_Move);
    GoToStage(stage);
  }
}

TEST_F(BeastTest, BlinksNoFasterForBeingEnabledOften) {
  Beast& beast = Enlist(kBrawler);
  // If each call started a blink cycle of its own, fifty of them would push the count past the
  // upper bound.
  for (int i = 0; i < 50; ++i) beast.SetEnableAutoFaceMotion(true, false);
  int blinkingFrames = 0;
  for (int frame = 0; frame < 1800; ++frame) {
    Step();
    blinkingFrames += beast.Animator->CurrentState(2) == "Blink";
  }
  // Out of 1800 frames, more than 40 shows that the beast blinks at all, and fewer than 400 keeps
  // blinking below about 22 per cent of the time.
  EXPECT_GT(blinkingFrames, 40);
  EXPECT_LT(blinkingFrames, 400);
}

TEST_F(BeastTest, EverySoundOfEverySkillAndHitExists) {
  const BeastSound& sounds = GameHost::BeastSound();
  std::vector<std::string> names;
  for (const auto& [id, skill] : GameData::Instance().SkillDic) {
    const auto& hits = sounds.GetNormalAttackHitSFXName(id);
    names.insert(names.end(), hits.begin(), hits.end());
    // A skill type may have no sound set, so the result is checked before use; the last line of
    // the test expects exactly that for NoSkill.
    if (const SkillSoundSet* set = sounds.GetSkillSoundSet(skill.Type)) {
      names.push_back(set->SkillActiveFileName);
      names.insert(names.end(), set->SkillHitFileName.begin(), set->SkillHitFileName.end());
    }
  }
  std::erase(names, "");
  for (const std::string& name : names) EXPECT_TRUE(SoundClip::Find("Sounds/Effects/" + name)) << name;
  EXPECT_FALSE(sounds.GetSkillSoundSet(eSkillType::NoSkill));
}

}  // namespace

}  // namespace skarn
