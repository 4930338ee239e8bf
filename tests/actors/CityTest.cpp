/*
 * Checks what a stage puts on the street and how wrecks, troops and props behave there. Some tests
 * go to a stage picked for its contents and read the generators' lists, while the shooting tests
 * post a single troop and fire it by hand at an enlisted beast. Where the code draws at random,
 * the test repeats the draw and collects the results instead of expecting one outcome.
 */
#include <set>

#include "actors/StreetTest.h"
#include "actors/props/BattleProbGenerator.h"
#include "actors/spawning/SpawnTemplate.h"
#include "actors/troops/BattleTroopGenerator.h"
#include "app/effects/DeactiveFXPool.h"
#include "battle/roster/BattleLaneHandler.h"
#include "data/GameData.h"
#include "data/IDFinder.h"
#include "data/UserProperty.h"
#include "projectiles/ProjectilePool.h"

namespace skarn {

namespace {

using enum ePawnState;

class CityTest : public StreetTest {
 protected:
  static BattleWreckGenerator& Wrecks() { return GameHost::BattleWreckGenerator(); }
  static BattleTroopGenerator& Troops() { return GameHost::BattleTroopGenerator(); }

  // A lone troop at x 30 that fires only when told to.
  static Troop& Post(eTroopRole role, eTroopFire fire) {
    // Takes the first kind in the table that has both the role and the fire type, so tests must
    // not count on a particular id.
    for (const auto& [id, kind] : GameData::Instance().TroopDBDic) {
      if (kind.Role != role || kind.FireType != fire) continue;
      Troop& troop = Troops().CreateUnplacedTroop(id, 2);
      troop.Owner().SetPosition({30, GameHost::BattleLaneHandler()[2].y, 0});
      troop.Owner().SetLocalScale(10);
      troop.Attr.AttackDelay = 1e9f;
      // Weak shots, so that repeated volleys wound the beast without finishing it.
      troop.Stat.Power = 0.01f;
      return troop;
    }
    // Fail must not return, because no troop is left to hand back.
    Fail("no such troop");
  }
};

TEST_F(CityTest, BollardsStandBeforeTheBuildingByTheStagesPlaceInItsPeriod) {
  // The state of the world before any stage change: one building and no troops.
  EXPECT_EQ(Wrecks().WreckCount(), 1);
  EXPECT_TRUE(Troops().GenerateTroops.empty());
  // The first entry names the pair type and the braced ones take it over. Stage 15 with 2 bollards
  // means 3 wrecks: indices 0 and 1 are bollards, 2 is the building and 3 is empty.
  for (const auto& [stage, bollards] : {std::pair(11, 1), {12, 0}, {15, 2}, {19, 3}, {20, 3}}) {
    GoToStage(stage);
    ASSERT_EQ(Wrecks().WreckCount(), bollards + 1) << stage;
    for (int zone = 0; zone <= bollards; ++zone) {
      EXPECT_EQ(Wrecks()[zone]->IsBollard(), zone < bollards);
      if (zone > 0) {
        EXPECT_GT(Wrecks()[zone]->Position().x, Wrecks()[zone - 1]->Position().x);
      }
    }
    // An index past the last wreck yields an empty result, not a failure.
    EXPECT_FALSE(Wrecks()[bollards + 1]);
  }
}

TEST_F(CityTest, AWreckFallsOnceTakesItsTroopsAlongAndStaysTheTargetUntilItIsDown) {
  GoToStage(15);
  Wreck& wreck = *Wrecks()[0];
  const float x = wreck.Position().x;
  ASSERT_FALSE(Troops().FindTroopsInRange(x - 10, x + 10).empty());
  int changes = 0;
  wreck.OnChangeState().Subscribe([&](ePawnState) { ++changes; });

  // Of 10 HP, the hit of 9 leaves 1 and changes nothing. The next hit starts the fall, and the one
  // after it must not start another.
  wreck.Stat.HP = 10;
  wreck.ReceiveDamage(9);
  EXPECT_EQ(changes, 0);
  wreck.ReceiveDamage(1);
  wreck.ReceiveDamage(1);
  // The two runs bracket the end of the fall, which comes between 1.9 and 2.1 after the fatal hit.
  // Until then the wreck is still found as a target.
  Run(1.9f);
  EXPECT_EQ(wreck.CurrentState(), Battle_Destroying);
  EXPECT_EQ(Wrecks().FindMostLeftSideLiveWreck(), &wreck);
  EXPECT_EQ(Wrecks().FindWreckInRange(x, x), &wreck);
  Run(0.2f);
  // One change into the destroying state and one out of it.
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(wreck.DebrisObj->IsActive());
  EXPECT_EQ(Wrecks().FindMostLeftSideLiveWreck(), Wrecks()[1]);
  EXPECT_FALSE(Wrecks().FindWreckInRange(x, x));

  Run(5);
  EXPECT_TRUE(Troops().FindTroopsInRange(x - 10, x + 10).empty());
  // Troops a little further left are still there, so the wreck took only those close to it.
  EXPECT_FALSE(Troops().FindTroopsInRange(x - 30, x - 11).empty());
}

TEST_F(CityTest, TroopsShareTheStagesBudgetAndFlyFromStage120) {
  for (const int stage : {119, 120, 799, 1399, 1999}) {
    GoToStage(stage);
    float totalDPS = 0;
    int raised = 0, flying = 0;
    for (const Ref<Troop>& troop : Troops().GenerateTroops) {
      const auto shots = static_cast<float>(troop->Attr.OneTimeAttackCount);
      // A volley lasts the attack delay plus 0.1 for each shot after the first. Three shots of
      // power 4 with a delay of 2 give 12 / 2.2, about 5.45.
      totalDPS += troop->Stat.Power * shots / (troop->Attr.AttackDelay + (shots - 1) * 0.1f);
      flying += !troop->IsGroundRole();
      // Counts a troop as raised when it stands more than 10 above the height of its own lane.
      raised += troop->Position().y - GameHost::BattleLaneHandler()[troop->AttachedLane].y > 10;
    }
    // Compared as a ratio, so that the same tolerance holds for small and large budgets.
    EXPECT_NEAR(totalDPS / GameData::GetRelevantTroopTotalDPS(stage), 1, 0.001) << stage;
    EXPECT_EQ(flying > 0, stage >= 120);
    EXPECT_EQ(raised > 0, stage >= 120);
  }
}

TEST_F(CityTest, ALayoutHandsOutItsFirstUnitsInRandomOrder) {
  // Unit k stands at x k, and the lanes are filled in turn, so lane order is the order of k.
  const auto layout = [](int units) -> SpawnTemplate& {
    auto& spawnTemplate = Node::Create("Layout").Add<SpawnTemplate>();
    constexpr int kLanes = 5;
    for (int lane = 0; lane < kLanes; ++lane) {
      spawnTemplate.UnitOwnerLanes.emplace_back(&Node::Create("Lane", &spawnTemplate.Owner()));
    }
    // Rounded up so that k / perLane stays below the lane count: 30 units make 6 a lane, and unit
    // 29 lands in lane 4. With 4 units each gets its own lane and the fifth lane stays empty.
    const int perLane = (units + kLanes - 1) / kLanes;
    for (int k = 0; k < units; ++k) {
      Node& unit = Node::Create("Unit", spawnTemplate.UnitOwnerLanes[k / perLane]);
      unit.SetLocalPosition({static_cast<float>(k), 0, 0});
      unit.Add<SpawnUnit>();
    }
    // Called last, when the lanes and units are already in place.
    spawnTemplate.Initialize();
    return spawnTemplate;
  };
  struct Case {
    eSpawnArea Where;
    int Units;
    std::set<int> Counts;
  };
  // Stage 10 asks for 24 troops in front and 6 behind; a prop layout gives from half its units to one short.
  for (const auto& [where, units, counts] :
       {Case{eSpawnArea::Prob, 4, {2, 3}}, Case{eSpawnArea::Prob, 1, {0}}, Case{eSpawnArea::FrontTroop, 30, {23, 24}},
        Case{eSpawnArea::BehindTroop, 30, {6}}}) {
    const SpawnTemplate& spawnTemplate = layout(units);
    std::set<int> seenCounts;
    bool isEverShuffled = false;
    // The set of counts must match exactly, so there have to be enough draws for every possible
    // count to turn up.
    for (int draw = 0; draw < 200; ++draw) {
      std::vector<int> placed;
      for (const SpawnUnit* unit : spawnTemplate.CreateRandomOrderSpawnUnits(10, where)) {
        placed.push_back(static_cast<int>(unit->OffsetX()));
      }
      seenCounts.insert(static_cast<int>(placed.size()));
      // Has to be looked at before the sort below, which wipes out the drawn order.
      isEverShuffled = isEverShuffled || !std::ranges::is_sorted(placed);
      std::ranges::sort(placed);
      // Sorted, the offsets must read 0, 1, 2 and so on: the first units of the layout, with no
      // gap and no unit twice.
      for (int k = 0; k < std::ssize(placed); ++k) ASSERT_EQ(placed[k], k);
    }
    EXPECT_EQ(seenCounts, counts) << units;
    // A shuffle can show only where two or more units are placed. The set is sorted, so its last
    // element is the largest count.
    EXPECT_EQ(isEverShuffled, *counts.rbegin() > 1) << units;
  }
}

TEST_F(CityTest, AStepBurstsWhatLiesUnderfootAndTheStageChangeClearsItAway) {
  GoToStage(19);
  Beast& beast = Enlist(1000010);
  // Held as Refs because the stage change destroys both, and the last check needs them to turn
  // empty.
  const Ref<Troop> troop = Troops().GenerateTroops.at(0);
  const Ref<Prob> prob = GameHost::BattleProbGenerator().GenerateProbs.at(0);
  beast.OnStepLand(troop->Position().x + 3);
  beast.OnStepLand(prob->Position().x);
  Run(0.3f);
  EXPECT_TRUE(troop->IsDead() && troop->IsRequestReward && troop->DebrisObj->IsActive());
  EXPECT_TRUE(prob->IsDestroyed && prob->DebrisObj->IsActive() && !prob->PivotObj->IsActive());
  GoToStage(20);
  EXPECT_FALSE(troop || prob);
}

TEST_F(CityTest, ShotsAndMissilesWoundABeastInRange) {
  Beast& beast = Enlist(1000010);
  PlaceAt(beast, 16);
  for (const auto fire : {eTroopFire::Normal, eTroopFire::Missile}) {
    Troop& troop = Post(eTroopRole::Ground, fire);
    const float before = beast.Stat->Stamina();
    for (int volley = 0; volley < 10; ++volley) {
      troop.AttemptAttack();
      Run(1);
    }
    // Gives missiles still in flight time to land and return to their pool, which must end up with
    // none lent out.
    Run(5);
    EXPECT_LT(beast.Stat->Stamina(), before);
    EXPECT_NEAR(troop.Position().x, 30, 0.001);
    EXPECT_EQ(GameHost::Troop_MissileProjectilePool().ActiveCount(), 0);
  }
}

TEST_F(CityTest, AShotAtABeastThatHasJustLeftEndsNearTheMuzzle) {
  Beast& beast = Enlist(1000010);
  Troop& troop = Post(eTroopRole::Ground, eTroopFire::Normal);
  for (int volley = 0; volley < 5; ++volley) {
    PlaceAt(beast, 16);
    troop.AttemptAttack();
    // Moves the beast away after the shot is fired but before the next step, so the shot loses its
    // target in flight.
    PlaceAt(beast, -20);
    const Node& locus = GameHost::TroopFireLocusFXPool().Owner().GetAllInChildren<FXDeactiveSelf>().at(0)->Owner();
    Step(2);
    const float flown = Distance(locus.Position(), troop.Attr.FireSpawnPos());
    EXPECT_GT(flown, 5);
    // The beast now stands 50 from the troop, so a flight under 17 shows that the shot did not
    // follow it.
    EXPECT_LT(flown, 17);
    Run(3);
  }
}

TEST_F(CityTest, AFlyingTroopTurnsToABeastBehindItButPrefersTheLeft) {
  Troop& troop = Post(eTroopRole::Fly, eTroopFire::Normal);
  PlaceAt(Enlist(1000010), 40);
  troop.UpdateFlyTypeDirection();
  // The sign of the x scale gives the facing: Post sets 10, and -10 means turned to the right,
  // towards the beast at 40.
  EXPECT_EQ(troop.Owner().LocalScale().x, -10);
  // The beast at 40 stays where it is, so the troop has one on either side and must choose.
  PlaceAt(Enlist(1000020, 1), 20);
  troop.UpdateFlyTypeDirection();
  EXPECT_EQ(troop.Owner().LocalScale().x, 10);
}

}  // namespace

}  // namespace skarn
