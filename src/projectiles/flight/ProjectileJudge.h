#pragma once

#include "engine/scene/Component.h"
#include "projectiles/ProjectileAttr.h"

namespace skarn {

// Decides after each step whether a shot has hit. Some also clear the way of troops and props on every call.
class ProjectileJudge : public Component {
 public:
  virtual bool ExecuteJudge(const ProjectileAttr& attr) = 0;
  void AllStop() { StopAllRoutines(); }
};

}  // namespace skarn
