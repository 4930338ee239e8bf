#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skarn {

// A to J are the tiers of 200 stages; the others only bound them.
enum class eTimeAttackType {
  TIER_NORMAL,
  TIER_A,
  TIER_B,
  TIER_C,
  TIER_D,
  TIER_E,
  TIER_F,
  TIER_G,
  TIER_H,
  TIER_I,
  TIER_J,
  TIER_NORMAL_END,
  TIER_SPECIAL,
  TIER_SPECIAL_END
};

// One tier and its stages.
struct EntityTimeAttackData {
  static constexpr int UNSET = -1;

  eTimeAttackType Type = eTimeAttackType::TIER_A;
  int Start = UNSET, Finish = UNSET;
};

enum class eTimeAttackExecuteType {
  CheckStart,
  CheckResume,
  CheckCancel,
  CheckFinish,
  CheckContinuous,
  CheckCancel_StageWarp
};

enum class eTimeAttackEventType {
  None,
  Start_EnterStartStage,
  Cancel_StageJump,
  Cancel_StageBreakaway,
  Finish_Complete
};

struct TimeAttackEventData {
  eTimeAttackType Type = eTimeAttackType::TIER_A;
  eTimeAttackEventType EventType = eTimeAttackEventType::None;
  std::int64_t MinStage = 0, MaxStage = 0;
  double RecordMiniute = 0;  // in seconds
};

class TimeAttackData {
 public:
  static std::vector<EntityTimeAttackData> Tiers();
  static std::string GetLeaderboardID(eTimeAttackType type);  // empty for a bound
};

}  // namespace skarn
