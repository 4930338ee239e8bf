/*
 * Fights bosses in the running world and checks that each one hits back, falls and hands over to
 * the next stage. The fixture clears the street down to the boss, makes that boss nearly
 * indestructible and keeps one beast in a member, which the tests then heal, idle or move. Effects
 * that take time are awaited with RunUntil, so a check placed before such a wait fixes the
 * starting point that gives the wait its meaning.
 */
#include "actors/StreetTest.h"
#include "actors/bosses/BattleBossGenerator.h"
#include "actors/bosses/BossGeneral.h"
#include "actors/bosses/BossUnderConstructB.h"
#include "actors/troops/Troop.h"
#include "app/effects/DeactiveFXPool.h"
#include "app/sound/SoundSystem.h"
#include "battle/SubScene_Battle.h"
#include "battle/hud/UIBossScreenWarning.h"
#include "battle/stage/StageChangeInfo.h"
#include "data/UserProperty.h"

namespace skarn {
namespace {

class BossTest : public StreetTest {
 protected:
  // Clears the street up to the boss, and sends one hardy beast against it that cannot win.
  Boss& MeetBossOf(int stage) {
    GoToStage(stage);
    RemoveTroops();
    Boss& boss = *GameHost::BattleBossGenerator().CurStageBoss();
    // The wrecks take a while to fall and count as live until they are down, hence the wait that
    // follows. Anvil picks the leftmost live wreck, so calling it sooner could toughen a falling
    // wreck instead of the boss.
    for (const Ref<Wreck>& wreck : GameHost::BattleWreckGenerator().GenerateWrecks) {
      if (wreck != &boss) wreck->ReceiveDamage(wreck->Stat.HP);
    }
    RunUntil([&] { return GameHost::BattleWreckGenerator().FindMostLeftSideLiveWreck() == &boss; });
    Anvil();
    beast = &Enlist(1000350);
    beast->PlayStat.IsStandBy = false;
    beast->SetEnterMoveState();
    PlaceAt(*beast, boss.Position().x - 15);
    return boss;
  }
  bool IsBeastHurt() const { return beast->Stat->Stamina() < beast->Stat->MaxStamina(); }
  // Reads the HP at the moment of the call, because Anvil has raised it to 1e30 and no ordinary
  // damage figure would be enough.
  static void Kill(Boss& boss) { boss.ReceiveDamage(boss.Stat.HP); }
  static bool IsIn(const Boss& boss, ePawnState state) { return boss.CurrentState() == state; }
  bool ReachesStage(int stage) {
    // Both conditions are needed, since the number alone does not say that the change has
    // finished.
    return RunUntil([=] { return UserProperty::CurrentStage.Value() == stage && !GameHost::IsStageChanging(); }, 40);
  }

