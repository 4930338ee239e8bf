/*
 * Answers what the next level of a lobby function or battle item costs, what a level is worth,
 * where its levels end and which texts describe it. The level tables have different row types, so
 * FromLadder picks the table and columns for a type, wraps them in a Ladder and hands that to the
 * caller's `read`. Types without a table yield the caller's fallback instead. A new function or
 * item therefore needs a case in FromLadder and its texts, and the queries then work unchanged.
 */
#include <cmath>
#include <limits>

#include "data/GameData.h"
#include "data/UserProperty.h"

namespace skarn {
namespace {

// The two columns of a level table that serve one function.
template <class Row, class ValueColumn, class CostColumn>
struct Ladder {
  // Both column types are deduced separately, so a value and its cost may have different number
  // types.
  Ladder(const OrderedMap<int, Row>& rows, ValueColumn value, CostColumn cost) : rows(rows), value(value), cost(cost) {}

  // The columns are member pointers, which lets one class read any row type; the result is widened
  // to double whatever the column holds.
  double Value(int level) const { return rows[level].*value; }
  double Cost(int level) const { return rows[level].*cost; }
  // Levels are keyed from 0, so 11 rows mean that level 10 is the last.
  int LastLevel() const { return rows.Count() - 1; }  // the bake sees to row 0 and to there being no gaps

