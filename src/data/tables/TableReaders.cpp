/*
 * Turns the plain text of one game table into records in `GameTables`. `ReadTable` splits the text
 * into rows and hands each to the reader that `kReaders` holds for that table. Each call on a row
 * takes its next column, so the order of the calls is the file format: a swapped or missing call
 * shifts what the later fields get.
 */
#include <algorithm>

#include "data/balance/Tuning.h"
#include "data/tables/TableFiles.h"
#include "data/tables/TableText.h"

// Each reader takes one row, column by column. The members of a braced list are evaluated from left to right.
namespace skarn {
namespace {

// Stamina grows by `perLevel` up to level 101, and ever more slowly after it.
std::vector<float> StaminaByLevel(float first, float perLevel) {
  // Slots 0 and 1 both hold `first`, and the extra slot lets a level serve as the index.
  std::vector<float> stamina(Tuning::BeastMaxLevel + 1, first);
  for (std::size_t level = 2; level < stamina.size(); ++level) {
    // The divisor reaches 100 at level 101, and up to there `min` holds the step at `perLevel`.
    // With 10 per level, level 101 adds 10, level 102 about 9.9 and level 201 only 5.
    stamina[level] = stamina[level - 1] + std::min(perLevel, perLevel / float(level - 1) * 100);
  }
  return stamina;
}

void SetWreckTable(TableRow& row, GameTables& tables) {
  const int id = row.Int();
  tables.BuildingDic.Add(id, {.HPSeed = row.Float(), .GoldSeed = row.DoubleAny(), .LibKillRate = row.Float()});
}

void SetBeastTable(TableRow& row, GameTables& tables) {
  const int id = row.Int();
  BeastStatusDB& beast = tables.BeastDic.Add(id, {.ID = id});
  beast.SetRole(row.Text());
  beast.Grade = row.Int();
  beast.UnionableStage = row.Int();
  beast.MoveSpeed = row.Float();
  beast.BasePower = row.Float();
  beast.PowerPerLv = row.Float();
  beast.LvUpGoldSeedCost = row.LongAny();
  // Kept aside, as the table by level also needs the growth, which is the next column.
  const float firstStamina = row.Float();
  beast.StaminaPerLv = row.Float();
  beast.MaxStaminaTable = StaminaByLevel(firstStamina, beast.StaminaPerLv);
  beast.BaseRecover = row.Float();
  beast.AfterAttack = row.Float();
  beast.CriChance = row.Float();
  beast.LootChance = row.Float();
  beast.UnionCost = row.Int();
  beast.FirstUnionReward = row.Int();
  tables.BeastSetReward.Add(id, row.Int());
  beast.LvRewardSeed = row.Int();

  std::vector<int>& ids = tables.BeastKeyIDList;
  // Inserting at the lower bound keeps the ids ascending whatever the order of the rows: 5, 2, 9
  // ends as 2, 5, 9, so 2 is the default and 9 the maximum.
  ids.insert(std::lower_bound(ids.begin(), ids.end(), id), id);
  tables.DefaultNewBeastID = ids.front();
  tables.MaxBeastID = ids.back();
  // The grade of the beast with the highest id, not a maximum over the grades. This row may be
  // that beast, so its `Grade` must be set by now.
  tables.BeastMaxGrade = tables.BeastDic[ids.back()].Grade;
}

void SetMutantTable(TableRow& row, GameTables& tables) {
  const int id = row.Int();
  tables.MutantChangeDic.Add(id, {.Cost = row.Int()});
}

void SetEquipItemTable(TableRow& row, GameTables& tables) {
  EquipItemDB& item = tables.EquipItemDic.Add(row.Int(), {});
  item.SetRole(row.Text());
  item.LootableStage = row.Int();
  item.DropChance = row.Float();
  // A base and its growth per level for each of eight stats; this list sets the order of the
  // sixteen columns.
  for (float* value :
       {&item.Power, &item.PowerPerLv, &item.Def, &item.DefPerLv, &item.MoveSpeed, &item.MoveSpeedPerLv, &item.Recovery,
        &item.RecoveryPerLv, &item.LootChance, &item.LootChancePerLv, &item.LootRatio, &item.LootRatioPerLv,
        &item.CriChance, &item.CriChancePerLv, &item.CriRatio, &item.CriRatioPerLv}) {
    *value = row.Float();
  }
  item.SellMeatBasis = row.Int();
  item.SellMeatPerLv = row.Int();
}

void SetBattleFactorTable(TableRow& row, GameTables& tables) {
  BattleFactorDB& level = tables.BattleFactorDic.Add(row.Int(), {});
  for (float* value : {&level.AddPower, &level.AddCriticalRatio, &level.AddGoldLootRatio, &level.AddSupportPowerA,
                       &level.AddSupportPowerB, &level.AddSupportPowerC}) {
    *value = row.Float();
  }
  level.Cost = row.Rounded();
}

void SetBattleFactorGemTable(TableRow& row, GameTables& tables) {
  BattleFactorDB& level = tables.BattleFactorGemDic.Add(row.Int(), {});
  // Battle recovery comes before lobby recovery here, the reverse of their order in
  // `BattleFactorDB`. The support powers keep their 0.
  for (float* value : {&level.AddPower, &level.AddCriticalRatio, &level.AddGoldLootRatio, &level.AddBattleRecovery,
                       &level.AddLobbyRecovery}) {
    *value = row.Float();
  }
  level.Cost = row.Int();
}

void SetCriChanceGoldTable(TableRow& row, GameTables& tables) {
  const int level = row.Int();
  tables.CriChanceGoldDic.Add(level, {.AddChance = row.Float(), .Cost = row.Rounded()});
}

void SetCriChanceGemTable(TableRow& row, GameTables& tables) {
  const int level = row.Int();
  // The column is a whole number, but `Cost` is a double, and braces refuse that conversion unless
  // it is spelled out.
  tables.CriChanceGemDic.Add(level, {.AddChance = row.Float(), .Cost = double(row.Long())});
}

void SetCreatorTable(TableRow& row, GameTables& tables) {
  const int level = row.Int();
  tables.CreatorDic.Add(
      level,
      {.StackCount = row.Int(), .StackCountCost = row.Int(), .ReduceTime = row.Float(), .ReduceTimeCost = row.Int()});
}

void SetCreatorAutoTable(TableRow& row, GameTables& tables) {
  const int level = row.Int();
  tables.CreatorAutoDic.Add(level, {.AutoUnionTime = row.Float(), .AutoCreateTime = row.Float(), .Cost = row.Int()});
}

void SetLobbySpaceTable(TableRow& row, GameTables& tables) {
  const int level = row.Int();
  tables.LobbySpaceDic.Add(level, {.MaxCount = row.Int(), .Cost = row.Int()});
}

void SetCreatorUpgradeTable(TableRow& row, GameTables& tables) {
  const int level = row.Int();
  tables.CreatorUpgradeDic.Add(level, {.BeastID = row.Int(), .Chance = row.Float(), .Cost = row.Int()});
}

void SetUpgradeChanceTable(TableRow& row, GameTables& tables) {
  const int level = row.Int();
  tables.UpgradeChanceDic.Add(level, {.UpgradeChance = row.Float(), .Cost = row.Int()});
}

void SetAccountTable(TableRow& row, GameTables& tables) {
  const int level = row.Int();
  tables.AccountDic.Add(level, {.EXP = row.Double(), .CandyReward = row.Int(), .MeatReward = row.Int()});
}

void SetMeatGoldTable(TableRow& row, GameTables& tables) {
  const int purchase = row.Int();
  tables.MeatGoldDic.Add(purchase, {.MeatAmount = row.Int(), .Cost = row.Rounded()});
}

void SetMeatEggTable(TableRow& row, GameTables& tables) {
  const int purchase = row.Int();
  tables.MeatEggDic.Add(purchase, {.MeatAmount = row.LongAny(), .Cost = row.Int()});
}

void SetShopTable(TableRow& row, GameTables& tables) {
  const std::string id(row.Text());
  tables.ShopDic.Add(id, {.Type = eShopGoods(row.Int()),
                          .GoodsStringID = row.Int(),
                          .CandyCount = row.Int(),
                          .GoldCount = row.Rounded(),
                          .MeatCount = row.Int(),
                          .Time = row.Int(),
                          .BonusCount = row.Int(),
                          .Price = row.RoundedInt()});
}

void SetQuestTable(TableRow& row, GameTables& tables) {
  const int level = row.Int();
  // One row holds a level of every quest: after the level come a goal and a reward for each. The
  // kinds must be in the map already, or the loop would read nothing.
  for (auto& [type, quest] : tables.QuestDic) quest.Value.Add(level, {.Factor = row.Int(), .Reward = row.Int()});
}

void SetInventionTable(TableRow& row, GameTables& tables) {
  const int level = row.Int();
  for (auto& [type, invention] : tables.InventionDic) {
    // Counts each row of an invention but its first, so the test must come before `Add`. Three
    // inventions with levels 0 to 5 make 15.
    if (!invention.Value.Empty()) ++tables.InventAllMaxLevel;
    invention.Value.Add(level, {.Factor = row.Float()});
  }
}

void SetLocalizeTable(TableRow& row, GameTables& tables) {
  LocalizeDB& text = tables.LocalizeDic.Add(row.Int(), {});
  for (const eLang language : kLocalizeColumns) {
    std::string& word = text.Word.Add(language, std::string(row.Text()));
    // A backslash in the table stands for a line break.
    std::replace(word.begin(), word.end(), '\\', '\n');
  }
}

template <class E, class Record>
void AddEveryKind(OrderedMap<E, Record>& map) {
  // A repeated key throws, so these tables can be read only once into the same `GameTables`.
  for (const E kind : EnumValues<E>()) map.Add(kind, {});
}

// In the order of `eTable`, from Wreck on.
constexpr void (*kReaders[])(TableRow&, GameTables&){
    SetWreckTable,         SetBeastTable,         SetMutantTable,          SetEquipItemTable,
    SetBattleFactorTable,  SetCriChanceGoldTable, SetBattleFactorGemTable, SetCriChanceGemTable,
    SetCreatorTable,       SetCreatorAutoTable,   SetLobbySpaceTable,      SetCreatorUpgradeTable,
    SetUpgradeChanceTable, SetAccountTable,       SetMeatGoldTable,        SetMeatEggTable,
    SetShopTable,          SetQuestTable,         SetInventionTable,       SetLocalizeTable};
// Catches a reader added or left out, as Localize is last in the enum with the value 20, but not
// two readers swapped.
static_assert(std::size(kReaders) == std::size_t(eTable::Localize));

}  // namespace

void ReadTable(eTable table, std::string_view plainText, GameTables& tables) {
  if (table == eTable::Index) Fail("the Index holds no records");
  if (table == eTable::Quest) AddEveryKind(tables.QuestDic);
  if (table == eTable::Invention) AddEveryKind(tables.InventionDic);
  // The Index, 0, has no reader, hence the minus 1: MeatGold is 15 and takes slot 14. If a row
  // throws, the rows before it stay in `tables`.
  for (TableRow row : TableRow::Split(plainText)) kReaders[std::size_t(table) - 1](row, tables);
}

}  // namespace skarn
