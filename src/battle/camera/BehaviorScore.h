#pragma once

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

namespace skarn {

enum class eBehaviorState {
  ToMove_Spawn,
  ToMove_CloseMove,
  ToMove_LongMove,
  ToMove_Escape,
  ToMove_CloseAttack,
  ToMove_LongAttack,
  ToMove_WreckDamage,
  ToMove_WreckDestroy,
  ToMove_Skill_Rush_Start,
  ToMove_Skill_Rush_Doing,
  ToMove_Skill_Attack,
  ToMove_Skill_Lethal_Slash,
  ToMove_Skill_Conqueror_Whim,
  ToZoom_Move,
  ToZoom_Attack,
  ToZoomOut_Boss,
  ToZoomOut_Skill_Lethal_Slash,
  ToZoomOut_Skill_Conqueror_Whim
};

enum class eCameraActType { Move, ZoomInOut };

// One request for the camera's attention, said on an actor's `Broadcaster<ScorePeriod>`.
struct ScorePeriod {
  eBehaviorState State = eBehaviorState::ToMove_Spawn;
  int Score = 0;
  float Period = 0;  // seconds
  Vec3 Position{};
};

// The fixed requests. A sayer takes the entry of its state and writes its position into it.
class BehaviorScore {
 public:
  void Initialize();

  OrderedMap<eBehaviorState, ScorePeriod> ZoomInOutScorePeriods, CameraMoveScorePeriods;
};

}  // namespace skarn
