/*
 * Checks shots from firing to their return: the movers that fly them, the judges that decide on a
 * hit, the performs that carry it out, and the pool and descriptors they come from. Most tests
 * build a shot by hand on a node, with ScriptedJudge and CountingPerform in place of the real
 * judge and perform, so that one part is tried at a time. A ProjectileAttr carries the aim, the
 * limits and the finish event of a single shot. The first test instead lets real beasts fire at a
 * real wreck.
 */
#include "actors/StreetTest.h"
#include "actors/troops/BattleTroopGenerator.h"
#include "actors/troops/Troop.h"
#include "app/App.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "battle/roster/BattleLaneHandler.h"
#include "data/GameData.h"
#include "engine/input/Collider.h"
#include "engine/scene/Fields.h"
#include "lobby/lanes/SlotMessages.h"
#include "projectiles/ProjectilePlayerElements.h"
#include "projectiles/ProjectilePool.h"
#include "projectiles/ProjectileResFactory.h"
#include "projectiles/flight/ProjectileJudge.h"
#include "projectiles/hits/ProjectilePerform.h"

namespace skarn {

namespace {

struct ScriptedJudge : ProjectileJudge {
  // With no function set the hit test fails, so a mover sees no hit unless a test asks for one.
  bool ExecuteJudge(const ProjectileAttr& attr) override { return Passes && Passes(attr); }
  std::function<bool(const ProjectileAttr&)> Passes;
};

// Never finishes the act, so that a test can tell who did.
struct CountingPerform : ProjectilePerform {
  Routine ExecutePerform(const ProjectileRes*, ProjectileAttrPtr) override {
    ++Hits;
    co_return;
  }
  Routine ExtraExecutePerform(const ProjectileRes*, ProjectileAttrPtr) override {
    ++GroundHits;
    co_return;
  }
  int Hits = 0, GroundHits = 0;
};

class ProjectileTest : public StreetTest {
 protected:
  static ProjectilePlayer& MakeShot(const std::string& mover, Vec3 position) {
    Node& node = Node::Create("Shot");
    node.SetPosition(position);
    // Movers are looked up by name, so a test can go through them as rows of a table.
    node.Add(FindComponentFactory("ProjectileMove_" + mover));
    node.Add<ScriptedJudge>();
    node.Add<CountingPerform>();
    return node.Add<ProjectilePlayer>();
  }

  static ProjectileAttrPtr Aimed(Vec3 target, Vec2 direction, float force) {
    auto attr = std::make_shared<ProjectileAttr>();
    attr->TargetPosition = target;
    attr->FireDir = direction;
    attr->Force = force;
    return attr;
  }

