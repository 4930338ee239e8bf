/*
 * Checks the generated table sheets against what the game depends on, and reports each breach with
 * the file and line it stems from. CheckTables builds one Rules object for the run: Read first
 * parses the sheets into a GameData, and the checks then work on those records, going back to the
 * sheets just for line numbers. A broken rule does not throw; it becomes an error in the context
 * and checking goes on, so one bake can show many breaches. If a sheet is missing or cannot be
 * parsed, the checks do not run, since they would look into incomplete records.
 */
#include "bake/tables/TableRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "data/GameData.h"
#include "data/IDFinder.h"
#include "data/Settings.h"
#include "data/records/EquipData.h"
#include "data/tables/TableText.h"

namespace bake {
namespace {

using namespace skarn;

// Grades stay below this number, so 34 is the highest.
constexpr int kGrades = 35;

class Rules {
 public:
  Rules(BakeContext& context, const TableSheets& sheets) : context(context), sheets(sheets) {}

  bool Read();
  void CheckLevels();
  void CheckReductions();
  void CheckWrecks();
  void CheckBeasts();
  void CheckTutorial();
  void CheckEquipment();
  void CheckShop();
  void CheckQuests();

 private:
  // Hands `holds` back, so that a caller can skip the checks that build on this one. The lookup of
  // the sheet throws for a table that is absent, which is why Read reports such a table without
  // coming through here.
  bool require(bool holds, eTable table, std::string_view column, const std::string& rule) {
    if (!holds) {
      const TableSheet& sheet = sheets.at(table);
      context.Error(sheet.File, sheet.LineOf(column), fmt::format("{}: {}", EnumName(table), rule));
    }
    return holds;
  }

  // A missing text is reported at the table that refers to it, not at the sheet of texts.
  void requireText(int id, eTable table) {
    require(db.LocalizeDic.Contains(id), table, "ID", fmt::format("text {} is missing", id));
  }

  void requireRows(const auto& rows, eTable table, int first, int atLeastTo) {
    // With n rows, the keys first to first + n - 1 must all exist, which leaves no room for a key
    // outside that run. From 0 to at least 35 takes 36 rows: 0 + 36 > 35 holds, 0 + 35 > 35 does
    // not.
    bool unbroken = first + rows.Count() > atLeastTo;
    for (int i = 0; i < rows.Count(); ++i) unbroken &= rows.Contains(first + i);
    require(unbroken, table, "", fmt::format("the rows must run from {} to at least {} with no gap", first, atLeastTo));
  }

  int mostReachable(eQuest quest) const;