  // Empty until a test meets a boss or enlists a beast itself.
  Ref<Beast> beast;
};

class EveryBoss : public BossTest, public testing::WithParamInterface<int> {};

TEST_P(EveryBoss, FightsBackFallsAndEndsItsStage) {
  const int stage = GetParam();
  if (stage == 2000) UserProperty::ClearAllStage = 1;
  Boss& boss = MeetBossOf(stage);
  // An unhurt beast at this point is what makes the next wait proof of a hit by the boss.
  ASSERT_FALSE(IsBeastHurt());
  EXPECT_TRUE(RunUntil([&] { return IsBeastHurt(); }));
  if (stage != 200) {
    EXPECT_TRUE(RunUntil([&] { return IsIn(boss, ePawnState::Battle_AfterAttack); })) << "stuck in its attack";
    // Full stamina again, or the wound from the first attack would satisfy the second wait at
    // once.
    beast->Stat->SetStamina(beast->Stat->MaxStamina());
    EXPECT_TRUE(RunUntil([&] { return IsBeastHurt(); })) << "it attacks only once";
  }

  Kill(boss);
  // Stage 2000 wraps round to the first: 2000 % 2000 + 1 is 1, while 100 gives 101.
  ASSERT_TRUE(ReachesStage(stage % 2000 + 1));
  EXPECT_FALSE(GameHost::BattleBossGenerator().CurStageBoss());
  for (const BossClear& record : UserProperty::BossClearInfos) {
    // Only stages divisible by 200 have their record checked, so 100 or 300 pass through this loop
    // untested.
    if (record.Stage == stage && stage % 200 == 0) {
      EXPECT_TRUE(record.IsClear);
    }
  }
}

// The end of Range is excluded, so 2001 is what lets stage 2000 in.
INSTANTIATE_TEST_SUITE_P(Stages, EveryBoss, testing::Range(100, 2001, 100), testing::PrintToStringParamName());

TEST_F(BossTest, LeavingDuringTheFireworksBringsTheMusicBack) {
  Kill(MeetBossOf(400));
  beast->SetCurrentState(ePawnState::Battle_ForceIdle);
  const auto isMusicOn = [] { return app().Sound->Bgm.IsPlaying(); };
  ASSERT_TRUE(isMusicOn());
  ASSERT_TRUE(RunUntil([&] { return !isMusicOn(); }));
  // Leaves while the music is silent; the new stage has to start it again.
  GameHost::StageChange(eStageChangeType::ClearFail);
  EXPECT_TRUE(RunUntil(isMusicOn));
}

TEST_F(BossTest, TheEndingsStageChangeMarksTheLastBossBeaten) {
  GoToStage(2000);
  // Nobody kills the boss here, so the record can only come from the Ending change itself.
  GameHost::StageChange(eStageChangeType::Ending);
  ASSERT_TRUE(ReachesStage(1));
  EXPECT_TRUE(UserProperty::BossClearInfos.back().IsClear);
}

TEST_F(BossTest, TheBuildingSitesEscortStopsWhenItBursts) {
  auto& site = dynamic_cast<BossUnderConstructB&>(MeetBossOf(200));
  // A copy of the list, so that the escort can still be examined after the site is gone.
  const std::vector<Ref<Troop>> escort = site.BossSubTroops;
  ASSERT_GE(escort.size(), 4u);
  Kill(site);
  for (const Ref<Troop>& troop : escort) EXPECT_FALSE(troop->IsActiveAndEnabled());
  ASSERT_TRUE(RunUntil([&] { return site.IsDead(); }));
  // The troops are switched off at the kill but destroyed later; their Refs turn empty only then.
  Step();
  for (const Ref<Troop>& troop : escort) EXPECT_FALSE(troop);
}

TEST_F(BossTest, TheGeneralKeepsFallingWhenItsLastShotComesLate) {
  auto& general = dynamic_cast<BossGeneral&>(MeetBossOf(1000));
  ASSERT_TRUE(RunUntil([&] { return IsIn(general, ePawnState::Battle_Attack); }));
  Kill(general);
  // Stands for a shot that was already under way when the general was beaten. It must not pull him
  // out of the destroying state.
  general.OnMissileLauncher();
  EXPECT_TRUE(IsIn(general, ePawnState::Battle_Destroying));
  EXPECT_TRUE(RunUntil([&] { return general.IsDead(); }));
}

TEST_F(BossTest, ATowersShotAtATargetThatHasLeftGoesAstrayNearby) {
  const float towerX = MeetBossOf(100).Position().x;
  beast->SetCurrentState(ePawnState::Battle_ForceIdle);
  std::vector<float> trailXs;
  // In range on two frames of three, so that many a shot finds it gone a frame later.
  for (int frame = 0; frame < 1800; ++frame) {
    PlaceAt(*beast, towerX - (frame % 3 == 0 ? 100 : 15));
    // Healed on every frame so that the beast lasts through all 1800.
    beast->Stat->SetStamina(beast->Stat->MaxStamina());
    Step();
    for (const Node* trail : GameHost::TroopFireLocusFXPool().Owner().Children()) {
      if (trail->ActiveSelf()) trailXs.push_back(trail->Position().x);
    }
  }
  ASSERT_FALSE(trailXs.empty());
  // A trail that followed the beast to its far place, 100 to the left, would cross this bound; one
  // that ends near the close place at 15 does not.
  EXPECT_GT(std::ranges::min(trailXs), towerX - 40);
}

TEST_F(BossTest, OnlyAMainBossNotYetBeatenIsAnnounced) {
  const auto isAnnounced = [&](int stage) {
    GoToStage(stage);
    if (!beast) beast = &Enlist(1000350);
    PlaceAt(*beast, GameHost::BattleBossGenerator().CurStageBoss()->Position().x - 70);
    const Node& overlay = GameHost::Battle().BossScreenWarning->Owner();
    // The answer is stored before the overlay is awaited to close, so that one call's warning
    // cannot be taken for the next one's.
    const bool isShown = RunUntil([&] { return overlay.ActiveSelf(); }, 1);
    EXPECT_TRUE(RunUntil([&] { return !overlay.ActiveSelf(); }));
    return isShown;
  };
  EXPECT_FALSE(isAnnounced(100));
  EXPECT_TRUE(isAnnounced(200));
  // Going to 201 sets the stage to 200 and clears it, which is how boss 200 comes to count as
  // beaten without a fight.
  GoToStage(201);
  EXPECT_FALSE(isAnnounced(200));
}

}  // namespace
}  // namespace skarn