  // Movers and performs are handed the descriptor for as long as a shot flies, so it belongs to
  // the fixture and not to a local scope.
  ProjectileRes plainRes;
};

TEST_F(ProjectileTest, EveryBeastsBlowsLandFromTheEdgeOfItsReachAndItsShotsComeBack) {
  Enlist(1000010, 1);  // stands by, so that the stage is not lost whenever the other leaves
  Wreck& wreck = Anvil();
  RemoveTroops();
  for (const int id : GameData::Instance().BeastKeyIDList) {
    Beast& beast = Enlist(id);
    PlaceInReach(beast);
    for (int blow = 0; blow < 2; ++blow) {
      // A thousand blows' worth of health keeps the wreck standing, and refilling it before each
      // blow lets any damage show as HP below MaxHP.
      wreck.Stat.HP = wreck.Stat.MaxHP = beast.GetAttackPower() * 1000;
      beast.SetCurrentState(ePawnState::Battle_Attack);
      ASSERT_TRUE(RunUntil([&] { return beast.CurrentState() == ePawnState::Battle_AfterAttack; }, 3)) << id;
      // Held idle, the beast cannot start another attack, so the damage and the shots waited for
      // below belong to this blow.
      beast.SetCurrentState(ePawnState::Battle_ForceIdle);
      EXPECT_TRUE(RunUntil([&] { return wreck.Stat.HP < wreck.Stat.MaxHP; }, 5)) << id << ", blow " << blow;
      EXPECT_TRUE(RunUntil([&] { return beast.ProjectilePool->ActiveCount() == 0; }, 8)) << id;
    }
    // Frees the tested beast's place for the next one, while the beast enlisted first stays in the
    // battle.
    GameHost::BattleBeastGenerator().ExitTheBattle({0});
    Run(2);
  }
}

TEST_F(ProjectileTest, AMoverFinishesTheActOnlyWhenNothingElseWill) {
  struct Case {
    const char* Mover;
    // The count is used up by the questions themselves: with 2, StepMove hits twice and then finds
    // nothing more, and with 9 it stops at the 4 of AffectCount.
    int Passes;  // how often the hit test does, from the first time it is asked
    int Hits, GroundHits;
    bool Finishes;
  };
  // Once a hit has been performed, finishing is the perform's task, and CountingPerform leaves it
  // undone, so those rows expect no finish. A ground hit counts as performed too, hence false for
  // HomingAndGroundHit and UpDown even with no pass. StraightLine does not finish by itself in the
  // time given.
  const Case cases[] = {{"NoMove", 0, 0, 0, true},
                        {"NoMove", 1, 1, 0, false},
                        {"StepMove", 0, 0, 0, true},
                        {"StepMove", 2, 2, 0, false},
                        {"StepMove", 9, 4, 0, false},
                        {"StraightLine", 0, 0, 0, false},
                        {"StraightLineAndRotation", 9, 1, 0, false},
                        {"XCoord", 0, 0, 0, true},
                        {"XCoord", 9, 1, 0, false},
                        {"RightSideMoveWithTroopJudge", 0, 0, 0, true},
                        {"Parabolic", 0, 0, 0, true},
                        {"Parabolic", 9, 1, 0, false},
                        {"Homing", 0, 0, 0, true},
                        {"Homing", 9, 1, 0, false},
                        {"HomingAndGroundHit", 0, 0, 1, false},
                        {"HomingAndGroundHit", 9, 1, 1, false},
                        {"UpDown", 0, 0, 1, false},
                        {"UpDown", 9, 1, 0, false}};
  PlaceAt(Enlist(1000010), 0);
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.Mover << " passing " << row.Passes);
    ProjectilePlayer& shot = MakeShot(row.Mover, {10, 50, 0});
    int passes = row.Passes;
    shot.Owner().Require<ScriptedJudge>().Passes = [&](const ProjectileAttr&) { return passes-- > 0; };
    const ProjectileAttrPtr attr = Aimed({30, 42, 0}, {1, 0}, 20);
    attr->AffectCount = 4;
    // Four hits 0.3 seconds apart are over well within the five seconds run below.
    attr->AffectPeriod = 0.3f;
    bool finished = false;
    attr->OnActFinish.Add([&] { finished = true; });
    shot.Initialize(plainRes, attr);
    shot.Play();
    Run(5);
    EXPECT_EQ(shot.Owner().Require<CountingPerform>().Hits, row.Hits);
    EXPECT_EQ(shot.Owner().Require<CountingPerform>().GroundHits, row.GroundHits);
    EXPECT_EQ(finished, row.Finishes);
    // The judge and the finish handler refer to locals of this row, so the shot is switched off
    // before they go out of scope.
    shot.Owner().SetActive(false);
  }
}

