/*
 * Plays whole stage changes in the running battle and checks what they do to the stage number,
 * saved progress, beasts, camera, map and time attack. A change is started by a report to the
 * stage changer, by a direct call or by the jump buttons, and then runs behind a curtain over many
 * frames, so tests wait for it rather than read the result at once. Progress sits in shared static
 * properties, and entering the world again stands for a restart that reads the saved data back.
 */
#include <set>

#include "actors/StreetTest.h"
#include "actors/wrecks/Wreck.h"
#include "app/ui/UIService.h"
#include "app/ui/UISplash.h"
#include "battle/GameScreen.h"
#include "battle/SubScene_Battle.h"
#include "battle/camera/BattleCameraDirector.h"
#include "battle/camera/BattleCameraZoomInOut.h"
#include "battle/hud/UITimeAttack.h"
#include "battle/map/BattleMapGenerator.h"
#include "battle/map/MapBlockTown.h"
#include "battle/map/MapMultiScroll.h"
#include "battle/map/TimeColorChanger.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "battle/roster/BattleLaneHandler.h"
#include "battle/stage/CurtainFX.h"
#include "battle/stage/StageChanger.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "lobby/lanes/SlotMessages.h"
#include "playtest/Sight.h"
#include "projectiles/skills/BeastSkill.h"