  // Held by reference, so a Ladder must not outlive the tables. Here each one lives just for the
  // call to `read`.
  const OrderedMap<int, Row>& rows;
  ValueColumn value;
  CostColumn cost;
};

// Gives `read` the ladder of a function; one that has none gives `otherwise`.
template <class Result, class Read>
Result FromLadder(const GameTables& db, eLobbyStatus type, Result otherwise, Read read) {
  using enum eLobbyStatus;
  // Each case builds a different Ladder type, which is why the ladder goes to a generic callback
  // rather than being returned. AutoCreate and AutoUnion read different values but share one Cost
  // column.
  switch (type) {
    case Space: return read(Ladder(db.LobbySpaceDic, &LobbySpaceDB::MaxCount, &LobbySpaceDB::Cost));
    case CreatorTime: return read(Ladder(db.CreatorDic, &CreatorTableDB::ReduceTime, &CreatorTableDB::ReduceTimeCost));
    case CreatorMaxCount:
      return read(Ladder(db.CreatorDic, &CreatorTableDB::StackCount, &CreatorTableDB::StackCountCost));
    case AutoCreate: return read(Ladder(db.CreatorAutoDic, &CreatorAutoDB::AutoCreateTime, &CreatorAutoDB::Cost));
    case AutoUnion: return read(Ladder(db.CreatorAutoDic, &CreatorAutoDB::AutoUnionTime, &CreatorAutoDB::Cost));
    case UnionUpgradeChance:
      return read(Ladder(db.UpgradeChanceDic, &UpgradeChanceDB::UpgradeChance, &UpgradeChanceDB::Cost));
    case CreatorUpgrade: return read(Ladder(db.CreatorUpgradeDic, &CreatorUpgradeDB::Chance, &CreatorUpgradeDB::Cost));
    default: return otherwise;
  }
}

// The same selection for battle items. This switch has no default, so a compiler with the warning
// enabled can point out an item that lacks a case.
template <class Result, class Read>
Result FromLadder(const GameTables& db, eBattleItem type, Result otherwise, Read read) {
  using enum eBattleItem;
  using Row = BattleFactorDB;
  // Gold and candy items that share a column differ in table: GoldPower and CandyPower both read
  // AddPower, one from BattleFactorDic and the other from BattleFactorGemDic. Both arms are
  // lvalues of one type, so the ladder refers to the table itself and not to a temporary copy.
  const auto factor = [&](float Row::*value) {
    return read(Ladder(IsPaidInCandy(type) ? db.BattleFactorGemDic : db.BattleFactorDic, value, &Row::Cost));
  };
  switch (type) {
    case GoldPower:
    case CandyPower: return factor(&Row::AddPower);
    case GoldCriRatio:
    case CandyCriRatio: return factor(&Row::AddCriticalRatio);
    case GoldLootRatio:
    case CandyLootRatio: return factor(&Row::AddGoldLootRatio);
    case GoldSupportPowerA: return factor(&Row::AddSupportPowerA);
    case GoldSupportPowerB: return factor(&Row::AddSupportPowerB);
    case GoldSupportPowerC: return factor(&Row::AddSupportPowerC);
    case CandyRecoveryBattle: return factor(&Row::AddBattleRecovery);
    case CandyRecoveryLobby: return factor(&Row::AddLobbyRecovery);
    case GoldCriChance: return read(Ladder(db.CriChanceGoldDic, &CriChanceDB::AddChance, &CriChanceDB::Cost));
    case CandyCriChance: return read(Ladder(db.CriChanceGemDic, &CriChanceDB::AddChance, &CriChanceDB::Cost));
  }
  return otherwise;
}

// Marks a type without a ladder, so callers must check for it before calculating. It is lowest()
// because min() of a double is a tiny positive number.
constexpr double kNoValue = std::numeric_limits<double>::lowest();

// A function's texts follow its name at fixed offsets.
int LobbyText(eLobbyStatus type, int offset) {
  // Depends on the numeric order of eLobbyStatus: value 3 with offset 2 gives 50300042. Inserting
  // or moving an enumerator shifts the texts, and types outside the range get 0.
  return type >= eLobbyStatus::Space && type <= eLobbyStatus::UnionUpgradeChance ? 50300010 + 10 * int(type) + offset
                                                                                 : 0;
}

struct BattleItemTexts {
  int Name, Descript, ValueName, Next;
};

BattleItemTexts TextsOf(eBattleItem type) {
  // Rows are found by the enum's numeric value, so their order must follow eBattleItem. Most candy
  // rows have a name of their own but reuse the other texts of the gold item.
  static constexpr BattleItemTexts kByItem[]{
      {50400010, 50400013, 50400011, 50400012},  // GoldPower
      {50400030, 50400033, 50400031, 50400032},  // GoldCriChance
      {50400040, 50400043, 50400041, 50400042},  // GoldCriRatio
      {50400050, 50400053, 50400051, 50400052},  // GoldLootRatio
      {50400060, 50400063, 50400061, 50400062},  // GoldSupportPowerA
      {50400070, 50400073, 50400071, 50400072},  // GoldSupportPowerB
      {50400080, 50400083, 50400081, 50400082},  // GoldSupportPowerC
      {50400160, 50400163, 50400161, 50400162},  // CandyRecoveryBattle
      {50400170, 50400173, 50400161, 50400162},  // CandyRecoveryLobby
      {50400110, 50400013, 50400011, 50400012},  // CandyPower
      {50400130, 50400033, 50400031, 50400032},  // CandyCriChance
      {50400140, 50400043, 50400041, 50400042},  // CandyCriRatio
      {50400150, 50400053, 50400051, 50400052},  // CandyLootRatio
  };
  // The cast turns a negative value into a huge one, so a single comparison covers both ends;
  // outside the table all four ids are 0.
  return std::size_t(type) < std::size(kByItem) ? kByItem[std::size_t(type)] : BattleItemTexts{};
}

}  // namespace

// The row of the current level holds the price of leaving it. The result type is spelled out
// because the fallback is an int and would otherwise narrow the cost. A type without a ladder gets
// that large fallback as its price.
std::int64_t GameData::GetLobbyStatusLevelUpCost(eLobbyStatus type) const {
  return FromLadder<std::int64_t>(*this, type, std::numeric_limits<int>::max(), [&](const auto& ladder) {
    return RoundToInt64(ladder.Cost(UserProperty::LobbyFuncLevel[type].Value()));
  });
}

// Reads any level the caller names, not just the saved one, so the next level can be previewed.
// The level must exist in the table.
double GameData::GetLobbyStatusRawValue(eLobbyStatus type, int lv) const {
  return FromLadder(*this, type, kNoValue, [&](const auto& ladder) { return ladder.Value(lv); });
}

int GameData::LastLevel(eLobbyStatus type) const {
  return FromLadder(*this, type, -1, [](const auto& ladder) { return ladder.LastLevel(); });
}

bool GameData::IsLobbyStatusMaxLevel(eLobbyStatus type) const {
  // This must come first: OverClock has no ladder, so the next line would report it as finished.
  if (type == eLobbyStatus::OverClock) return false;
  // A LastLevel of -1 means there is nothing to buy, which counts as finished.
  return LastLevel(type) < 0 || UserProperty::LobbyFuncLevel[type].Value() >= LastLevel(type);
}

// Battle costs stay in double, rounded to a whole number, where lobby costs become 64-bit
// integers.
double GameData::GetBattleItemLevelUpCost(eBattleItem type) const {
  return FromLadder(*this, type, std::numeric_limits<double>::max(), [&](const auto& ladder) {
    return std::nearbyint(ladder.Cost(UserProperty::BattleFuncLevel[type].Value()));
  });
}

double GameData::GetBattleItemRawValue(eBattleItem type, int lv) const {
  return FromLadder(*this, type, kNoValue, [&](const auto& ladder) { return ladder.Value(lv); });
}

int GameData::LastLevel(eBattleItem type) const {
  return FromLadder(*this, type, -1, [](const auto& ladder) { return ladder.LastLevel(); });
}

bool GameData::IsBattleItemMaxLevel(eBattleItem type) const {
  return LastLevel(type) < 0 || UserProperty::BattleFuncLevel[type].Value() >= LastLevel(type);
}

int GameData::GetStringIDLobbyFuncItemName(eLobbyStatus type) {
  // These two names are given directly instead of being computed by LobbyText.
  constexpr int kCreatorUpgradeName = 50300080, kOverClockName = 75000013;
  if (type == eLobbyStatus::CreatorUpgrade) return kCreatorUpgradeName;
  return type == eLobbyStatus::OverClock ? kOverClockName : LobbyText(type, 0);
}
int GameData::GetStringIDLobbyFuncValueName(eLobbyStatus type) { return LobbyText(type, 1); }
int GameData::GetStringIDLobbyFuncValueUnit(eLobbyStatus type) { return LobbyText(type, 2); }
int GameData::GetStringIDLobbyFuncDescript(eLobbyStatus type) { return LobbyText(type, 3); }
int GameData::GetStringIDLobbyFuncNext(eLobbyStatus type) { return LobbyText(type, 4); }

int GameData::GetStringIDBattleFuncItemName(eBattleItem type) { return TextsOf(type).Name; }
int GameData::GetStringIDBattleFuncDescript(eBattleItem type) { return TextsOf(type).Descript; }
int GameData::GetStringIDBattleFuncValueName(eBattleItem type) { return TextsOf(type).ValueName; }
int GameData::GetStringIDBattleFuncNext(eBattleItem type) { return TextsOf(type).Next; }

int GameData::GetStringIDBattleFuncValueUnit(eBattleItem type) {
  constexpr int kAmountText = 5, kPercentText = 2;
  // Support powers A and C are shown as amounts; the other items, support power B among them, use
  // the percent text.
  return type == eBattleItem::GoldSupportPowerA || type == eBattleItem::GoldSupportPowerC ? kAmountText : kPercentText;
}

}  // namespace skarn
