#pragma once

#include "data/tables/TableRecords.h"

namespace skarn {

// What the table files hold, each table in the order of its rows.
struct GameTables {
  OrderedMap<int, BuildingStatusDB> BuildingDic;
  OrderedMap<int, BeastStatusDB> BeastDic;
  OrderedMap<int, int> BeastSetReward;  // candy for knowing both a kind and its mutant
  OrderedMap<int, MutantDB> MutantChangeDic;
  OrderedMap<int, EquipItemDB> EquipItemDic;
  OrderedMap<int, BattleFactorDB> BattleFactorDic;     // bought with gold
  OrderedMap<int, BattleFactorDB> BattleFactorGemDic;  // bought with candy
  OrderedMap<int, CriChanceDB> CriChanceGoldDic;
  OrderedMap<int, CriChanceDB> CriChanceGemDic;
  OrderedMap<int, CreatorTableDB> CreatorDic;
  OrderedMap<int, CreatorAutoDB> CreatorAutoDic;
  OrderedMap<int, LobbySpaceDB> LobbySpaceDic;
  OrderedMap<int, CreatorUpgradeDB> CreatorUpgradeDic;
  OrderedMap<int, UpgradeChanceDB> UpgradeChanceDic;
  OrderedMap<int, AccountDB> AccountDic;
  OrderedMap<int, MeatGoldDB> MeatGoldDic;  // by purchase, from 1
  OrderedMap<int, MeatEggDB> MeatEggDic;    // by purchase, from 0
  OrderedMap<std::string, ShopDB> ShopDic;
  OrderedMap<eQuest, QuestDB> QuestDic;
  OrderedMap<eInvent, InventionDB> InventionDic;
  OrderedMap<int, LocalizeDB> LocalizeDic;

  std::vector<int> BeastKeyIDList;  // every beast id, ascending
  int DefaultNewBeastID = 0;        // the smallest of them
  int MaxBeastID = 0;
  int BeastMaxGrade = 0;
  int InventAllMaxLevel = 0;  // the sum of every invention's last level
};

}  // namespace skarn