namespace skarn {
namespace {

constexpr int kHatchling = 1000010, kMoth = 1000030;

std::int64_t Stage() { return UserProperty::CurrentStage.Value(); }
BattleBeastGenerator& Roster() { return GameHost::BattleBeastGenerator(); }
Node& CameraNode() { return *GameHost::GameScreen().BattleCameraT; }

// The table's entry, aimed at x.
ScorePeriod Request(eBehaviorState state, float x) {
  const BehaviorScore& scores = GameHost::BehaviorScore();
  const bool isZoom = state >= eBehaviorState::ToZoom_Move;
  // This copies the table's entry, so setting the position below leaves the shared table as it
  // was. The choice of table relies on the zoom states coming last in the enum.
  ScorePeriod request = (isZoom ? scores.ZoomInOutScorePeriods : scores.CameraMoveScorePeriods)[state];
  request.Position = {x, 0, 0};
  return request;
}

class StageTest : public StreetTest {
 protected:
  bool AwaitStage(int stage) {
    // The number alone is not enough, because the change may still be running behind the curtain
    // when it is already the new one.
    return RunUntil([stage] { return Stage() == stage && !GameHost::IsStageChanging(); });
  }
  void Report(eBattleStageState report, int expectedStage) {
    GameHost::StageChanger().CheckStageChange(report);
    ASSERT_TRUE(AwaitStage(expectedStage)) << "on stage " << Stage();
  }
  static UITimeAttack& Clock() { return *GameHost::Battle().TimeAttack; }
};

TEST_F(StageTest, EachKindOfChangeLeadsToItsStage) {
  using enum eStageChangeType;
  // Jumps go to the first stage of a hundred: forward from 100 to 101 and from 101 to 201,
  // backward from 102 to 101 but from 101 to 1. Past 2000 the count starts again at 1, so 1991
  // plus 10 gives 1, and a backward jump from 1 lands on 1901. Failing on stage 1 stays there.
  const struct {
    eStageChangeType Kind;
    int From, To;
  } cases[] = {{Clear, 37, 38},
               {Clear, 2000, 1},
               {ClearFail, 57, 56},
               {ClearFail, 1, 1},
               {JumpForward, 100, 101},
               {JumpForward, 101, 201},
               {JumpForward, 1900, 1901},
               {JumpForward, 1901, 1},
               {JumpBackward, 101, 1},
               {JumpBackward, 102, 101},
               {JumpBackward, 2, 1},
               {JumpBackward, 1, 1901},
               {CheatAdd10Stage, 1991, 1},
               {CheatAdd100Stage, 1900, 2000},
               {Ending, 2000, 1}};
  for (const auto& [kind, from, to] : cases) {
    UserProperty::CurrentStage.SetValue(from);
    EXPECT_EQ(StageChangeInfo::GetChangeStageNumber(kind)->TargetStageNumber, to) << EnumName(kind) << " " << from;
  }
}

TEST_F(StageTest, TheLastWrecksFallChangesTheStageOnceAndSavesBehindTheCurtain) {
  GoToStage(37);
  // The report by itself changes nothing while wrecks still have HP.
  GameHost::StageChanger().CheckStageChange(eBattleStageState::WreckDeath);
  Run(2);
  EXPECT_EQ(Stage(), 37);

  for (Wreck* wreck : GameHost::BattleWreckGenerator().GenerateWrecks) wreck->Stat.HP = 0;
  // Two wrecks can report in the same moment. If both reports counted, the stage would move on by
  // more than one.
  GameHost::StageChanger().CheckStageChange(eBattleStageState::WreckDeath);
  GameHost::StageChanger().CheckStageChange(eBattleStageState::WreckDeath);
  Run(1.1f);
  EXPECT_EQ(Stage(), 37);
  Run(0.3f);

  app().RequestPauseGame();
  // A reference to the live colour, so the later comparison sees whether the curtain kept fading
  // during the pause.
  const Rgba& curtain = GameHost::Battle().CurtainFx->Owner().Require<SpriteView>().Color;
  const float held = curtain.a;
  Run(2);
  EXPECT_EQ(curtain.a, held);
  app().RequestResumeGame();

  ASSERT_TRUE(AwaitStage(38));
  EXPECT_EQ(UserProperty::MaxClearStage.Value(), 37);
  // Loading again shows that stage 38 had been saved by the change itself, as the test never calls
  // SaveData.
  EnterWorld();
  EXPECT_EQ(Stage(), 38);
}

TEST_F(StageTest, AWreckThatLandsBehindTheClosingCurtainDoesNotClearTheNextStage) {
  GoToStage(37);
  for (Wreck* wreck : GameHost::BattleWreckGenerator().GenerateWrecks) wreck->Stat.HP = 0;
  GameHost::StageChange(eStageChangeType::JumpForward);
  Run(0.85f);
  // Without dead wrecks the report below would be ignored for another reason and prove nothing.
  // The jump from 37 leads to 101, and a report that counted would have led on to 102.
  ASSERT_TRUE(GameHost::BattleWreckGenerator().IsAllDeath());
  GameHost::StageChanger().CheckStageChange(eBattleStageState::WreckDeath);
  Run(5);
  EXPECT_EQ(Stage(), 101);
}

TEST_F(StageTest, AChangeFinishesEvenIfTheBattleIsHiddenMeanwhile) {
  GameHost::StageChange(eStageChangeType::Clear);
  // The battle's node is switched off for one frame in the middle of the change, which must still
  // reach stage 2 and not stay stuck as changing.
  GameHost::Battle().Owner().SetActive(false);
  Step();
  GameHost::Battle().Owner().SetActive(true);
  EXPECT_TRUE(AwaitStage(2));
}

TEST_F(StageTest, OnlyLosingTheLastBeastStepsBackAndThatStageStillCountsAsReached) {
  GoToStage(57);
  Enlist(kHatchling, 0);
  Enlist(kMoth, 1);
  // One beast is still fighting, so the stage holds. Only when slot 1 is emptied as well does the
  // battle fall back to 56, with 57 kept as the highest stage.
  Roster().ExitTheBattle({0});
  Run(3);
  EXPECT_EQ(Stage(), 57);
  Roster().ExitTheBattle({1});
  ASSERT_TRUE(AwaitStage(56));
  EXPECT_EQ(UserProperty::MaxClearStage.Value(), 57);
  EXPECT_TRUE(GameHost::Battle().BeastsParent->Children().empty());
}

TEST_F(StageTest, AnEjectWithNoMatchingBeastDoesNothing) {
  // The slot is filled in the player's data only, without Enlist, so no beast stands on the field
  // for it. The eject must neither clear the slot nor pass for the loss of the last beast.
  UserProperty::BeastSlots.Set(2, std::make_shared<BeastData>(kHatchling, 77, false, 5.0f));
  Roster().ExitTheBattle({2});
  Run(3);
  EXPECT_TRUE(UserProperty::BeastSlots.Contains(2));
  EXPECT_FALSE(GameHost::IsStageChanging());
}

TEST_F(StageTest, ALatecomerJoinsBehindTheGroupAndEveryStageDealsTheLanesAnew) {
  Beast& first = Enlist(kHatchling, 0);
  EXPECT_TRUE(first.PlayStat.CurStageLaneIndex == 2 || first.PlayStat.CurStageLaneIndex == 3);
  first.SetCurrentState(ePawnState::Battle_Move);
  // With the first beast moved ahead to 30, the next one enters at 7 and not at its lane's usual
  // start.
  PlaceAt(first, 30);
  EXPECT_FLOAT_EQ(Enlist(kHatchling, 1).Position().x, 7);
  for (int slot = 2; slot < 5; ++slot) Enlist(kHatchling, slot);

  GoToStage(2);
  // A set drops duplicates, so a size of five means five beasts on five different lanes. Each must
  // also stand exactly on its lane's starting point.
  std::set<int> lanes;
  for (const Beast* beast : Roster().GenerateBeasts()) {
    lanes.insert(beast->PlayStat.CurStageLaneIndex);
    EXPECT_EQ(beast->Position(), GameHost::BattleLaneHandler()[beast->PlayStat.CurStageLaneIndex]);
  }
  EXPECT_EQ(lanes.size(), 5u);
}

TEST_F(StageTest, TheFinderPrefersTheRightmostThenTheEarliestAndSkipsWhatItShould) {
  Beast &a = Enlist(kHatchling, 0), &b = Enlist(kHatchling, 1), &flyer = Enlist(kMoth, 2);
  // Both ground beasts share one x, so the tie goes to the one enlisted first, while the flyer at
  // 12 is further right and wins when flyers count. An escaping beast is passed over by the
  // closest search, yet FindBeastsInRange still returns it, hence the size of 2 at the end.
  a.Owner().SetPosition({10, 42, 0});
  b.Owner().SetPosition({10, 42, 0});
  flyer.Owner().SetPosition({12, 48, 0});
  const BattleBeastFinder& finder = Roster().Finder();
  EXPECT_EQ(finder.FindClosestBeast(0, 20), &flyer);
  EXPECT_EQ(finder.FindClosestGroundBeast(10, 20), &a);
  EXPECT_EQ(finder.FindClosestBeast(10, 11), nullptr);
  EXPECT_TRUE(finder.ClosestBeastsInScreen().empty());
  a.SetCurrentState(ePawnState::Battle_Escape);
  EXPECT_EQ(finder.FindClosestGroundBeast(0, 20), &b);
  EXPECT_EQ(finder.FindBeastsInRange(0, 11).size(), 2u);
}

TEST_F(StageTest, TheCameraKeepsToTheBetterRequestAndTheLayersFollowAtTheirPace) {
  Run(0.1f);
  std::vector<std::pair<MapMultiScroll*, float>> starts;
  for (MapMultiScroll* layer : GameHost::BattleMapGenerator().MapMultiScrolls()) {
    starts.emplace_back(layer, layer->Owner().Position().x);
  }
  auto& director = CameraNode().Require<BattleCameraDirector>();
  // The first request aims at 10 and has to hold against the later ones aimed at 90, both at once
  // and a second into the move.
  director.ListenToBehaviorState(Request(eBehaviorState::ToMove_WreckDestroy, 10));
  director.ListenToBehaviorState(Request(eBehaviorState::ToMove_CloseMove, 90));
  director.ListenToBehaviorState(Request(eBehaviorState::ToZoomOut_Boss, 90));
  Run(1);
  director.ListenToBehaviorState(Request(eBehaviorState::ToMove_CloseMove, 90));
  ASSERT_TRUE(RunUntil([&] { return !director.IsMoving(); }));
  EXPECT_NEAR(CameraNode().Position().x, 10, 0.05);

  // Indexed by the layer's DistanceType, for a camera move of 10. A layer that moves 10 keeps up
  // with the camera and seems infinitely far, 0 is fixed to the ground, and -7.5 slides the other
  // way as foreground.
  const float moved[] = {-7.5f, 0, 6, 9.5f, 10};
  ASSERT_EQ(starts.size(), std::size(moved));
  for (const auto& [layer, start] : starts) {
    EXPECT_NEAR(layer->Owner().Position().x - start, moved[static_cast<int>(layer->DistanceType)], 0.05);
  }

  // The target lies left of the street's start, so the camera must stop near 0 and not follow to
  // -30.
  director.ListenToBehaviorState(Request(eBehaviorState::ToMove_Escape, -30));
  ASSERT_TRUE(RunUntil([&] { return !director.IsMoving(); }));
  EXPECT_GE(CameraNode().Position().x, 0);
  EXPECT_LT(CameraNode().Position().x, 2);
}

TEST_F(StageTest, TheCameraKeepsUpWithARushOnceItsStartHasHadItsTime) {
  for (const eSkillType type : {eSkillType::Rush, eSkillType::RushAttack}) {
    SCOPED_TRACE(EnumName(type));
    GoToStage(Stage() + 1);
    RemoveTroops();
    Beast& beast = Enlist(BeastWithSkill(type), 0, GameData::BeastSkillUseLevel);
    Anvil();
    // A chance of 1 makes the skill certain to start. An animator speed above 1 is then used as
    // the sign that the rush is under way.
    beast.Skill->Attribute.ActChance = 1;
    beast.PlayStat.IsStandBy = false;
    ASSERT_TRUE(RunUntil([&] { return beast.Animator->Speed > 1; }));

    const Camera& camera = *app().BattleCamera;
    int framesAhead = 0;
    while (beast.Animator->Speed > 1) {
      Step();
      // Counts the frames in which the beast has outrun the right edge of the picture. Up to 0.2
      // seconds in total is accepted, and by the end of the rush it must be back in view.
      if (beast.Position().x > camera.VisibleArea().Max.x) ++framesAhead;
    }
    EXPECT_LE(framesAhead * kFrame, 0.2f);
    EXPECT_LT(beast.Position().x, camera.VisibleArea().Max.x);
    Roster().ExitTheBattle({0});
  }
}

TEST_F(StageTest, TheZoomKeepsTheBottomEdgeAndAStageChangeUndoesIt) {
  const Camera& camera = *app().BattleCamera;
  // A copy of the area before the zoom, while the camera above is a live reference. The zoom may
  // change the height but not the bottom edge.
  const Rect usual = camera.VisibleArea();
  CameraNode().Require<BattleCameraZoomInOut>().ListenToBehaviorState({eBehaviorState::ToZoom_Attack});
  Run(2);
  EXPECT_NEAR(camera.HalfHeight, 13.25, 0.05);
  EXPECT_NEAR(camera.VisibleArea().Min.y, usual.Min.y, 0.001);
  GoToStage(2);
  EXPECT_EQ(camera.VisibleArea(), usual);
}

TEST_F(StageTest, TheMapStaysWithItsBrokenBlocksUntilTheRegionChangesWhileTheDayTurns) {
  // The handle turns false once its block is destroyed, which is how the test tells a kept map
  // from a rebuilt one. Stage 2 keeps the block with its broken picture, and stage 4 belongs to
  // another map and removes it.
  const Ref<MapBlockTown> block = GameHost::Battle().MapParent->GetInChildren<MapBlockTown>();
  const Sprite whole = block->SelfRenderer->Picture;
  PlaceAt(Enlist(kHatchling), block->Owner().Position().x);
  Run(0.1f);
  EXPECT_EQ(block->SelfRenderer->Picture, whole);
  Run(0.3f);
  EXPECT_NE(block->SelfRenderer->Picture, whole);

  const TimeColorChanger& day = *GameHost::Battle().TimeColorChanger;
  GoToStage(2);
  ASSERT_TRUE(block);
  EXPECT_NE(block->SelfRenderer->Picture, whole);
  EXPECT_EQ(day.CurrDayTime, TimeColorChanger::eDayTime::Dusk);
  GoToStage(4);
  EXPECT_FALSE(block);
  EXPECT_EQ(Ambient::Light, day.ColorSet[0].AmbientColor);
}

TEST_F(StageTest, ATimeAttackSurvivesARestartAndASetbackAndEndsInMinutes) {
  ASSERT_TRUE(Clock().IsRecording());
  GoToStage(199);
  UserProperty::TimeAttackElapsedTime = 600;
  UserProperty::SaveData(true);
  // Entering the world again must pick the run up from the saved 600 seconds, and falling back to
  // 198 must not end it, since that is still within stages 1 to 200.
  EnterWorld();
  ASSERT_TRUE(Clock().IsRecording());
  Report(eBattleStageState::CheatClearFail, 198);
  EXPECT_NEAR(UserProperty::TimeAttackElapsedTime, 605, 5);

  UserProperty::CurrentStage.SetValue(200);
  // Read before the clear, because the clear ends the run whose time the message shows.
  const float minutes = UserProperty::TimeAttackElapsedTime / 60;
  GameHost::StageChanger().CheckStageChange(eBattleStageState::ForceClear);
  EXPECT_FALSE(Clock().IsRecording());
  EXPECT_EQ(app().UI->Splash->ShownTexts().back(), Format("Stages 1 to 200 cleared in {0:0.00} min!", minutes));
  ASSERT_TRUE(AwaitStage(201));
  EXPECT_EQ(Clock().ActiveMaxStage(), 400);

  // Stage 200 lies below the new run's range of 201 to 400, so this setback does end the run, and
  // the elapsed time becomes -1.
  Report(eBattleStageState::CheatClearFail, 200);
  EXPECT_FALSE(Clock().IsRecording());
  EXPECT_EQ(UserProperty::TimeAttackElapsedTime, -1);
}

TEST_F(StageTest, ARunThatResumesAtLoadIsAnnouncedOnceTheWorldShows) {
  UserProperty::TimeAttackElapsedTime = 600;
  UserProperty::SaveData(true);
  EnterWorld();
  Run(0.1f);
  const std::vector<std::string> shown = app().UI->Splash->ShownTexts();
  EXPECT_NE(std::ranges::find(shown, "Time attack started: stages 1 to 200!"), shown.end());
}

// The toast would cover the amount of the gold earned while away, whose popup opens with the world.
TEST_F(StageTest, ARunThatResumesBehindTheGoldEarnedAwayIsAnnouncedOnceItsPopupCloses) {
  UserProperty::TimeAttackElapsedTime = 600;
  UserProperty::SaveData(true);
  // The clock moves after the save, so the next load sees 65 minutes of absence and opens the gold
  // popup.
  Time::SimulateUtc(Time::UtcNow() + TimeSpan::FromMinutes(65));
  EnterWorld();
  const auto isAnnounced = [] {
    return std::ranges::count(app().UI->Splash->ShownTexts(), "Time attack started: stages 1 to 200!") == 1;
  };
  Run(1);
  ASSERT_TRUE(app().UI->ShownPopup() && app().UI->ShownPopup()->ShowGold);
  EXPECT_FALSE(isAnnounced());
  Tap("Popup/Right");
  Run(0.3f);
  EXPECT_TRUE(isAnnounced());
}

TEST_F(StageTest, TheSelectorShowsFromStage600AndAsksBeforeItCancelsARun) {
  GoToStage(550);
  EXPECT_FALSE(IsVisible("StageSelector/Backward/Jump"));
  UserProperty::MaxClearStage.SetValue(600);
  // Going to the stage again lets the selector take up the new highest stage. Forward stays
  // hidden, since its target would be 601.
  GoToStage(550);
  EXPECT_FALSE(IsVisible("StageSelector/Forward/Jump"));
  ASSERT_TRUE(Clock().IsRecording());

  Tap("StageSelector/Backward/Jump");
  Run(1);
  // Back closes the question without an answer, which must leave both the stage and the run alone.
  PressBack();
  Run(1);
  EXPECT_EQ(Stage(), 550);
  Tap("StageSelector/Backward/Jump");
  Tap("Popup/Right");
  UserProperty::ClearAllStage = 1;
  ASSERT_TRUE(AwaitStage(501));
  EXPECT_FALSE(Clock().IsRecording());

  Tap("StageSelector/Forward/Jump");
  ASSERT_TRUE(AwaitStage(601));
  EXPECT_EQ(Clock().ActiveMinStage(), 601);
}

TEST_F(StageTest, AJumpAskedWhileTheStageChangesIsIgnoredAndKeepsTheRun) {
  UserProperty::MaxClearStage.SetValue(600);
  GoToStage(550);
  ASSERT_TRUE(Clock().IsRecording());

  // The question is opened first and answered only after a change has begun, so the answer comes
  // too late. Further down the order is reversed, and then the question does not even open.
  Tap("StageSelector/Backward/Jump");
  GameHost::StageChanger().CheckStageChange(eBattleStageState::ForceClear);
  ASSERT_TRUE(GameHost::IsStageChanging());
  Tap("Popup/Right");
  ASSERT_TRUE(AwaitStage(551));
  EXPECT_TRUE(Clock().IsRecording());

  GameHost::StageChanger().CheckStageChange(eBattleStageState::ForceClear);
  Tap("StageSelector/Backward/Jump");
  EXPECT_FALSE(IsVisible("Popup/Right"));
  ASSERT_TRUE(AwaitStage(552));
  EXPECT_TRUE(Clock().IsRecording());
}

// The clock writes its text only when the whole second changes, so a stale second would stay on screen.
TEST_F(StageTest, TheTimeAttackClockFollowsTheRunSecondBySecond) {
  ASSERT_TRUE(Clock().IsRecording());
  const Label& clock = *Clock().TimeAttackElapsedTime;
  std::vector<std::string> shown;
  // The first and last readings are 1.4 seconds apart, so at least one whole second passes between
  // them wherever the run started.
  for (int i = 0; i < 3; ++i) {
    Run(0.7f);
    EXPECT_EQ(clock.Text, UITimeAttack::ClockText(UserProperty::TimeAttackElapsedTime));
    shown.push_back(clock.Text);
  }
  EXPECT_NE(shown.front(), shown.back());
}

TEST(TimeAttackClockTest, GrowsHoursAndDays) {
  // Fractions are cut off, not rounded up to the full hour. 90000 seconds are 25 hours, shown as
  // one day and one hour.
  EXPECT_EQ(UITimeAttack::ClockText(3599.9f), "59:59");
  EXPECT_EQ(UITimeAttack::ClockText(3600), "01:00:00");
  EXPECT_EQ(UITimeAttack::ClockText(90000), "1.01:00:00");
}

}  // namespace
}  // namespace skarn
