/*
 * Creates a row for each eQuest value from a sample row and decides which rows the player's
 * account level unlocks. Initialize makes and sets up the rows, hides the sample and loads them.
 * ReloadInfo runs again whenever the level-up window closes, and from a row whose reward was
 * collected.
 */
#include "menus/quests/UIQuest.h"

#include <algorithm>

#include "app/pools/GameObjectCreator.h"
#include "app/widgets/UIUnlockEmphasis.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/windows/UILevelAccountWindow.h"
#include "menus/quests/UIQuestItem.h"

namespace skarn {

void UIQuest::Initialize() {
  Node& sample = LobbyScene().QuestItem->Owner();
  for (const eQuest quest : EnumValues<eQuest>()) {
    Node& row = GameObjectCreator::MakeBro(sample);
    row.SetName("Quest_" + std::string(EnumName(quest)));
    ItemDic.Add(quest, &row.Require<UIQuestItem>());
  }
  for (const auto& [quest, item] : ItemDic) {
    // A quest pays candy unless it is listed among the meat rewards.
    item->IsCandy = std::ranges::count(GameData::Instance().MeatRewardQuest, quest) == 0;
    item->Initialize(quest);
  }
  sample.SetActive(false);
  subscriptions.Add(LobbyScene().AccountLevelUp->OnCloseWindow().Subscribe([this] { ReloadInfo(); }));
  ReloadInfo();
}

void UIQuest::ReloadInfo() {
  bool hasNewRow = false;
  for (const auto& [quest, item] : ItemDic) {
    item->IsActiveQuest = UserProperty::AccountLevel.Value() >= GameData::Instance().QuestActiveDic[quest];
    // A hidden row whose level is now reached has just been unlocked. This must be tested before
    // SetActive below, which wipes out the difference. For a quest that opens at level 5, going
    // from 4 to 5 gives one highlight, and later reloads give none.
    if (item->IsActiveQuest && !item->Owner().ActiveSelf()) {
      item->EmphasisObj->SetActive(true);
      hasNewRow = true;
    }
    item->Owner().SetActive(item->IsActiveQuest);
    if (item->IsActiveQuest) item->ReloadInfo();
  }
  if (hasNewRow) LobbyScene().QuestEmphasis->Play();
}

}  // namespace skarn
