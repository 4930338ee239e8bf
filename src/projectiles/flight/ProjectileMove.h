#pragma once

#include "engine/scene/Component.h"
#include "projectiles/ProjectileAttr.h"

namespace skarn {

class ProjectileRes;

// Carries a shot, asks its hit test after every step and starts its hit effect, which then owns the end of the act.
// A path that ends without a hit finishes the act itself. The velocity is FireDir x Force unless said otherwise.
class ProjectileMove : public Component {
 public:
  virtual Routine ExecuteMove(const ProjectileRes* resInfo, ProjectileAttrPtr attr) = 0;
  void AllStop() { StopAllRoutines(); }

 protected:
  bool tryHit(const ProjectileRes* resInfo, const ProjectileAttrPtr& attr);  // tests, and starts the hit effect
  void startGroundHit(const ProjectileRes* resInfo, const ProjectileAttrPtr& attr);

 private:
  void OnDisable() override { AllStop(); }
};

}  // namespace skarn
