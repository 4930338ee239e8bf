/*
 * Fills the row of one battle item: its icon and currency, its level, the present value and the
 * gain of the next level. SetItemType has to come first, since the texts and the reload look the
 * item up by BattleItemType. The click handler only asks for the level and plays the effect; the
 * numbers are written by ReloadInfo.
 */
#include "lobby/levels/UILevelBattleItem.h"

#include <optional>

#include "app/App.h"
#include "app/resources/UIElements.h"
#include "app/scenes/Scene_World.h"
#include "app/text/UIStringController.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "lobby/touch/HoldButtons.h"
#include "lobby/touch/UIEventTrigger.h"

namespace skarn {

namespace {

// Two of the support fires show their damage; every other item shows a percentage.
std::optional<float> DamageOf(eBattleItem type) {
  if (type == eBattleItem::GoldSupportPowerA) return GameData::Instance().GetSupportDropFirePower();
  if (type == eBattleItem::GoldSupportPowerC) return GameData::Instance().GetSupportAttackerPower();
  return std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(UILevelBattleItem);

void UILevelBattleItem::Declare(Fields& fields) {
  UILevelCreateItem::Declare(fields);
  FIELDS(HoldLevelUp, CostIcon);
}

void UILevelBattleItem::SetItemType(eBattleItem type) {
  BattleItemType = type;
  Icon->Picture = App::Instance().UIElements->BattleIconDic[type];
  IsCandy = IsPaidInCandy(type);
  if (IsCandy) {
    HoldLevelUp->IsAccelType = true;
  } else {
    CostIcon->Picture = GameHost::Bind()->GoldSprite;
    Cost->Color = GameHost::Bind()->GoldColor;
  }
}

// The trigger and the gauge are both reached through HoldLevelUp, so it is destroyed last.
// ReloadInfo tests HoldLevelUp before using it because of this method.
void UILevelBattleItem::DeleteHoldLevelUp() {
  PointerTriggerOf(HoldLevelUp->Owner()).DestroyComponent();
  HoldLevelUp->HoldGauge->Owner().Destroy();
  HoldLevelUp->DestroyComponent();
}

void UILevelBattleItem::InitializeStrings() {
  ItemName->ChangeStringID(GameData::GetStringIDBattleFuncItemName(BattleItemType));
  ItemDescript->ChangeStringID(GameData::GetStringIDBattleFuncDescript(BattleItemType));
  StatusName->ChangeStringID(GameData::GetStringIDBattleFuncValueName(BattleItemType));
  StatusValue->ChangeStringID(GameData::GetStringIDBattleFuncValueUnit(BattleItemType));
  Next->ChangeStringID(GameData::GetStringIDBattleFuncNext(BattleItemType));
  // The same test picks the scale of the numbers in ReloadInfo, so the flag and the numbers stay
  // in step.
  StatusValue->ShortValue = Next->ShortValue = DamageOf(BattleItemType).has_value();
}

void UILevelBattleItem::InitializeButton() {
  LevelUp->OnClick.Add([this] {
    UserProperty::RequestBattleLevelUp(BattleItemType);
    RunLevelUpFX();
  });
}

void UILevelBattleItem::ReloadInfo() {
  const GameData& db = GameData::Instance();
  const int level = UserProperty::BattleFuncLevel[BattleItemType].Value();
  const double raw = db.GetBattleItemRawValue(BattleItemType, level);
  const std::optional<float> damage = DamageOf(BattleItemType);
  Level->Text = std::to_string(level);
  // A raw value of 0.25 is shown as 25, while damage is shown as it comes.
  StatusValue->SetValue(damage ? *damage : raw * 100);

  const bool isLast = db.IsBattleItemMaxLevel(BattleItemType);
  MaxLevelMask->SetActive(isLast);
  if (isLast) {
    LevelUp->SetEnabled(false);
    if (HoldLevelUp) HoldLevelUp->IsButtonHold = false;
    return;
  }
  // Reads level + 1, so it has to stay below the return for the last level. With raw values of
  // 0.25 now and 0.3 next, a percentage row shows a gain of 5.
  const double gain = db.GetBattleItemRawValue(BattleItemType, level + 1) - raw;
  Next->SetValue(damage ? gain : gain * 100);
  ShowPrice(db.GetBattleItemLevelUpCost(BattleItemType));
}

void UILevelBattleItem::ShowPrice(double price) {
  if (IsCandy) {
    // Rounded once, so that the number shown and the number that decides the button's state are
    // the same.
    const std::int64_t candy = RoundToInt64(price);
    Cost->Text = Format("{0:#,###}", candy);
    SetButtonStateCandy(candy);
  } else {
    Cost->Text = Localize::Gold(price);
    SetButtonStateGold(price);
  }
}

}  // namespace skarn
