#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "projectiles/ProjectileAttr.h"
#include "projectiles/RangeCreator.h"

namespace skarn {

class Beast;
class Prob;
class ProjectileRes;
class Troop;
class Wreck;

// What a shot does when it hits. Every path through ExecutePerform calls `attr->FinishAct()`.
class ProjectilePerform : public Component {
 public:
  virtual Routine ExecutePerform(const ProjectileRes* resInfo, ProjectileAttrPtr attr) = 0;
  // The ground hit. This one does nothing, not even finish: a mover that starts it needs an override.
  virtual Routine ExtraExecutePerform(const ProjectileRes* resInfo, ProjectileAttrPtr attr);
  // Every step of the right-side mover, with what lay between the owner and the target at the launch.
  virtual void ExtraExecutePerformToTroop(const ProjectileAttr&, std::deque<Ref<Troop>>& /*queueFoundOrderedTroop*/) {}
  virtual void ExtraExecutePerformToProb(const ProjectileAttr&, std::deque<Ref<Prob>>& /*queueFoundOrderedProb*/) {}
  void AllStop() { StopAllRoutines(); }

 protected:
  static constexpr float kNoCritical = -1;

  static Beast* ownerBeast(const ProjectileAttr& attr);  // null when the owner is gone or is no beast
  static RangeXInfo centreRange(const ProjectileAttr& attr);
  static Wreck* findWreck(RangeXInfo range);
  static float rollCritical(const ProjectileAttr& attr);
  // Damages the wreck by AffectAmount and, when there is an owner beast, asks for the loot.
  static void damageAndReward(const ProjectileAttr& attr, Wreck& wreck, Vec3 hitPos, float criRatio);
  static void requestReward(const ProjectileAttr& attr, Wreck& wreck, float damage, Vec3 hitPos);
  static void burstPropsAndTroops(RangeXInfo range);  // flying ones too, with reward

  static void playExplosionFX(const ProjectileRes& resInfo, Vec3 position);  // the descriptor's, if it has one
  static void PlayHitFX(const Wreck& wreck, Vec3 position);                  // chips of rock or of building
  static void playHitSFX(const ProjectileRes& resInfo);
};

}  // namespace skarn
