/*
 * Pays out the candy for a boss once. Initialize gives the base class the amount and the action to
 * run, ReloadInfo decides whether the button can be used, and collect pays, records the payment
 * and refreshes the screens that depend on it.
 */
#include "menus/library/UIBookBossReward.h"

#include "app/App.h"
#include "app/scenes/Scene_World.h"
#include "app/ui/UIService.h"
#include "battle/GameHost.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "menus/library/UIBossLibrary.h"
#include "menus/quests/UIQuest.h"

namespace skarn {
namespace {

constexpr int kReceivedText = 50730010;

}  // namespace

REGISTER_COMPONENT(UIBookBossReward);
REGISTER_COMPONENT(UIBookBossRewardParent);

void UIBookBossReward::Initialize(int id) {
  Offer(GameData::Instance().BossReward[id], [id] { collect(id); });
}

void UIBookBossReward::ReloadInfo(int id, bool known) {
  // An unknown boss and a paid reward look the same: a disabled button and no notice.
  if (!known || UserProperty::BossRewardPayRecord[id]) {
    SetDisableButton();
    return;
  }
  SetEnableButton();
  LightNotice(*LobbyScene().RewardNoticeBoss);
}

void UIBookBossReward::collect(int id) {
  const int amount = GameData::Instance().BossReward[id];
  UserProperty::Candy.Add(amount);
  // Must be set before the reloads below, which would otherwise still find the reward unpaid.
  UserProperty::BossRewardPayRecord[id] = true;
  // Cleared before the reloads, because ReloadInfo lights this same notice for a reward that is
  // still open.
  ClearNotice(*LobbyScene().RewardNoticeBoss);
  Ruler().BossLibrary->ReloadInfo();
  Ruler().QuestMaster->ReloadInfo();
  PlayUISound("Lobby_GetReward");
  App::Instance().UI->ShowSplash(Format(Localize::Word(kReceivedText), amount), GameHost::Bind()->CandySprite);
}

}  // namespace skarn
