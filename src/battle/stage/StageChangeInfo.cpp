/*
 * Works out the stage number a change leads to, from the saved current stage and a fixed step for
 * each kind of change. It only reads the current stage; moving it is left to the caller. The steps
 * go through Advance, which handles both ends of the range, and the jumps then round to a hundred.
 */
#include "battle/stage/StageChangeInfo.h"

#include <algorithm>

#include "battle/GameHost.h"
#include "data/UserProperty.h"

namespace skarn {

namespace {

constexpr int DEFAULT_STAGE_NUMBER = 1, DIVIDE_DIGIT = 100;
constexpr int STAGE_CHANGE_CLEAR = 1, STAGE_CHANGE_CLEAR_FAIL = -1;
constexpr int STAGE_CHANGE_JUMP_FORWARD = 99, STAGE_CHANGE_JUMP_BACKWARD = -2;
constexpr int CHEAT_STAGE_ADD_10 = 10, CHEAT_STAGE_ADD_100 = 100;

// Past `highest` it starts over; below 0 it counts back from the last stage.
std::int64_t Advance(int step, int highest = GameHost::MAX_OPEN_STAGE_NUMBER) {
  const std::int64_t stage = UserProperty::CurrentStage.Value() + step;
  if (stage > highest) return DEFAULT_STAGE_NUMBER;
  return stage < 0 ? step + GameHost::MAX_OPEN_STAGE_NUMBER : stage;
}

// To the first stage of a hundred.
std::int64_t Jump(int step) {
  // The limit is one lower here, so that a sum equal to MAX_OPEN_STAGE_NUMBER starts over too.
  const std::int64_t stage = Advance(step, GameHost::MAX_OPEN_STAGE_NUMBER - 1);
  // From stage 250 a step of 99 gives 349 and so 301, and a step of -2 gives 248 and so 201. From
  // 201 the step back gives 199 and so 101.
  return stage - stage % DIVIDE_DIGIT + 1;
}

}  // namespace

std::optional<StageChangeData> StageChangeInfo::GetChangeStageNumber(eStageChangeType stageChangeType) {
  const auto to = [stageChangeType](std::int64_t stage) { return StageChangeData{stageChangeType, stage}; };
  switch (stageChangeType) {
    case eStageChangeType::BattleStart: return to(UserProperty::CurrentStage.Value());
    case eStageChangeType::Clear:
    case eStageChangeType::Ending:
    case eStageChangeType::FirstTimeAllStageClear: return to(Advance(STAGE_CHANGE_CLEAR));
    case eStageChangeType::ClearFail:
      // From stage 1 the step gives 0, which Advance lets through; the floor keeps the player on
      // stage 1.
      return to(std::max<std::int64_t>(DEFAULT_STAGE_NUMBER, Advance(STAGE_CHANGE_CLEAR_FAIL)));
    case eStageChangeType::JumpForward: return to(Jump(STAGE_CHANGE_JUMP_FORWARD));
    case eStageChangeType::JumpBackward: return to(Jump(STAGE_CHANGE_JUMP_BACKWARD));
    case eStageChangeType::CheatAdd10Stage: return to(Advance(CHEAT_STAGE_ADD_10));
    case eStageChangeType::CheatAdd100Stage: return to(Advance(CHEAT_STAGE_ADD_100));
    case eStageChangeType::None: break;
  }
  return std::nullopt;
}

}  // namespace skarn