// Each hit test at the edges of what it looks at. Points are taken from the leftmost wreck w and a beast's body b.
TEST_F(ProjectileTest, AHitTestPassesUpToTheEdgeOfItsReachAndNoFurther) {
  RemoveTroops();
  const Vec3 wreck = Anvil().Position();
  Beast& beast = Enlist(1000010);
  // Keeps the beast's body well away from the wreck, so the rows for one do not touch the other.
  PlaceAt(beast, wreck.x - 40);
  const Rect body = beast.Coll2D()->Bounds();
  const float streetY = GameHost::BattleLaneHandler()[2].y, midBody = body.Center().y;
  struct Case {
    const char* Judge;
    Vec3 Shot, Target;
    float Range;
    bool Passes;
  };
  // TargetPosition needs a distance below 1.5. TargetPositionX passes once x has reached the
  // target's, whatever y is, and TargetPositionY once y has come down to it. With a range of 4, a
  // ground test at w - 1.9 looks at [w - 5.9, w + 0.1], which holds w; at w - 2.1 the interval
  // ends at w - 0.1 and misses. WreckOrGround stands 20 away from the wreck, so there the street
  // alone decides. The edges of the beast's body do not count as inside.
  const Case cases[] = {
      {"TargetPosition", {1.49f, 0, 0}, {}, 0, true},
      {"TargetPosition", {1.5f, 0, 0}, {}, 0, false},
      {"TargetPositionX", {5, 9, 0}, {5, 0, 0}, 0, true},
      {"TargetPositionX", {4.99f, 9, 0}, {5, 0, 0}, 0, false},
      {"TargetPositionY", {9, 5, 0}, {0, 5, 0}, 0, true},
      {"TargetPositionY", {9, 5.01f, 0}, {0, 5, 0}, 0, false},
      // [x - 4, x + 2]
      {"TargetWreckWithGroundTroop", {wreck.x - 1.9f, 30, 0}, {}, 4, true},
      {"TargetWreckWithGroundTroop", {wreck.x - 2.1f, 30, 0}, {}, 4, false},
      {"TargetWreckWithGroundTroop", {wreck.x + 3.9f, 30, 0}, {}, 4, true},
      // [x - 2, x + 2]
      {"TargetWreckWithFlyTroop", {wreck.x - 1.9f, 30, 0}, {}, 4, true},
      {"TargetWreckWithFlyTroop", {wreck.x - 2.1f, 30, 0}, {}, 4, false},
      {"TargetWreckWithFlyTroop", {wreck.x + 2.1f, 30, 0}, {}, 4, false},
      {"WreckOrGround", {wreck.x - 20, streetY - 0.01f, 0}, {}, 4, true},
      {"WreckOrGround", {wreck.x - 20, streetY + 0.01f, 0}, {}, 4, false},
      {"InBeastCollider", {body.Min.x + 0.01f, midBody, 0}, {}, 10, true},
      {"InBeastCollider", {body.Min.x, midBody, 0}, {}, 10, false},
      {"InBeastCollider", {body.Center().x, body.Max.y, 0}, {}, 10, false},
      {"CollisionBeast", {beast.Position().x + 4.9f, 0, 0}, {}, 10, true},
      {"CollisionBeast", {beast.Position().x + 5.1f, 0, 0}, {}, 10, false},
      {"StageClear", {}, {}, 0, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.Judge << " at " << row.Shot.x << ", " << row.Shot.y);
    Node& node = Node::Create("Shot");
    node.SetPosition(row.Shot);
    node.Add(FindComponentFactory(std::string("ProjectileJudge_") + row.Judge));
    ProjectileAttr attr;
    // A judge is given nothing but the attr, so it reaches the shot's position through this
    // pointer.
    attr.Player = &node.Add<ProjectilePlayer>();
    attr.TargetPosition = row.Target;
    attr.LimitMagnitude = 1;
    attr.AffectRange = row.Range;
    EXPECT_EQ(node.Require<ProjectileJudge>().ExecuteJudge(attr), row.Passes);
    node.Destroy();
  }
}

// What lies behind the head of the queue waits for it, however near.
TEST_F(ProjectileTest, AnEnergyWaveBurstsTheTroopsItPassesInTheOrderItFoundThem) {
  RemoveTroops();
  std::deque<Ref<Troop>> queue;
  for (const float x : {10, 30, 20}) {
    Troop& troop =
        GameHost::BattleTroopGenerator().CreateUnplacedTroop(GameData::Instance().TroopDBDic.begin()->first, 2);
    troop.Owner().SetPosition({x, GameHost::BattleLaneHandler()[2].y, 0});
    queue.emplace_back(&troop);
  }
  // Copied before the first call, as the perform takes troops off the queue and the test must
  // still be able to ask about them.
  const std::vector<Ref<Troop>> troops(queue.begin(), queue.end());
  const auto dead = [&] {
    std::vector<bool> result;
    for (const Ref<Troop>& troop : troops) result.push_back(troop->CurrentState() == ePawnState::Battle_Death);
    return result;
  };
  Node& node = Node::Create("Wave");
  node.Add(FindComponentFactory("ProjectilePerform_OneShotDamageByEnergyWave"));
  ProjectileAttr attr;
  attr.Player = &node.Add<ProjectilePlayer>();

  // The wave has passed the troops at 10 and 20 but not the one at 30. The first is the head and
  // bursts; then 30 becomes the head and holds back the 20 behind it.
  node.SetPosition({25, 0, 0});
  node.Require<ProjectilePerform>().ExtraExecutePerformToTroop(attr, queue);
  EXPECT_EQ(dead(), (std::vector{true, false, false}));
  EXPECT_EQ(queue.size(), 2u);

  // Now the head at 30 is passed as well, and with it out of the way the troop at 20 follows in
  // the same call.
  node.SetPosition({31, 0, 0});
  node.Require<ProjectilePerform>().ExtraExecutePerformToTroop(attr, queue);
  EXPECT_EQ(dead(), (std::vector{true, true, true}));
  EXPECT_TRUE(queue.empty());
}

