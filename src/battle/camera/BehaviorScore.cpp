/*
 * Holds the fixed scores and hold times of the camera requests and loads them into two maps keyed
 * by state, one for zooms and one for moves.
 */
#include "battle/camera/BehaviorScore.h"

namespace skarn {

namespace {

using enum eBehaviorState;

const ScorePeriod kZooms[] = {
    {ToZoom_Move, 50, 0.5f},
    {ToZoom_Attack, 100, 1},
    {ToZoomOut_Boss, 120, 1},
    {ToZoomOut_Skill_Lethal_Slash, 110, 1},
    {ToZoomOut_Skill_Conqueror_Whim, 110, 2.45f},
};

// While a move is held, a higher score takes the camera and a lower one waits: a close attack at
// 91 keeps it from a walk at 50 for up to 2.8 seconds. The two skills at 99 can replace each
// other.
const ScorePeriod kMoves[] = {
    {ToMove_Spawn, 11, 0.05f},
    {ToMove_CloseMove, 50, 0.3f},
    {ToMove_LongMove, 49, 0.3f},
    {ToMove_Escape, 10, 0},
    {ToMove_CloseAttack, 91, 2.8f},
    {ToMove_LongAttack, 92, 4.5f},
    {ToMove_WreckDamage, 90, 3.5f},
    {ToMove_Skill_Attack, 93, 2.3f},
    {ToMove_WreckDestroy, 100, 3.2f},
    {ToMove_Skill_Rush_Start, 60, 1.75f},
    {ToMove_Skill_Rush_Doing, 59, 0.3f},
    {ToMove_Skill_Lethal_Slash, 99, 1},
    {ToMove_Skill_Conqueror_Whim, 99, 2.45f},
};

}  // namespace

void BehaviorScore::Initialize() {
  for (const ScorePeriod& entry : kZooms) ZoomInOutScorePeriods.Set(entry.State, entry);
  for (const ScorePeriod& entry : kMoves) CameraMoveScorePeriods.Set(entry.State, entry);
}

}  // namespace skarn
