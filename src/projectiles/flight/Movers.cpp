// The movers. Only templates name them.
#include "actors/RandomChoice.h"
#include "actors/beasts/Beast.h"
#include "actors/props/BattleProbGenerator.h"
#include "actors/troops/BattleTroopGenerator.h"
#include "battle/GameHost.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "battle/roster/BattleLaneHandler.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "projectiles/ProjectilePlayer.h"
#include "projectiles/flight/ProjectileMove.h"
#include "projectiles/hits/ProjectilePerform.h"

namespace skarn {

namespace {

constexpr float DESTINATION_OFFSET_X = 8;  // how far past its target a level shot gives up

// Units per second. FireDir (1, 0) with Force 20 gives (20, 0), which Advance turns into 1 unit
// over a frame of 0.05 seconds. A FireDir that is not of unit length scales the speed.
Vec2 VelocityOf(const ProjectileAttr& attr) { return attr.FireDir * attr.Force; }

void Advance(Node& shot, Vec2 velocity) { shot.Translate(Vec3(velocity * Time::Delta(), 0)); }

class ProjectileMove_NoMove : public ProjectileMove {
  Routine ExecuteMove(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    // Tests once, where the shot was launched. A miss has to finish the act here, as no hit effect
    // exists to do it.
    if (!tryHit(resInfo, attr)) attr->FinishAct();
    // Makes the function a coroutine, which it would not be without any co_ keyword.
    co_return;
  }
};

// Stays put, and hits after every AffectPeriod until it has done so AffectCount times or misses.
class ProjectileMove_StepMove : public ProjectileMove {
  Routine ExecuteMove(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    bool didAttack = false;
    for (int step = 0; step < attr->AffectCount; ++step) {
      // The wait comes before the test: AffectCount 3 and AffectPeriod 0.5 hit at 0.5, 1.0 and 1.5
      // seconds. Each hit starts a hit effect of its own.
      co_await Wait(attr->AffectPeriod);
      if (!tryHit(resInfo, attr)) break;
      didAttack = true;
    }
    // Once one hit has landed its effect finishes the act, even if a later step missed. Only a
    // miss on the first step, or an AffectCount of 0, leaves that to the mover.
    if (!didAttack) attr->FinishAct();
  }
};

// Flies on until it hits, however far that is. Launched within LimitMagnitude of the target, it ends at once.
class ProjectileMove_StraightLine : public ProjectileMove {
  virtual bool turnsAlongPath() const { return false; }

  Routine ExecuteMove(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    if (Distance(Owner().Position(), attr->TargetPosition) <= attr->LimitMagnitude) {
      attr->FinishAct();
      co_return;
    }
    // Taken once at launch, so the shot does not follow a target that moves.
    const Vec2 velocity = VelocityOf(*attr);
    if (turnsAlongPath()) Owner().SetRotation(AngleOf(velocity));
    while (true) {
      // Moves before testing, so the launch position itself is never judged.
      Advance(Owner(), velocity);
      if (tryHit(resInfo, attr)) co_return;
      co_await NextFrame();
    }
  }
};

class ProjectileMove_StraightLineAndRotation : public ProjectileMove_StraightLine {
  bool turnsAlongPath() const override { return true; }
};

class ProjectileMove_XCoord : public ProjectileMove {
  Routine ExecuteMove(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    const Vec2 velocity = VelocityOf(*attr);
    // Watches x alone, so FireDir has to point right; otherwise nothing but a hit would end the
    // loop. For a target at x 30 the shot gives up at 38.
    while (Owner().Position().x < attr->TargetPosition.x + DESTINATION_OFFSET_X) {
      Advance(Owner(), velocity);
      if (tryHit(resInfo, attr)) co_return;
      co_await NextFrame();
    }
    attr->FinishAct();
  }
};

// As XCoord, and hands the hit effect the props and troops between the owner and the target.
class ProjectileMove_RightSideMoveWithTroopJudge : public ProjectileMove {
  Routine ExecuteMove(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    // A shot without an owner measures from its own position instead.
    const float startX = (attr->Owner ? *attr->Owner : Owner()).Position().x, targetX = attr->TargetPosition.x;
    const auto foundTroops = GameHost::BattleTroopGenerator().FindTroopsInRange(startX, targetX);
    const auto foundProbs = GameHost::BattleProbGenerator().FindProbInRange(startX, targetX);
    // Gathered once at launch and kept for the whole flight, so whatever enters the stretch later
    // is not on the lists.
    std::deque<Ref<Troop>> troops(foundTroops.begin(), foundTroops.end());
    std::deque<Ref<Prob>> probs(foundProbs.begin(), foundProbs.end());

    const Vec2 velocity = VelocityOf(*attr);
    while (Owner().Position().x < targetX + DESTINATION_OFFSET_X) {
      Advance(Owner(), velocity);
      // Props and troops are handed over before the hit test, so this also happens on the step
      // that hits.
      attr->Player->OnPerform->ExtraExecutePerformToProb(*attr, probs);
      attr->Player->OnPerform->ExtraExecutePerformToTroop(*attr, troops);
      if (tryHit(resInfo, attr)) co_return;
      co_await NextFrame();
    }
    attr->FinishAct();
  }
};

// An arc down to the nearest lane.
class ProjectileMove_Parabolic : public ProjectileMove {
  Routine ExecuteMove(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    constexpr float kGravity = 9.8f;
    const float groundY = GameHost::BattleLaneHandler()[0].y;
    // Spread varies the speed and not the angle, and is drawn once per launch: with Force 10 and
    // Spread 2, a random value of 0 gives 8, 0.5 gives 10 and 1 gives 12.
    Vec2 velocity = attr->FireDir * (attr->Force + attr->Spread * (2 * Random::Value() - 1));
    // The step that crosses the ground is still tested, since the height is checked only before
    // the next one. A shot launched at or below the ground finishes without a test.
    while (Owner().Position().y > groundY) {
      velocity.y -= kGravity * Time::Delta();
      Advance(Owner(), velocity);
      if (PointsAlongPath) Owner().SetRotation(AngleOf(velocity));
      if (tryHit(resInfo, attr)) co_return;
      co_await NextFrame();
    }
    attr->FinishAct();
  }

