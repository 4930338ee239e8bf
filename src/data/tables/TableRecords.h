#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Kinds.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "projectiles/skills/SkillType.h"

namespace engine {
class Node;
}

// The rows of the game tables. In a table of levels, row L holds the value at L and the price of L + 1.
namespace skarn {

struct BuildingStatusDB {
  float HPSeed = 0;
  double GoldSeed = 0;  // gold per point of damage
  float LibKillRate = 0;
};

struct BeastStatusDB {
  void SetRole(std::string_view letter);
  Ref<Node> BattlePrefab() const;

  int ID = 0;
  eBeastRole Role = eBeastRole::Tank;
  int Grade = 0;
  int UnionableStage = 0;
  float MoveSpeed = 0;
  float BasePower = 0;
  float PowerPerLv = 0;
  std::int64_t LvUpGoldSeedCost = 0;
  float StaminaPerLv = 0;
  std::vector<float> MaxStaminaTable;  // by level
  float BaseRecover = 0;
  float AfterAttack = 0;  // seconds
  float CriChance = 0;
  float LootChance = 0;
  int UnionCost = 0;         // meat
  int FirstUnionReward = 0;  // candy
  int LvRewardSeed = 0;
};

struct MutantDB {
  int Cost = 0;  // candy
};

// An item gives one stat: the first, in the order of these fields, whose base is above 0.
struct EquipItemDB {
  void SetRole(std::string_view letter);
  eStat Stat() const;
  float GetStatValue(int level) const;
  int GetStatNameID() const;  // 0 when it gives none

  eBeastRole Role = eBeastRole::Tank;
  std::int64_t LootableStage = 0;
  float DropChance = 0;  // a weight
  float Power = 0, PowerPerLv = 0;
  float Def = 0, DefPerLv = 0;
  float MoveSpeed = 0, MoveSpeedPerLv = 0;
  float Recovery = 0, RecoveryPerLv = 0;
  float LootChance = 0, LootChancePerLv = 0;
  float LootRatio = 0, LootRatioPerLv = 0;
  float CriChance = 0, CriChancePerLv = 0;
  float CriRatio = 0, CriRatioPerLv = 0;
  int SellMeatBasis = 0, SellMeatPerLv = 0;
};

struct BattleFactorDB {
  float AddPower = 0;
  float AddCriticalRatio = 0;
  float AddGoldLootRatio = 0;
  float AddLobbyRecovery = 0;
  float AddBattleRecovery = 0;
  float AddSupportPowerA = 0;
  float AddSupportPowerB = 0;
  float AddSupportPowerC = 0;
  double Cost = 0;
};

struct CriChanceDB {
  float AddChance = 0;
  double Cost = 0;
};

struct CreatorTableDB {
  int StackCount = 0;
  int StackCountCost = 0;
  float ReduceTime = 0;  // percent
  int ReduceTimeCost = 0;
};

struct CreatorAutoDB {
  float AutoUnionTime = 0;  // seconds
  float AutoCreateTime = 0;
  int Cost = 0;
};

struct LobbySpaceDB {
  int MaxCount = 0;
  int Cost = 0;
};

struct CreatorUpgradeDB {
  int BeastID = 0;  // grades above the first
  float Chance = 0;
  int Cost = 0;
};

struct UpgradeChanceDB {
  float UpgradeChance = 0;  // percent
  int Cost = 0;
};

struct AccountDB {
  double EXP = 0;  // from this level to the next
  int CandyReward = 0;
  int MeatReward = 0;
};

struct MeatGoldDB {
  int MeatAmount = 0;
  double Cost = 0;
};

struct MeatEggDB {
  std::int64_t MeatAmount = 0;
  int Cost = 0;
};

struct ShopDB {
  eShopGoods Type = eShopGoods::IAP;
  int GoodsStringID = 0;
  int CandyCount = 0;
  double GoldCount = 0;
  int MeatCount = 0;
  int Time = 0;  // days
  int BonusCount = 0;
  int Price = 0;
};

struct QuestValueDB {
  int Factor = 0;  // the goal; negative once the quest is over
  int Reward = 0;
};

struct QuestDB {
  OrderedMap<int, QuestValueDB> Value;
};

struct InventionLvDB {
  float Factor = 0;
};

struct InventionDB {
  OrderedMap<int, InventionLvDB> Value;
};

struct LocalizeDB {
  OrderedMap<eLang, std::string> Word;
};

// The records below come from templates and built-in rows, not from table files.

struct TroopDB {
  bool IsSameRole(eTroopRole targetRole) const { return Role == targetRole; }

  eTroopSize Size = eTroopSize::Normal;
  eTroopRole Role = eTroopRole::Ground;
  eTroopFire FireType = eTroopFire::Normal;
  int OneTimeShootCount = 0;
  std::vector<eMapType> CoverageRegion;
  Ref<Node> Prefab;
};

struct MapDB {
  eMapType Type = eMapType::AnyWhere;
  Ref<Node> Prefab;
};

struct SkillDB {
  eSkillType Type = eSkillType::NoSkill;
  float Chance = 0;
  float Value = 0;
};

}  // namespace skarn
