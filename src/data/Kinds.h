#pragma once

#include "app/Prelude.h"
#include "engine/core/EnumNames.h"

// The enumerations that the tables, the save and the content share. Their names are stored: never rename one.
namespace skarn {

enum class eLang { KR, EN, FR, ZhHant, DE, PT, ZhHans, ES, JP, RU, ID, TH, IT, VI, Unknown };

enum class eScreenType { Wide16_9, Wide16_10, Wide18_9, Wide3_4 };

enum class eBeastRole { Tank, Close, Long, Fly };

// What an item of equipment raises.
enum class eStat { Power, Def, MoveSpeed, Recovery, LootChance, LootRatio, CriChance, CriRatio, Nothing };

// The lobby's functions and derived values. Those before OverClock are bought level by level.
enum class eLobbyStatus {
  Space,
  CreatorTime,
  CreatorMaxCount,
  AutoCreate,
  AutoUnion,
  UnionUpgradeChance,
  CreatorUpgrade,
  OverClock,
  MutantChance,
  DiscountComposite,
  Recovery,
  ReduceBeastLevelUpCost
};

enum class eBattleItem {
  GoldPower,
  GoldCriChance,
  GoldCriRatio,
  GoldLootRatio,
  GoldSupportPowerA,
  GoldSupportPowerB,
  GoldSupportPowerC,
  CandyRecoveryBattle,
  CandyRecoveryLobby,
  CandyPower,
  CandyCriChance,
  CandyCriRatio,
  CandyLootRatio
};

constexpr bool IsPaidInCandy(eBattleItem item) { return item >= eBattleItem::CandyRecoveryBattle; }

// The values derived from battle items and inventions.
enum class eBattleStatus {
  Power,
  CriChance,
  CriRatio,
  GoldLootChance,
  GoldLootRatio,
  MeatLootChance,
  Recovery,
  BonusBoxPercent,
  WreckDropGoldChance,
  WreckDropGoldRatio,
  WreckDropCandyChance,
  WreckDropMeatChance,
  ReduceSupportCoolA,
  ReduceSupportCoolB,
  ReduceSupportCoolC,
  AddSupportPowerA,
  AddSupportPowerB,
  AddSupportPowerC
};

// The value of an invention or a quest is also the text id of its name.
enum class eInvent {
  AddAtk = 50500100,
  AddStageRecovery = 50500200,
  WreckHitGoldChance = 50500300,
  WreckHitGoldRatio = 50500400,
  WreckHitMeatChance = 50500500,
  OfflineGold = 50500600,
  WreckBreakGoldChance = 50500700,
  WreckBreakGoldRatio = 50500800,
  WreckBreakCandyChance = 50500900,
  WreckBreakMeatChance = 50501000,
  AddUpgradeChance = 50501100,
  AddSupplyBoxChance = 50501200,
  ReduceUnionCost = 50501300,
  ReduceSupportSkillCooltimeA = 50501400,
  ReduceSupportSkillCooltimeB = 50501500,
  ReduceSupportSkillCooltimeC = 50501600,
  ReduceCookTIme = 50501700,
  AddMutantChance = 50501800,
  AddCriRatio = 50501900,
  ReduceBeastLevelUpCost = 50502000
};

enum class eQuest {
  NewBeast = 50600101,
  AccountLevel,
  Stage,
  NewMutant,
  UseSupport,
  CreateBeast,
  UnionBeast,
  EquipFind,
  EquipCook,
  InventProgress,
  SumBeastLevel,
  BeastSpace
};

enum class eCoolTime {
  ADSpeedBuff,
  ADGoldBuff,
  ADCandy,
  ADRecovery,
  BattleAssistA,
  BattleAssistB,
  BattleAssistC,
  EquipCook,
  BattleAssistD
};

enum class eShopGoods { IAP, SpeedBuff, MeatGold, MeatEgg, IAP_Package, IAP_Growth };

enum class eSupplyBoxType { Gold, SuperGold, Meat, Candy, BeastHeal, BeastSuperHeal, Meteo, SpeedUp, Ads };

enum class eSpeedUpAcquirePath { Purchase, AdsReward, StageBuff };

enum class eStageType { NormalStage, SubBossStage, MainBossStage };

enum class eMapType { Field, EnterCity, City, LeaveCity, AnyWhere, Boss };

// Each value is the last stage of that family of themes.
enum class eMapTheme { Earth = 600, Universe = 1200, Space = 1600, Evil = 2000 };

enum class eSpawnArea { Prob, FrontTroop, Wreck, BehindTroop, Boss };

enum class eTroopSize { Normal, Large };
enum class eTroopRole { Ground, Fly };
enum class eTroopFire { Normal, Missile };

}  // namespace skarn

template <>
struct engine::EnumRange<skarn::eInvent> {
  static constexpr int kFirst = 50500100, kStep = 100, kCount = 20;
};

template <>
struct engine::EnumRange<skarn::eQuest> {
  static constexpr int kFirst = 50600101, kStep = 1, kCount = 12;
};

template <>
struct engine::EnumRange<skarn::eMapTheme> {
  static constexpr int kFirst = 600, kStep = 200, kCount = 8;
};
