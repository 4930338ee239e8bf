// The hit tests. Only templates name them.
#include "actors/beasts/Beast.h"
#include "actors/troops/BattleTroopGenerator.h"
#include "actors/wrecks/BattleWreckGenerator.h"
#include "battle/GameHost.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "battle/roster/BattleLaneHandler.h"
#include "engine/input/Collider.h"
#include "engine/scene/Fields.h"
#include "projectiles/ProjectilePlayer.h"
#include "projectiles/flight/ProjectileJudge.h"

namespace skarn {

namespace {

// Spreads AffectRange, the full width and not a radius, around the shot's present x. At x 10 with
// AffectRange 6, Left gives 4 to 10, Center 7 to 13 and Right 10 to 16, before margins.
RangeXInfo RangeOf(const ProjectileAttr& attr, eRangePivot pivot, Margin margin = {}) {
  return RangeCreator::GetRangeX(pivot, attr.Player->Position().x, attr.AffectRange, margin);
}

// With onlyFlying set, troops in a ground role are spared; otherwise whatever the search finds is
// destroyed.
void DestroyTroops(RangeXInfo range, bool onlyFlying) {
  for (const Ref<Troop>& troop : GameHost::BattleTroopGenerator().FindTroopsInRange(range.StartX, range.EndX)) {
    if (!onlyFlying || !troop->IsGroundRole()) GameHost::DestroyTroop(*troop);
  }
}

BattleBeastFinder::Beasts BeastsAround(const ProjectileAttr& attr) {
  const RangeXInfo range = RangeOf(attr, eRangePivot::Center);
  return GameHost::BattleBeastGenerator().Finder().FindBeastsInRange(range.StartX, range.EndX);
}

// Hits inside a circle around the target, half a unit wider than LimitMagnitude: with a limit of
// 1, a distance of 1.4 hits and 1.5 does not.
struct ProjectileJudge_TargetPosition : ProjectileJudge {
  bool ExecuteJudge(const ProjectileAttr& attr) override {
    return Distance(attr.Player->Position(), attr.TargetPosition) < attr.LimitMagnitude + 0.5f;
  }
};

// Compares x alone, so it suits shots that fly to the right. One launched at or beyond the
// target's x passes on the first test.
struct ProjectileJudge_TargetPositionX : ProjectileJudge {
  bool ExecuteJudge(const ProjectileAttr& attr) override { return attr.Player->Position().x >= attr.TargetPosition.x; }
};

// The same for falling shots: height alone counts, however far off the shot is sideways.
struct ProjectileJudge_TargetPositionY : ProjectileJudge {
  bool ExecuteJudge(const ProjectileAttr& attr) override { return attr.Player->Position().y <= attr.TargetPosition.y; }
};

// The troops are its mover's business.
struct ProjectileJudge_TargetWreckWithTroop : ProjectileJudge_TargetPositionX {};

// Clears its wake of every troop and prop.
struct ProjectileJudge_TargetPositionXWithTroop : ProjectileJudge_TargetPositionX {
  bool ExecuteJudge(const ProjectileAttr& attr) override {
    // The range ends at the shot itself and reaches back by AffectRange. It is cleared before the
    // position is tested, so the step that hits clears its wake as well.
    const RangeXInfo range = RangeOf(attr, eRangePivot::Left);
    DestroyTroops(range, false);
    GameHost::BurstProbInRange(range, false, true);
    return ProjectileJudge_TargetPositionX::ExecuteJudge(attr);
  }
};

// Bursts what stands on the ground until it meets a wreck.
struct ProjectileJudge_TargetWreckWithGroundTroop : ProjectileJudge {
  bool ExecuteJudge(const ProjectileAttr& attr) override {
    // The margin looks 2 units ahead of the shot: at x 10 with AffectRange 4 the range is 4 + 2
    // wide, from 6 to 12. The same range serves the wreck test, so props and troops just in front
    // of a wreck burst before the hit is reported.
    const RangeXInfo range = RangeOf(attr, eRangePivot::Left, {.right = 2});
    GameHost::BurstProbInRange(range, false, true);
    GameHost::BurstTroopInRange(range, true, false, true);
    return GameHost::IsWreckInRange(range);
  }
};

// Brings down flying troops until it meets a wreck.
struct ProjectileJudge_TargetWreckWithFlyTroop : ProjectileJudge {
  bool ExecuteJudge(const ProjectileAttr& attr) override {
    const RangeXInfo range = RangeOf(attr, eRangePivot::Center);
    DestroyTroops(range, true);
    return GameHost::IsWreckInRange(range);
  }
};

// The base test runs first because it also brings down the flying troops, which must happen on the
// step that reaches the ground too. The ground counts only once the shot is strictly below the
// lane's height.
struct ProjectileJudge_WreckOrGround : ProjectileJudge_TargetWreckWithFlyTroop {
  bool ExecuteJudge(const ProjectileAttr& attr) override {
    constexpr int kGroundLane = 2;
    return ProjectileJudge_TargetWreckWithFlyTroop::ExecuteJudge(attr) ||
           attr.Player->Position().y < GameHost::BattleLaneHandler()[kGroundLane].y;
  }
};

struct ProjectileJudge_CollisionBeast : ProjectileJudge {
  bool ExecuteJudge(const ProjectileAttr& attr) override { return !BeastsAround(attr).empty(); }
};

// The range search picks the candidates, then the shot's position must lie strictly inside a
// beast's bounds; a point on the edge misses. AffectRange must therefore be wide enough for the
// search to return the beast.
struct ProjectileJudge_InBeastCollider : ProjectileJudge {
  bool ExecuteJudge(const ProjectileAttr& attr) override {
    const Vec3 point = attr.Player->Position();
    return std::ranges::any_of(BeastsAround(attr), [point](const Beast* beast) {
      const Rect body = beast->Coll2D()->Bounds();
      return body.Min.x < point.x && point.x < body.Max.x && body.Min.y < point.y && point.y < body.Max.y;
    });
  }
};

// Where the shot is plays no part: the owner's current target decides. A shot without an owner
// never hits, and an owner must carry a Beast, as Require asks for one.
struct ProjectileJudge_DirectTargetWreck : ProjectileJudge {
  bool ExecuteJudge(const ProjectileAttr& attr) override {
    return attr.Owner && attr.Owner->Require<Beast>().TargetWreck;
  }
};

// These two pass while there is still something to hit.
struct ProjectileJudge_StageClear : ProjectileJudge {
  // Ignores the shot's attributes, so a shot with this test hits the first time it is judged
  // unless IsAllDeath already holds.
  bool ExecuteJudge(const ProjectileAttr&) override { return !GameHost::BattleWreckGenerator().IsAllDeath(); }
};

struct ProjectileJudge_AllWreckDeathState : ProjectileJudge {
  bool ExecuteJudge(const ProjectileAttr&) override { return !GameHost::BattleWreckGenerator().IsAllDeathState(); }
};

}  // namespace

// A new test needs its own line here, because the unnamed namespace keeps other source files from
// naming the class.
REGISTER_COMPONENT(ProjectileJudge_TargetPosition);
REGISTER_COMPONENT(ProjectileJudge_TargetPositionX);
REGISTER_COMPONENT(ProjectileJudge_TargetPositionY);
REGISTER_COMPONENT(ProjectileJudge_TargetWreckWithTroop);
REGISTER_COMPONENT(ProjectileJudge_TargetPositionXWithTroop);
REGISTER_COMPONENT(ProjectileJudge_TargetWreckWithGroundTroop);
REGISTER_COMPONENT(ProjectileJudge_TargetWreckWithFlyTroop);
REGISTER_COMPONENT(ProjectileJudge_WreckOrGround);
REGISTER_COMPONENT(ProjectileJudge_CollisionBeast);
REGISTER_COMPONENT(ProjectileJudge_InBeastCollider);
REGISTER_COMPONENT(ProjectileJudge_DirectTargetWreck);
REGISTER_COMPONENT(ProjectileJudge_StageClear);
REGISTER_COMPONENT(ProjectileJudge_AllWreckDeathState);

}  // namespace skarn
