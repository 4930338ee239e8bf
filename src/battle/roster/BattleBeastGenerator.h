#pragma once

#include <vector>

#include "battle/roster/BattleBeastFinder.h"
#include "data/records/BeastData.h"

namespace skarn {

class BattleCameraDirector;
class BattleCameraZoomInOut;
struct LaneInfo;
struct SlotEjectInfo;
struct SlotEntryInfo;
struct SlotSwapInfo;

// Turns the lobby's lane slots into battle beasts, and keeps the slots' records in the player's state.
class BattleBeastGenerator {
 public:
  static constexpr int MECHA_KAIJU_NORMAL_ID = 1000350, MECHA_KAIJU_MUTANT_ID = 1000351;

  BattleBeastGenerator() = default;
  BattleBeastGenerator(const BattleBeastGenerator&) = delete;
  BattleBeastGenerator& operator=(const BattleBeastGenerator&) = delete;

  void Initialize();
  void PrepareBeasts();

  const std::vector<Ref<Beast>>& GenerateBeasts() const { return generateBeasts; }
  const BattleBeastFinder& Finder() const { return finder; }

  // With `isRecoveryStamina` an exhausted beast gets 1 stamina; without, it escapes at once.
  void EnterTheBattle(const SlotEntryInfo& info, bool isRecoveryStamina = false);
  void ExitTheBattle(const SlotEjectInfo& info);
  void SwapBeastInSlot(const SlotSwapInfo& info);

  void ListenToStageChangeEvent();
  void StartNewStage();
  void RequestLevelUpEvent(int id);
  void RequestReloadStaminaGauge();
  void SetForceWaitingBeasts();

 private:
  Beast& createBeast(const BeastDataPtr& beastData, bool isRecoveryStamina);
  Beast* findBeastOf(const BeastData& beastData) const;
  void setArrangementByLanePosition(Beast& beast);
  Vec3 getRelativeSpawnPos(const LaneInfo& lane, const Beast& beast) const;
  void destroySentAwayBeasts();

  std::vector<Ref<Beast>> generateBeasts;
  std::vector<Ref<Beast>> reserveDestroyBeasts;  // still walking off, until the next stage
  BattleBeastFinder finder{generateBeasts};
  Ref<BattleCameraDirector> battleCamDirector;
  Ref<BattleCameraZoomInOut> battleCamZoomInOut;
};

}  // namespace skarn
