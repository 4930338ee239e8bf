#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/records/BeastData.h"
#include "data/records/BeastID.h"
#include "data/records/BossClear.h"
#include "data/records/EquipData.h"
#include "data/values/Wallet.h"
#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"

namespace skarn {

class GameData;

// The "not yet" of cool times and inventions: a date that is always past.
DateTime LongAgo();

struct UserInventData {
  eInvent Type = eInvent::AddAtk;
  int Level = 0;  // 0 until learned
  DateTime LastLevelUpTime = LongAgo();
};

// Levels by beast id. A kind and its mutant share one holder, which reads 0 until either is discovered.
class BeastLevels {
 public:
  void Add(int id);
  IntEnc& operator[](int id) { return byKind[NormalBeastID(id)]; }
  const IntEnc& operator[](int id) const { return byKind[NormalBeastID(id)]; }
  const OrderedMap<int, IntEnc>& ByKind() const { return byKind; }

 private:
  OrderedMap<int, IntEnc> byKind;
};

// Everything a save holds. The game reaches the live one through `UserProperty`; a save is read into a second one,
// which replaces it only when all is well. Times are UTC.
struct PlayerState {
  // With an entry for every beast, boss, function, invention, quest and cool time.
  static PlayerState Blank(const GameData& db);

  OrderedMap<eLobbyStatus, IntEnc> LobbyFuncLevel;
  IntEnc CreatorStack;
  double OverClockRemainTime = 0;  // seconds
  LongEnc OverClockExecuteCount;
  bool ActiveAutoUnion = true;
  bool ActiveAutoCreate = true;
  bool ActiveCreatorUpgrade = false;

  OrderedMap<eBattleItem, IntEnc> BattleFuncLevel;
  OrderedMap<eInvent, UserInventData> InventLevel;
  OrderedMap<eQuest, IntEnc> QuestLevel;  // rewards claimed

  std::vector<BeastDataPtr> BeastInLobby;
  OrderedMap<int, BeastDataPtr> BeastSlots;  // by lane slot, 0 to 4
  std::deque<BeastDataPtr> BeastEscQueue;    // on the way back from the battle; saved as lobby beasts
  ULongEnc BeastSummonCount;
  ULongEnc BeastUnionCount;
  int BeastKnownMaxID = 0;  // derived, not saved
  OrderedMap<int, bool> BeastKnownDic;
  BeastLevels BeastLevel;
  OrderedMap<int, bool> BeastBookRewardPayRecord;  // normal kinds only
  double BeastGoldPerMinute = 50;                  // a running average, the base of offline gold
  std::uint64_t SerialBeast = 0;                   // the last serial given

  IntEnc EquipUnlockInvenSlotCount;
  std::vector<EquipDataPtr> EquipList;
  double EquipLastCookTotalTime = 0;  // seconds
  ULongEnc EquipLootCount;
  ULongEnc EquipCookCount;
  bool IsStartCook = false;

  LongEnc CurrentStage;
  LongEnc MaxClearStage;  // the highest stage left, won or lost
  LongEnc CompositeCount;
  IntEnc UseSupportFireCount;
  double AccountEXP = 0;  // toward the next level
  double StackedAccountEXP = 0;
  IntEnc AccountLevel;
  std::deque<int> AccountLevelUpQueue;  // levels and beast ids whose windows are yet to be shown
  std::deque<int> NewBeastQueue;
  std::vector<BossClear> BossClearInfos;

  PropertyIODouble Gold;
  PropertyIO Candy;
  PropertyIO Meat;
  std::vector<std::string> PurchasedPackages;
  std::vector<std::string> PurchasedGrowthPackages;
  int BuyGoodsCountMeatEgg = 0;  // each is the row of the next purchase
  int BuyGoodsCountMeatGold = 1;
  bool BuyRemoveAD = false;

  int Tutorial = -1;  // the step; 2000 when finished
  bool IsClearedTutorialCreatorSelector = false;
  int ClearAllStage = -1;  // 1 once the ending has been seen
  OrderedMap<int, bool> BossRewardPayRecord;
  bool Event_EggMeat_181214 = false;  // each: that gift was received
  bool Event_EggMeat_190122 = false;
  bool Event_EggMeat_190214 = false;
  bool Event_EggMeat_190419 = false;

  DateTime LastSavedTime;
  DateTime LastBackupedTime;
  OrderedMap<eCoolTime, DateTime> CoolTimeFinishDic;
  DateTime ShopSpeedBuffFinishTime;
  float TimeAttackElapsedTime = -1;  // seconds; -1 with no run under way

  int BackupSlot = -1;
  int LoadedSaveVersion = 0;  // 0 for a new player
};

}  // namespace skarn