TEST_F(ProjectileTest, ShotsOfOneDescriptorUseTheirOwnComponents) {
  ProjectilePlayer &first = MakeShot("StraightLine", {}), &second = MakeShot("StraightLine", {});
  for (ProjectilePlayer* shot : {&first, &second}) {
    shot->Owner().Require<ScriptedJudge>().Passes = [](const auto& attr) { return attr.Player->Position().x > 5; };
    shot->Initialize(plainRes, Aimed({5, 0, 0}, {1, 0}, 10));
    shot->Play();
  }
  // Both shots were set up from the same descriptor. If that held their components, clearing the
  // second would stop the first, or the first one's hit would be counted on the second.
  second.forceClear();
  Run(1);
  EXPECT_EQ(first.Owner().Require<CountingPerform>().Hits, 1);
  EXPECT_EQ(second.Owner().Require<CountingPerform>().Hits, 0);
}

TEST_F(ProjectileTest, NothingLeftOfAForciblyClearedShotEndsTheObjectsNextOne) {
  // With room for a single object, the next shot has to reuse the one just cleared.
  ProjectilePool& pool = ProjectilePool::CreatePool(eProjectileType::Beast_Long, "Pool", nullptr, 1, 1);
  // The target is a million units away, so the shot cannot end by arriving while the test runs.
  const auto endless = [] { return Aimed({1e6f, 0, 0}, {1, 0}, 1); };
  for (const bool finishesBeforeTheClear : {true, false}) {
    const ProjectileAttrPtr old = endless();
    ProjectilePlayer& object = pool.PopObj({0, 50}, old);
    // The old act ends either before the clear, which may leave a return to the pool under way, or
    // not until the object flies again.
    if (finishesBeforeTheClear) old->FinishAct();
    pool.ForcePushWholeProjectile();
    ASSERT_EQ(pool.ActiveCount(), 0);

    EXPECT_EQ(&pool.PopObj({0, 50}, endless()), &object);
    // The old attr is finished while its former object carries a new shot. The six seconds give a
    // late return time to act, and the new shot must still be out after them.
    old->FinishAct();
    Run(6);
    EXPECT_EQ(pool.ActiveCount(), 1);
    pool.ForcePushWholeProjectile();
  }
}

TEST_F(ProjectileTest, ADescriptorTakesOnTheLookOfTheBeastThatAskedLast) {
  const ProjectileResFactory& factory = GameHost::ProjectileResFactory();
  const ProjectilePlayerElements& shots = *App::Instance().ProjectilePlayerElements;
  using enum eProjectileType;
  EXPECT_FALSE(factory[None]);
  // Walks the enum by number, so the types from 1 up to the last one named here have to follow
  // each other without gaps, and a new one among them needs a prefab.
  for (int type = 1; type <= static_cast<int>(BossGeneral_Missile_Back); ++type) {
    EXPECT_TRUE(factory.Get(static_cast<eProjectileType>(type)).ProjectilePrefab) << type;
  }
  // Asking changes the descriptor that the factory keeps for the type, so the order of the calls
  // below matters: Skill_SlashNo gives Slash2 for the first two beasts and Slash for the last.
  // Skill_SlashMu has a descriptor of its own, which those requests leave alone.
  const auto lookFor = [&](int id) { return factory.GetProjectileResByBeastID(Skill_SlashNo, id).ProjectilePrefab; };
  EXPECT_EQ(lookFor(1000301), shots.ProjectilePlayer_Skill_Slash2);
  EXPECT_EQ(lookFor(1000010), shots.ProjectilePlayer_Skill_Slash2);
  EXPECT_EQ(factory[Skill_SlashMu]->ProjectilePrefab, shots.ProjectilePlayer_Skill_Slash);
  EXPECT_EQ(lookFor(1000300), shots.ProjectilePlayer_Skill_Slash);
}

}  // namespace

}  // namespace skarn
