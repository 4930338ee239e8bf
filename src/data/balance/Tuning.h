#pragma once

#include "data/records/BeastID.h"
#include "data/tables/TableRecords.h"
#include "engine/core/DateTime.h"

namespace skarn {

// The balance that is built into the program. The rest is in content/tables.
struct Tuning {
  Tuning();

  static constexpr int kLastStage = 2000;
  static constexpr int kLaneSlotCount = 5;
  static constexpr int kMaxAccountLevel = 999;
  static constexpr int kTutorialFinished = 2000;
  static constexpr int kTutorialLaneLesson = 500;  // the first step at which a beast may stand in a lane

  static constexpr int BeastBaseID = kBeastBaseID;
  static constexpr int WreckBaseID = 2000000;
  static constexpr int MaxUnionalbleBeast = 1000340;
  static constexpr int BeastMaxLevel = 2500;
  static constexpr int BeastSkillUseLevel = 100;
  static constexpr int EquipItemMaxLevel = 30;

  // Account levels.
  static constexpr int RewardTabUnlockLevel = 2;
  static constexpr int EquipFindAllowAccountLevel = 20;
  static constexpr int BeastDeleteUnlockLevel = 65;
  static constexpr int kOverClockAccountLevel = 2000;

  // Candy.
  static constexpr int OverClockCost = 3000;
  static constexpr int EquipInventoryUnlockCost = 300;
  static constexpr int InventPickCost = 100;
  static constexpr int InvincibilityCost = 200;
  static constexpr int ADCandyReward = 100;
  static constexpr int ADCandyReward2 = 200;

  // Seconds.
  static constexpr float BaseNewbieProductTime = 10;
  static constexpr float OverClockCreateTime = 0.15f;
  static constexpr float OverClockAutoCreateTime = 0.25f;
  static constexpr float OverClockAutoUnionTime = 0.2f;
  const TimeSpan WorkTimeOverClock = TimeSpan::FromSeconds(60);

  static constexpr float LeaveRewardGoldRatio = 0.05f;  // of the gold a minute of play earns
  static constexpr float BasisMutantChance = 0.01f;
  static constexpr float SupplyBoxMeteorPower = 0.75f;  // of the leftmost wreck's hit points
  static constexpr float ADGoldBuff = 1.35f;
  static constexpr float BattleTroopBehindWreckRatio = 0.2f;

  static constexpr int GetSupplyBoxSpeedUpStageCount() { return 5; }
  static constexpr float GetTroopNormalAttackHitProbability() { return 0.8f; }
  static constexpr std::int64_t GetRelevantShopGold() { return 1000; }

  // Seconds; the first two are drawn anew each time.
  static float GetBeastSpawnDelay();
  static float GetTroopAttackDelay();
  static constexpr float GetSupportFireHealerDuration() { return 40; }
  static constexpr float GetSupportFireAttackerDuration() { return 60; }
  static constexpr float GetInvincibilityDuration() { return 8; }

  std::vector<int> BossKeyIDList;
  OrderedMap<int, int> BossReward;                      // candy by boss id
  OrderedMap<eInvent, float> InventPickBasePercentDic;  // weights
  OrderedMap<eSupplyBoxType, float> SupplyBoxItemChanceDic;
  OrderedMap<int, float> LootChanceEquipSituationDic;
  std::vector<eQuest> MeatRewardQuest;  // the others pay candy
  OrderedMap<eCoolTime, TimeSpan> CoolTimeDic;
  OrderedMap<int, SkillDB> SkillDic;  // by beast id

  // The account level from which each shows.
  OrderedMap<eQuest, int> QuestActiveDic;
  OrderedMap<eLobbyStatus, int> CreateFuncActiveDic;
  OrderedMap<eBattleItem, int> BattleFuncActiveDic;

  // The highest stage that each slot needs.
  OrderedMap<int, int> SetSlotUnlockStageDic;
  OrderedMap<int, int> LaneSlotUnlockStageDic;
};

}  // namespace skarn
