/*
 * Runs the row of one creator function, from its icon and texts to its value, its candy price and
 * the click that raises it. A click goes to UserProperty first and then to ReloadLevelInfo, which
 * has the part of the lobby that depends on the function refresh itself. The set-up and the reload
 * are virtual, so derived rows can replace them and still be opened through ShowFromLevel.
 */
#include "lobby/levels/UILevelCreateItem.h"

#include <cmath>

#include "app/App.h"
#include "app/resources/UIElements.h"
#include "app/text/UIStringController.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/automation/UIAutoCreator.h"
#include "lobby/automation/UIAutoUnion.h"
#include "lobby/creator/UIBeastCreator.h"

namespace skarn {

namespace {

struct RowTexts {
  int Name, Description, Next;
};

// The two automations have texts of their own at level 0, so InitializeStrings has to run again
// once they reach level 1.
RowTexts TextsOf(eLobbyStatus type, int level) {
  if (level == 0 && type == eLobbyStatus::AutoCreate) return {50300045, 50300046, 50300047};
  if (level == 0 && type == eLobbyStatus::AutoUnion) return {50300055, 50300056, 50300057};
  return {GameData::GetStringIDLobbyFuncItemName(type), GameData::GetStringIDLobbyFuncDescript(type),
          GameData::GetStringIDLobbyFuncNext(type)};
}

}  // namespace

REGISTER_COMPONENT(UILevelCreateItem);

void UILevelCreateItem::Declare(Fields& fields) {
  UILevelItem::Declare(fields);
  FIELDS(ItemDescript, StatusName, StatusValue);
}

int UILevelCreateItem::FunctionLevel() const { return UserProperty::LobbyFuncLevel[ItemType].Value(); }

// An account level equal to the limit opens the row. A hidden row is not reloaded and keeps its
// old numbers until it opens.
void UILevelCreateItem::ShowFromLevel(int accountLevel) {
  const bool isOpen = UserProperty::AccountLevel.Value() >= accountLevel;
  Owner().SetActive(isOpen);
  if (isOpen) ReloadInfo();
}

void UILevelCreateItem::SetItemType(eLobbyStatus type) {
  ItemType = type;
  Icon->Picture = App::Instance().UIElements->CreateIconDic[type];
}

void UILevelCreateItem::InitializeStrings() {
  const RowTexts texts = TextsOf(ItemType, FunctionLevel());
  ItemName->ChangeStringID(texts.Name);
  ItemDescript->ChangeStringID(texts.Description);
  Next->ChangeStringID(texts.Next);
  StatusName->ChangeStringID(GameData::GetStringIDLobbyFuncValueName(ItemType));
  StatusValue->ChangeStringID(GameData::GetStringIDLobbyFuncValueUnit(ItemType));
}

void UILevelCreateItem::InitializeButton() {
  LevelUp->OnClick.Add([this] {
    UserProperty::RequestCreateLevelUp(ItemType);
    ReloadLevelInfo();
    RunLevelUpFX();
  });
}

void UILevelCreateItem::ReloadInfo() {
  const GameData& db = GameData::Instance();
  const int level = FunctionLevel();
  const double value = db.GetLobbyStatusRawValue(ItemType, level);
  Level->Text = std::to_string(level);
  StatusValue->SetValue(value);

  const bool isLast = db.IsLobbyStatusMaxLevel(ItemType);
  MaxLevelMask->SetActive(isLast);
  // Leaves before level + 1 is looked up, since the last level has no next value to show.
  if (isLast) return SetDisableLevelButton();

  const std::int64_t price = db.GetLobbyStatusLevelUpCost(ItemType);
  Cost->Text = Format("{0:#,##0}", price);
  // Only the size of the change is shown: a value that falls from 5 to 4.5 gives 0.5.
  Next->SetValue(std::abs(db.GetLobbyStatusRawValue(ItemType, level + 1) - value));
  SetButtonStateCandy(price);
}

void UILevelCreateItem::ReloadLevelInfo() {
  const SubScene_Lobby& scene = LobbyScene();
  const auto startWhenJustBought = [this](UIAutoFunc& automation) {
    // Level 1 is the step away from the level 0 texts, so here the automation starts and the row
    // picks its texts anew. Higher levels need neither.
    if (FunctionLevel() != 1) return;
    automation.StartAuto();
    InitializeStrings();
    ReloadInfo();
  };
  // A type without a case, such as UnionUpgradeChance, has nothing to refresh from here.
  switch (ItemType) {
    case eLobbyStatus::Space: return Ruler().RefreshBeastCountUI();
    case eLobbyStatus::CreatorTime: return scene.BeastCreator->ReloadCreateTimeInfo();
    case eLobbyStatus::CreatorMaxCount: return scene.BeastCreator->ReloadMaxStackInfo();
    case eLobbyStatus::AutoCreate: return startWhenJustBought(*scene.AutoCreator);
    case eLobbyStatus::AutoUnion: return startWhenJustBought(*scene.AutoUnion);
    default: return;
  }
}

}  // namespace skarn