  BakeContext& context;
  const TableSheets& sheets;
  // Empty until Read fills it, so no check may run before.
  GameData db;
};

// Goes on after a failure, so that the errors of several tables come out together. Localize is
// looked for as well, although GenerateTables refuses to make it, so whoever passes the sheets
// must have added that one.
bool Rules::Read() {
  bool isWhole = true;
  for (const eTable table : EnumValues<eTable>()) {
    if (table == eTable::Index) continue;
    if (!sheets.contains(table)) {
      context.Error(context.Content / "tables/tables.yaml", 1, fmt::format("there is no table {}", EnumName(table)));
      isWhole = false;
      continue;
    }
    const TableSheet& sheet = sheets.at(table);
    try {
      ReadTable(table, sheet.Text, db);
    } catch (const MalformedTable& error) {
      // The parser names the bad column by its index. An index past the known columns becomes an
      // empty name, for which LineOf falls back to the table's own line.
      isWhole = require(false, table, error.Column < sheet.Columns.size() ? sheet.Columns[error.Column].Name : "",
                        error.what());
    } catch (const std::exception& error) {
      isWhole = require(false, table, "", error.what());
    }
  }
  return isWhole;
}

// The refunds for old saves read the lobby tables as far as they reached then.
void Rules::CheckLevels() {
  using enum eTable;
  requireRows(db.BattleFactorDic, BattleFactor, 0, 1);
  requireRows(db.BattleFactorGemDic, BattleFactorGem, 0, 1);
  requireRows(db.CriChanceGoldDic, CriChanceGold, 0, 1);
  requireRows(db.CriChanceGemDic, CriChanceGem, 0, 1);
  requireRows(db.CreatorDic, CreatorFactor, 0, 35);
  requireRows(db.CreatorAutoDic, CreatorAuto, 0, 48);
  requireRows(db.LobbySpaceDic, LobbySpace, 0, 45);
  requireRows(db.CreatorUpgradeDic, CreatorUpgrade, 0, 19);
  requireRows(db.UpgradeChanceDic, UpgradeChance, 0, 1);
  // Account levels count from 1, so this asks for at least kMaxAccountLevel rows.
  requireRows(db.AccountDic, AccountLevel, 1, Tuning::kMaxAccountLevel);
  requireRows(db.MeatGoldDic, MeatGold, 1, 1);
  requireRows(db.MeatEggDic, MeatEgg, 0, 0);
  requireRows(db.InventionDic[eInvent::AddAtk].Value, Invention, 0, 100);
  requireRows(db.QuestDic[eQuest::Stage].Value, Quest, 0, 1);

  // The level doubles as the grade here, so a row past level 34 fails even when its BeastID equals
  // its level.
  for (const auto& [level, row] : db.CreatorUpgradeDic) {
    require(row.BeastID == level && level < kGrades, CreatorUpgrade, "BeastID",
            "BeastID must equal the level, and name a grade");
  }
  for (const auto& [level, row] : db.AccountDic) require(row.EXP > 0, AccountLevel, "EXP", "EXP must be above 0");
  for (const auto& [level, row] : db.BattleFactorDic) {
    require(row.AddSupportPowerA > 0, BattleFactor, "AddSupportPowerA", "the air strike must do damage at every level");
    require(row.AddSupportPowerC > 0, BattleFactor, "AddSupportPowerC", "the gunship must do damage at every level");
  }
}

void Rules::CheckReductions() {
  for (const auto& [level, row] : db.CreatorDic) {
    // This limit is strict, as a reduction by 100 percent would leave no time at all, while the
    // chance below may reach 100.
    require(row.ReduceTime < 100, eTable::CreatorFactor, "ReduceTime", "ReduceTime must stay below 100 percent");
  }
  for (const auto& [level, row] : db.UpgradeChanceDic) {
    require(row.UpgradeChance <= 100, eTable::UpgradeChance, "UpgradeChance", "a chance is at most 100 percent");
  }
  for (const auto& [level, row] : db.CreatorAutoDic) {
    require(row.AutoCreateTime > 0 && row.AutoUnionTime > 0, eTable::CreatorAuto, "", "the times must be above 0");
  }
  for (const auto& [type, invention] : db.InventionDic) {
    // An invention owns two texts: the one with the number of its enumerator and the one right
    // after it.
    requireText(int(type), eTable::Invention);
    requireText(int(type) + 1, eTable::Invention);
    // The name of the enumerator decides whether the limit applies, so renaming one can switch
    // this check on or off. Factor is a fraction here: 0.99 passes and 1 fails.
    if (!EnumName(type).starts_with("Reduce")) continue;
    for (const auto& [level, row] : invention.Value) {
      require(row.Factor < 1, eTable::Invention, EnumName(type), "a reduction must stay below 1");
    }
  }
}

// A row for every id that a template may have, which covers the bosses.
void Rules::CheckWrecks() {
  // Walks 2 bases, 10 themes and 40 ids in each theme, 800 rows in all. For theme 1000 the ids run
  // from base + 1100 to base + 1490 in steps of 10.
  for (const int base : {IDFinder::kWreckBase, IDFinder::kBollardBase}) {
    for (int theme = 0; theme < 10000; theme += 1000) {
      for (int id = base + theme + 100; id < base + theme + 500; id += 10) {
        // Stops at the first gap, as a missing block of rows would otherwise give hundreds of
        // errors alike.
        if (!require(db.BuildingDic.Contains(id), eTable::Wreck, "ID", fmt::format("there is no row {}", id))) return;
        require(db.BuildingDic[id].HPSeed > 0, eTable::Wreck, "HPSeed", "HPSeed must be above 0");
      }
    }
  }
}

// Their bodies and attacks are built for these roles.
bool SuitsGrade(eBeastRole role, int grade) {
  if (std::set{3, 6, 12, 15, 19, 24, 27, 33}.contains(grade)) return role == eBeastRole::Fly;
  if (std::set{4, 8, 11, 16, 20, 23, 26, 29, 34}.contains(grade)) return role == eBeastRole::Long;
  // Grade 12 must be Fly and grade 16 Long, while a grade in neither set, such as 5, may be Tank
  // or Close.
  return role == eBeastRole::Tank || role == eBeastRole::Close;
}

void Rules::CheckBeasts() {
  constexpr eTable table = eTable::Beast;
  require(db.BeastDic.Count() == 2 * kGrades, table, "", "there must be 35 grades, each with its mutant");
  for (const auto& [id, skill] : db.SkillDic) {
    // The checks further down read through this pointer, so an id without a beast has to be
    // skipped once it is reported.
    const BeastStatusDB* beast = db.BeastDic.Find(id);
    if (!require(beast, table, "ID", fmt::format("there is no beast {}", id))) continue;
    require(beast->Grade == GradeOfBeast(id), table, "Grade", "the grade must match the id");
    require(SuitsGrade(beast->Role, GradeOfBeast(id)), table, "Role",
            fmt::format("beast {} cannot take that role", id));
    require(db.BeastSetReward[id] > 0, table, "BeastSetReward", "the reward for a pair must be above 0");
    require(db.MutantChangeDic.Contains(NormalBeastID(id)), eTable::Mutant, "", "every grade needs a price");
    // Each beast has ten text numbers set aside for its skill, of which two are required. An id 3
    // above kBeastBaseID needs 1100030 and 1100031, besides the text that carries its own id.
    const int skillText = 1100000 + 10 * (id - kBeastBaseID);
    for (const int text : {id, skillText, skillText + 1}) requireText(text, table);
  }
}

// What the script asks of a new player must be within reach, and no more.
void Rules::CheckTutorial() {
  const BeastStatusDB* first = db.BeastDic.Find(BeastIDOfGrade(1));
  const BeastStatusDB* second = db.BeastDic.Find(BeastIDOfGrade(2));
  const LobbySpaceDB* space = db.LobbySpaceDic.Find(0);
  const CreatorTableDB* creator = db.CreatorDic.Find(0);
  const AccountDB* account = db.AccountDic.Find(1);
  if (!first || !second || !space || !creator || !account) return;  // reported above

  // The column serves twice: it finds the line to report and it opens the sentence, as in "the
  // tutorial needs UnionCost of grade 1 to be at most 2".
  const auto needs = [&](bool holds, eTable table, const char* column, const char* what) {
    require(holds, table, column, fmt::format("the tutorial needs {} {}", column, what));
  };
  needs(first->UnionCost <= 2, eTable::Beast, "UnionCost", "of grade 1 to be at most 2");
  // This and the next rule belong together: at stage 1 a pair of grade 1 can be united, but a pair
  // of grade 2 cannot yet.
  needs(first->UnionableStage <= 1, eTable::Beast, "UnionableStage", "of grade 1 to be at most 1");
  needs(second->UnionableStage > 1, eTable::Beast, "UnionableStage", "of grade 2 to be above 1");
  needs(second->LvUpGoldSeedCost <= 12, eTable::Beast, "LvUpGoldSeedCost", "of grade 2 to be at most 12");
  needs(space->MaxCount >= 3, eTable::LobbySpace, "MaxCount", "to start at 3 or more");
  needs(creator->StackCount >= 3, eTable::CreatorFactor, "StackCount", "to start at 3 or more");
  needs(account->EXP > 50, eTable::AccountLevel, "EXP", "of level 1 to be above 50");
}

void Rules::CheckEquipment() {
  constexpr eTable table = eTable::EquipItem;
  std::set<std::pair<int, eBeastRole>> gradesAndRoles;
  bool isAnyLootableAtOnce = false;
  for (const auto& [id, item] : db.EquipItemDic) {
    const int grade = EquipData::GetGrade(id);
    // Integer division drops the last five digits, so 1910101 gives 19. The digit after that is
    // the grade.
    require(id / 100000 == 19 && grade >= 1 && grade <= EquipData::kMaxGrade, table, "ID",
            "an id must read 19GKKxx, G from 1 to 5");
    // The top grade has no successor, so the first half of the condition lets it through without a
    // lookup.
    require(grade >= EquipData::kMaxGrade || db.EquipItemDic.Contains(id + EquipData::kGradeStep), table, "ID",
            "every item needs its next grade");
    const auto bases = {item.Power,      item.Def,       item.MoveSpeed, item.Recovery,
                        item.LootChance, item.LootRatio, item.CriChance, item.CriRatio};
    // Counts the stats above 0. An item with none fails just like an item with two, and a negative
    // value counts as not given.
    require(std::count_if(bases.begin(), bases.end(), [](float base) { return base > 0; }) == 1, table, "",
            "an item gives exactly one stat");
    require(item.DropChance >= 1 && item.DropChance == std::floor(item.DropChance), table, "DropChance",
            "DropChance must be whole and above 0");
    requireText(id, table);
    gradesAndRoles.emplace(grade, item.Role);
    isAnyLootableAtOnce |= item.LootableStage <= 0;
  }
  // The set keeps each pair of grade and role once, however many items share it, so its size
  // reaches the product only when the pairs are all there.
  require(gradesAndRoles.size() == EquipData::kMaxGrade * EnumValues<eBeastRole>().size(), table, "Role",
          "every grade needs every role");
  require(isAnyLootableAtOnce, table, "LootableStage", "something must be lootable from stage 0");
  require(db.EquipItemDic.Contains(1910101), table, "ID", "there is no item 1910101");
}

void Rules::CheckShop() {
  using enum eShopGoods;
  constexpr eTable table = eTable::Shop;
  const auto isOfType = [&](const std::string& id, eShopGoods type) {
    // Contains comes first, so that an id the shop lacks gives false without being looked up.
    return db.ShopDic.Contains(id) && db.ShopDic[id].Type == type;
  };
  std::multiset<eShopGoods> types;
  std::set<std::tuple<int, int, int>> offers;
  for (const auto& [id, goods] : db.ShopDic) {
    types.insert(goods.Type);
    requireText(goods.GoodsStringID, table);
    // A number that matches no enumerator has no name, so an empty name shows a type out of range.
    require(!EnumName(goods.Type).empty(), table, "Type", "a type runs from 0 to 5");
    require(goods.Type != SpeedBuff || (goods.Time >= 1 && goods.Time <= 7), table, "Time",
            "a speed buff lasts 1 to 7 days");
    // Speed buffs and meat are left out of the comparison below, so they may share their numbers
    // with other goods.
    if (goods.Type == SpeedBuff || goods.Type == MeatGold || goods.Type == MeatEgg) continue;
    // The set refuses a triple it already holds, so the error falls on the later of two equal
    // products.
    require(offers.emplace(goods.CandyCount, goods.BonusCount, goods.Price).second, table, "Price",
            "the shop tells products apart by candy, bonus and price, and " + id + " repeats another's");
  }
  require(isOfType("speedbuff.candy7", SpeedBuff) && types.count(SpeedBuff) >= 2, table, "",
          "speedbuff.candy7 and a shorter speed buff are needed");
  require(types.count(MeatGold) == 1 && types.count(MeatEgg) == 1, table, "",
          "each kind of meat needs exactly one row");
  require(types.count(IAP_Package) > 0, table, "", "there must be a package");
  // No candy products at all also passes, as 0 is even.
  require(types.count(IAP) % 2 == 0, table, "", "candy products are shown in pairs");

  // The setting and the sheet are compared from both sides: each listed id must be a growth pack,
  // and both must count five. A sixth pack in the sheet fails even if the list is untouched.
  const std::vector<std::string> growth = Settings::List("shop.growthOrder");
  const bool areListed =
      std::all_of(growth.begin(), growth.end(), [&](const auto& id) { return isOfType(id, IAP_Growth); });
  require(areListed && growth.size() == 5 && types.count(IAP_Growth) == 5, table, "",
          "the growth packs must be the five of the setting shop.growthOrder");
}

// The highest goal a player can meet, used to refuse quests that could never be finished. Merging
// yields 34 of the 35 grades, so NewBeast ends at 68, normal beasts and mutants together, and
// NewMutant at 34. BeastSpace takes the largest MaxCount of any lobby row, so it follows the
// table.
int Rules::mostReachable(eQuest quest) const {
  constexpr int kMergeableGrades = kGrades - 1;
  int space = 0;
  for (const auto& [level, row] : db.LobbySpaceDic) space = std::max(space, row.MaxCount);
  switch (quest) {
    case eQuest::NewBeast: return 2 * kMergeableGrades;
    case eQuest::NewMutant: return kMergeableGrades;
    case eQuest::AccountLevel: return Tuning::kMaxAccountLevel;
    case eQuest::Stage: return Tuning::kLastStage;
    case eQuest::InventProgress: return 1000;
    case eQuest::SumBeastLevel: return kMergeableGrades * Tuning::BeastMaxLevel;
    case eQuest::BeastSpace: return space;
    // These quests have no natural end, so the goal is in effect unlimited.
    default: return INT32_MAX;
  }
}

// Collecting moves a quest to its next row, so one without an end would leave a level that no save can load.
void Rules::CheckQuests() {
  for (const auto& [type, quest] : db.QuestDic) {
    requireText(int(type), eTable::Quest);
    const std::string column = fmt::format("{}Goal", EnumName(type));
    const int most = mostReachable(type);
    bool hasEnded = false;
    for (const auto& [level, row] : quest.Value) {
      // Set before the row is judged, so the row with -1 is already held to the rules of the end,
      // and every later row too. Goals of 5, 10, -1 pass; in 5, -1, 10 the last row fails.
      hasEnded |= row.Factor == -1;
      const bool isSound =
          hasEnded ? row.Factor == -1 && row.Reward <= 0 : row.Factor > 0 && row.Factor <= most && row.Reward > 0;
      require(isSound, eTable::Quest, column,
              fmt::format("{} must be from 1 to {} with a reward, then -1 with none", column, most));
    }
    // Also catches a quest without rows, for which the loop never ran.
    require(hasEnded, eTable::Quest, column, column + " must end in -1");
  }
}

}  // namespace

void CheckTables(BakeContext& context, const TableSheets& sheets) {
  Rules rules(context, sheets);
  if (!rules.Read()) return;
  rules.CheckLevels();
  rules.CheckReductions();
  rules.CheckWrecks();
  rules.CheckBeasts();
  // Keep this after the level and beast checks: it returns without a word when a row it needs is
  // absent, and counts on them for the report.
  rules.CheckTutorial();
  rules.CheckEquipment();
  rules.CheckShop();
  rules.CheckQuests();
}

}  // namespace bake