  void Declare(Fields& fields) override { FIELDS(PointsAlongPath); }

  bool PointsAlongPath = false;  // for a body with a nose
};

// Sets off along FireDir and bends ever harder toward the target, until it is down at the target's height.
class ProjectileMove_Homing : public ProjectileMove {
  // Called once when the flight is over, with or without a hit, so that a subclass can choose the
  // ending.
  virtual void land(const ProjectileRes*, const ProjectileAttrPtr& attr, bool didAttack) {
    if (!didAttack) attr->FinishAct();
  }

  Routine ExecuteMove(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    Vec2 direction = attr->FireDir;
    float turnFactor = 0;
    bool didAttack = false;
    while (Owner().Position().y > attr->TargetPosition.y) {
      const Vec2 position = Owner().Position();
      // turnFactor is the flight time in seconds, so the first step goes straight along FireDir,
      // and with frames of 0.02 seconds the weight is 0.02 after one second and 0.04 after two.
      // The offset is not normalized, so a distant target pulls harder; only the movement below
      // uses unit length.
      direction = Lerp(direction, Vec2(attr->TargetPosition) - position, Time::Delta() * turnFactor);
      Owner().SetPosition(Vec3(position + Normalized(direction) * attr->Force * Time::Delta(), 0));
      Owner().SetRotation(AngleOf(direction));
      turnFactor += Time::Delta();
      didAttack = tryHit(resInfo, attr);
      if (didAttack) break;
      co_await NextFrame();
    }
    land(resInfo, attr, didAttack);
  }
};

// Starts the ground effect after a hit as well, in addition to the usual hit effect.
class ProjectileMove_HomingAndGroundHit : public ProjectileMove_Homing {
  void land(const ProjectileRes* resInfo, const ProjectileAttrPtr& attr, bool) override {
    startGroundHit(resInfo, attr);
  }
};

// Climbs out of sight at Force, and comes down on or near a beast to the left of its launch.
class ProjectileMove_UpDown : public ProjectileMove {
  static constexpr float kTopY = 70, kReach = 30, kNearestStray = 6.5f;
  static constexpr int kGroundLane = 2;

  Routine ExecuteMove(const ProjectileRes* resInfo, ProjectileAttrPtr attr) override {
    const float launchX = Owner().Position().x;
    // No hit test on the way up, so nothing can be struck while climbing.
    while (Owner().Position().y < kTopY) {
      Owner().SetRotation(90);
      Advance(Owner(), {0, attr->Force});
      co_await NextFrame();
    }

    const BattleBeastFinder& finder = GameHost::BattleBeastGenerator().Finder();
    // Searched only after the climb, so the choice rests on where the beasts are now. The empty
    // check below must come before PickOne needs an element.
    const auto beasts = finder.FindBeastsInRange(launchX - kReach, launchX);
    if (GameHost::IsStageChanging() || !finder.FindAliveBeast() || beasts.empty()) {
      attr->FinishAct();
      co_return;
    }
    Vec3 top = Owner().Position();
    top.x = PickOne(beasts)->Position().x;
    // Above 0.5 the picked beast is dropped for a random spot: launched from x 50, the shot comes
    // down between 20 and 43.5.
    if (Random::Value() > 0.5f) top.x = Random::Range(launchX - kReach, launchX - kNearestStray);
    Owner().SetPosition(top);
    Owner().SetRotation(-90);

    bool didAttack = false;
    while (Owner().Position().y > GameHost::BattleLaneHandler()[kGroundLane].y) {
      Advance(Owner(), {0, -attr->Force});
      didAttack = tryHit(resInfo, attr);
      if (didAttack || GameHost::IsStageChanging()) break;
      co_await NextFrame();
    }
    // Asked before didAttack, so that no ground hit is started while the stage is changing.
    if (GameHost::IsStageChanging()) {
      attr->FinishAct();
    } else if (!didAttack) {
      startGroundHit(resInfo, attr);
    }
  }
};

}  // namespace

REGISTER_COMPONENT(ProjectileMove_NoMove);
REGISTER_COMPONENT(ProjectileMove_StepMove);
REGISTER_COMPONENT(ProjectileMove_StraightLine);
REGISTER_COMPONENT(ProjectileMove_StraightLineAndRotation);
REGISTER_COMPONENT(ProjectileMove_XCoord);
REGISTER_COMPONENT(ProjectileMove_RightSideMoveWithTroopJudge);
REGISTER_COMPONENT(ProjectileMove_Parabolic);
REGISTER_COMPONENT(ProjectileMove_Homing);
REGISTER_COMPONENT(ProjectileMove_HomingAndGroundHit);
REGISTER_COMPONENT(ProjectileMove_UpDown);

}  // namespace skarn
