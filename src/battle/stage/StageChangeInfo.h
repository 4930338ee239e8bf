#pragma once

#include <cstdint>
#include <optional>

namespace skarn {

// What happened on the field.
enum class eBattleStageState {
  WreckDeath,
  LastBossDeath,
  BeastEscape,
  JumpForward,
  JumpBackward,
  Ending,
  Cheat10Stage,
  Cheat100Stage,
  CheatClearFail,
  ForceClear,
  FirstTimeAllStageClear
};

// Which change follows.
enum class eStageChangeType {
  None,
  BattleStart,
  Clear,
  ClearFail,
  JumpForward,
  JumpBackward,
  CheatAdd10Stage,
  CheatAdd100Stage,
  Ending,
  FirstTimeAllStageClear  // only announced: the ending takes over
};

struct StageChangeData {
  eStageChangeType StageChangeType = eStageChangeType::None;
  std::int64_t TargetStageNumber = 0;
};

class StageChangeInfo {
 public:
  // Where the change leads from the current stage; nothing for `None`.
  static std::optional<StageChangeData> GetChangeStageNumber(eStageChangeType stageChangeType);
};

}  // namespace skarn
