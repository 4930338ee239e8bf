/*
 * Builds one row per invention from a sample node, then keeps the rows, the pick button and the
 * gauges in step with the player's candy and levels. Initialize has to run first, because
 * reloading, sorting and picking look their rows up in ItemDic. ReloadInfo refreshes the whole
 * panel, while Pick only presents a result that UserProperty has already decided and then tells
 * the listeners. The weighted draw is static and touches no widget.
 */
#include "lobby/invention/UILevelInvent.h"

#include <algorithm>
#include <array>

#include "app/App.h"
#include "app/pools/GameObjectCreator.h"
#include "app/scenes/Scene_World.h"
#include "app/text/UIStringController.h"
#include "app/ui/UIService.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollList.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/invention/UILevelInventItem.h"

namespace skarn {

namespace {

// kPercentText serves twice: as the string ID of the progress label and as the format of each
// row's chance.
constexpr int kPercentText = 1, kFirstPickText = 50500010, kLevelUpText = 50500011;

// Shown first among those not yet learned.
constexpr std::array priorityList{
    eInvent::AddUpgradeChance,      eInvent::AddAtk,
    eInvent::WreckHitMeatChance,    eInvent::WreckHitGoldChance,
    eInvent::WreckBreakCandyChance, eInvent::WreckBreakMeatChance,
    eInvent::WreckBreakGoldChance,
};

UILevelInventBind& Bind() { return *LobbyScene().LevelInventBind; }

}  // namespace

REGISTER_COMPONENT(UILevelInventBind);

void UILevelInventBind::Declare(Fields& fields) {
  FIELDS(InventProgress, InventPercentText, InventCost, InventButton, InventCostGauge, InventAllCompleteMask);
  FIELDS(LevelInventItem, ScrollContentRect, NoInventMask);
}

void UILevelInvent::Initialize() {
  Node& sample = Bind().LevelInventItem->Owner();
  for (const eInvent type : EnumValues<eInvent>()) {
    auto& row = GameObjectCreator::MakeBro(sample).Require<UILevelInventItem>();
    row.Owner().SetName(std::string(EnumName(type)));
    row.PickedFXObj->SetActive(false);
    // The type goes in before the strings, which are looked up by ItemType.
    row.SetItemType(type);
    row.InitializeStrings();
    ItemDic.Add(type, &row);
  }
  // Nothing here switches the rows on, so the sample is hidden only after the last copy is made.
  sample.SetActive(false);

  Bind().InventCost->Text = Format("{0}", GameData::InventPickCost);
  Bind().InventButton->OnClick.Add([this] { Pick(); });
  Bind().InventPercentText->ChangeStringID(kPercentText);
  ReloadInfo();
}

void UILevelInvent::ReloadInfo() {
  const GameData& db = GameData::Instance();
  const float total = db.GetChanceSumInventItem(UserProperty::GetInventExceptPickList());
  const std::string& percent = Localize::Word(kPercentText);
  for (const auto& [type, row] : ItemDic) {
    row->ReloadInfo();
    // The weight is divided by the sum over the inventions outside the except list, so a weight of
    // 10 in a total of 40 shows 25. A total of 0 gives a dash instead of a division by zero.
    row->Cost->Text =
        total > 0 ? Format(percent, db.InventPickBasePercentDic[type] / total * 100) : Format(percent, "-");
  }
  SortRows();
  ReloadButton();
  ReloadProgress();
}

// The learned come first, the most recently picked on top.
void UILevelInvent::SortRows() {
  // Three passes, each overriding the one before: all rows back into ItemDic order, the priority
  // rows to places 0 to 6, then the learned rows to the front.
  for (const auto& [type, row] : ItemDic) row->Owner().SetAsLastSibling();
  int place = 0;
  for (const eInvent type : priorityList) ItemDic[type]->Owner().SetSiblingIndex(place++);
  // Each row is pushed in front of the previous one, so a list of A, B ends with B on top.
  for (const eInvent type : UserProperty::GetInventListTimeOrder()) ItemDic[type]->Owner().SetAsFirstSibling();
}

void UILevelInvent::ReloadButton() {
  const bool isFinished = GameData::Instance().IsAllInventFinished();
  // Candy equal to the price is enough, but a finished collection blocks the button however much
  // there is.
  const bool canPick = !isFinished && UserProperty::Candy.Value() >= GameData::InventPickCost;
  const Scene_World& world = *GameHost::Bind();
  Bind().InventAllCompleteMask->SetActive(isFinished);
  Bind().InventButton->SetEnabled(canPick);
  Bind().InventButton->Face()->Color = canPick ? world.BaseEnableColorCandy : world.BaseDisableColor;
  Bind().InventCostGauge->SetValue(UserProperty::Candy.GetRatio(GameData::InventPickCost));
}

void UILevelInvent::ReloadProgress() {
  const float progress = GameData::Instance().GetInventProgress();
  Bind().InventProgress->SetValue(progress);
  // The slider takes the share itself and the label a percentage: 0.25 shows as 25.
  Bind().InventPercentText->SetValue(progress * 100);
  Bind().NoInventMask->SetActive(progress <= 0);
}

void UILevelInvent::Pick() {
  const std::optional<InventPick> pick = UserProperty::RequestInventPickUp();
  // An empty result ends the call before any toast, flash or event.
  if (!pick) return;
  UILevelInventItem& row = *ItemDic[pick->Type];
  const std::string& toast = Localize::Word(pick->IsFirstPick ? kFirstPickText : kLevelUpText);
  App::Instance().UI->ShowSplash(Format(toast, Localize::Word(static_cast<int>(pick->Type))));
  row.ShowPickItemFX();

  Node& content = *Bind().ScrollContentRect;
  // Scrolling is stopped first, since leftover momentum would carry the content away from the
  // position set next.
  content.Parent()->Require<ScrollList>().StopMovement();
  content.SetAnchoredPosition({0, 0});

  onClickInventMic.Say();
  PlayUISound(pick->IsFirstPick ? "Lobby_NewInvent" : "Lobby_InventLevelUp");
}

// Draws a point between 0 and the sum of the weights and walks a running total up to it. With
// weights 10, 30 and 60 and a random value of 0.25 the point is 25: 10 falls short, 40 reaches it,
// and the second invention wins.
std::optional<eInvent> UILevelInvent::SelectRandomInventItem(const std::vector<eInvent>& exceptList) {
  const GameData& db = GameData::Instance();
  Random::Seed(static_cast<std::uint32_t>(Time::UtcNow().Ticks));
  const float drawn = db.GetChanceSumInventItem(exceptList) * Random::Value();
  float sum = 0;
  for (const auto& [type, weight] : db.InventPickBasePercentDic) {
    // The skipped entries must be the ones left out of the chance sum, or the point and the
    // running total would not share a scale.
    if (std::find(exceptList.begin(), exceptList.end(), type) != exceptList.end()) continue;
    sum += weight;
    if (drawn <= sum) return type;
  }
  // With every invention excluded nothing is added up, and the caller gets an empty optional.
  return std::nullopt;
}

}  // namespace skarn
