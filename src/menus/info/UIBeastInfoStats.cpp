// The nine rows of the beast info window. Only content names them.

#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/scene/Fields.h"
#include "menus/info/UIBeastInfoStatGroup.h"

namespace skarn {
namespace {

using Column = UIBeastInfoStatGroup::DigitInfo;

// Keeps the default target of -1, which SetText skips, so the column goes on showing its blank.
// Each kNone in a row therefore needs a kDash at the same place in Blanks.
constexpr Column kNone{};
constexpr float kBaseCriRatio = 1.1f;
constexpr float kBaseDefense = 50;

const GameData& DB() { return GameData::Instance(); }
int LevelOf(eBattleItem item) { return UserProperty::BattleFuncLevel[item].Value(); }
// Gold and candy upgrades have separate tables, each indexed by the player's saved level of that
// item.
const BattleFactorDB& GoldRow(eBattleItem item) { return DB().BattleFactorDic[LevelOf(item)]; }
const BattleFactorDB& CandyRow(eBattleItem item) { return DB().BattleFactorGemDic[LevelOf(item)]; }

Column Unit(float value) { return {.Target = value, .IsUnit = true}; }
// Takes a fraction and shows at most one decimal: 0.125 becomes "12.5%" and 1 becomes "100%".
Column Percent(float share) { return {share * 100, "{0:0.#}%"}; }
// The leading plus marks a column that adds to the basis.
Column Bonus(float share) { return {share * 100, "+{0:0.#}%"}; }
Column EquipBonus(int id, eStat stat) { return Bonus(DB().GetBeastEquipValue(id, stat)); }
Column InventBonus(eInvent invention) { return Bonus(DB().GetInventionValue(invention)); }

}  // namespace

// The columns of each row must follow the order Basis, Equip, Research, Invent, Sum, as textOf
// picks the label by position. The sum is asked of GameData and not added up from the columns
// shown, so a new source of power has to be counted there as well as given a column here.
class UIBeastInfoStatAttack : public UIBeastInfoStatGroup {
  Placeholders Blanks() const override { return {"0", "0%", "0%", "0%", "0"}; }
  Columns ColumnsOf(int id) const override {
    return {Unit(DB().GetBeastRawPower(id)), EquipBonus(id, eStat::Power), Bonus(GetBattleResearchValue()),
            InventBonus(eInvent::AddAtk), Unit(DB().GetBeastPower(id))};
  }
  // The gold and the candy upgrade are added as fractions first, and Bonus turns the total into a
  // percentage: 0.2 and 0.05 show as "+25%".
  static float GetBattleResearchValue() {
    return GoldRow(eBattleItem::GoldPower).AddPower + CandyRow(eBattleItem::CandyPower).AddPower;
  }
};

// Critical chance gets nothing from inventions, hence the dash in the fourth column.
class UIBeastInfoStatCriChance : public UIBeastInfoStatGroup {
  Placeholders Blanks() const override { return {"0%", "0%", "0%", kDash, "0%"}; }
  Columns ColumnsOf(int id) const override {
    return {Percent(DB().BeastDic[id].CriChance), EquipBonus(id, eStat::CriChance), Bonus(GetBattleResearchValue()),
            kNone, Percent(DB().GetBeastCriChance(id))};
  }
  // These levels index two tables of their own, not the ones behind GoldRow and CandyRow.
  static float GetBattleResearchValue() {
    return DB().CriChanceGoldDic[LevelOf(eBattleItem::GoldCriChance)].AddChance +
           DB().CriChanceGemDic[LevelOf(eBattleItem::CandyCriChance)].AddChance;
  }
};

// Its sum is the damage of a critical hit.
class UIBeastInfoStatCriRatio : public UIBeastInfoStatGroup {
  Placeholders Blanks() const override { return {"0%", "0%", "0%", "0%", "0%"}; }
  Columns ColumnsOf(int id) const override {
    // The beast's full power, with its bonuses, and not the raw power that the attack row starts
    // from. Both outer columns use it, so they differ only by the critical ratio: a power of 200
    // gives a basis of 220, and a total ratio of 1.5 gives a sum of 300.
    const float power = DB().GetBeastPower(id);
    return {Unit(power * kBaseCriRatio), EquipBonus(id, eStat::CriRatio), Bonus(GetBattleResearchValue()),
            InventBonus(eInvent::AddCriRatio), Unit(power * DB().GetBeastCriRatio(id))};
  }
  static float GetBattleResearchValue() {
    return GoldRow(eBattleItem::GoldCriRatio).AddCriticalRatio + CandyRow(eBattleItem::CandyCriRatio).AddCriticalRatio;
  }
};

// GetBeastDefense serves as a multiplier on the base of 50, so 1.2 shows as "60.0". The format
// keeps one decimal even for whole numbers, which matches the "0.0" blanks.
class UIBeastInfoStatDef : public UIBeastInfoStatGroup {
  Placeholders Blanks() const override { return {"0.0", "0%", kDash, kDash, "0.0"}; }
  Columns ColumnsOf(int id) const override {
    return {Column{kBaseDefense, "{0:#.0}"}, EquipBonus(id, eStat::Def), kNone, kNone,
            Column{DB().GetBeastDefense(id) * kBaseDefense, "{0:#.0}"}};
  }
};

// Equipment and one invention raise this chance; no battle research does, so the third column
// stays a dash.
class UIBeastInfoStatLootChance : public UIBeastInfoStatGroup {
  Placeholders Blanks() const override { return {"0", "0%", kDash, "0%", "0"}; }
  Columns ColumnsOf(int id) const override {
    return {Percent(DB().GetBeastRawGoldLootChance(id)), EquipBonus(id, eStat::LootChance), kNone,
            InventBonus(eInvent::WreckHitGoldChance), Percent(DB().GetBeastGoldLootChance(id))};
  }
};

// Its sum leaves out a video's passing gold buff.
class UIBeastInfoStatLootRatio : public UIBeastInfoStatGroup {
  Placeholders Blanks() const override { return {"0%", "0%", "0%", "0%", "0%"}; }
  Columns ColumnsOf(int id) const override {
    // Dividing by the buff while it is active, and by 1 otherwise, keeps the sum in line with the
    // lasting columns beside it. With a buff of 2, a ratio of 3 shows as "150%".
    const float buff = DB().IsActiveADGoldBuff() ? Tuning::ADGoldBuff : 1;
    return {Column{DB().GetBeastRawGoldLootRatio(id) * 100, "{0:0}%"}, EquipBonus(id, eStat::LootRatio),
            Bonus(GetBattleResearchValue()), InventBonus(eInvent::WreckHitGoldRatio),
            Percent(DB().GetBeastGoldLootRatio(id) / buff)};
  }
  static float GetBattleResearchValue() {
    return GoldRow(eBattleItem::GoldLootRatio).AddGoldLootRatio +
           CandyRow(eBattleItem::CandyLootRatio).AddGoldLootRatio;
  }
};

// Basis and sum are plain speeds with at most one decimal, so 3.5 stays "3.5" and 4 shows as "4";
// only the equipment column is a percentage.
class UIBeastInfoStatMoveSpeed : public UIBeastInfoStatGroup {
  Placeholders Blanks() const override { return {"0", "0%", kDash, kDash, "0"}; }
  Columns ColumnsOf(int id) const override {
    return {Column{DB().GetBeastRawMoveSpeed(id), "{0:0.#}"}, EquipBonus(id, eStat::MoveSpeed), kNone, kNone,
            Column{DB().GetBeastMoveSpeed(id), "{0:0.#}"}};
  }
};

// The basis is a percentage but the sum is a whole amount, which is why the last blank has no
// percent sign.
class UIBeastInfoStatRecovery : public UIBeastInfoStatGroup {
  Placeholders Blanks() const override { return {"0%", "0%", "0%", "0%", "0"}; }
  Columns ColumnsOf(int id) const override {
    return {Percent(DB().BeastDic[id].BaseRecover), EquipBonus(id, eStat::Recovery), Bonus(GetBattleResearchValue()),
            InventBonus(eInvent::AddStageRecovery), Column{DB().GetBeastBattleRecovery(id), "{0:0}"}};
  }
  // Only a candy upgrade feeds this column, so no gold row is added.
  static float GetBattleResearchValue() { return CandyRow(eBattleItem::CandyRecoveryBattle).AddBattleRecovery; }
};

// No source adds to stamina here, so the basis and the sum are the same column used twice.
class UIBeastInfoStatStamina : public UIBeastInfoStatGroup {
  Placeholders Blanks() const override { return {"0", kDash, kDash, kDash, "0"}; }
  Columns ColumnsOf(int id) const override {
    const Column stamina{DB().GetBeastRawMaxStamina(id), "{0:#}"};
    return {stamina, kNone, kNone, kNone, stamina};
  }
};

REGISTER_COMPONENT(UIBeastInfoStatAttack);
REGISTER_COMPONENT(UIBeastInfoStatCriChance);
REGISTER_COMPONENT(UIBeastInfoStatCriRatio);
REGISTER_COMPONENT(UIBeastInfoStatDef);
REGISTER_COMPONENT(UIBeastInfoStatLootChance);
REGISTER_COMPONENT(UIBeastInfoStatLootRatio);
REGISTER_COMPONENT(UIBeastInfoStatMoveSpeed);
REGISTER_COMPONENT(UIBeastInfoStatRecovery);
REGISTER_COMPONENT(UIBeastInfoStatStamina);

}  // namespace skarn
