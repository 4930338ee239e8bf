/*
 * Offers the candy for a pair once: the button works while both kinds are known and nothing has
 * been paid for them. Collecting pays, records the payment and reloads the book, and the same test
 * then turns the button off.
 */
#include "menus/book/UIBookBeastReward.h"

#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "menus/book/UIBookBeast.h"
#include "menus/quests/UIQuest.h"

namespace skarn {

REGISTER_COMPONENT(UIBookBeastReward);
REGISTER_COMPONENT(UIBookBeastRewardParent);

void UIBookBeastReward::Declare(Fields& fields) {
  UIOneTimeReward::Declare(fields);
  FIELDS(SetParent, CandidMaster);
}

void UIBookBeastReward::Initialize(int id) {
  Owner().SetName("PairReward_" + std::to_string(id));
  Offer(GameData::Instance().BeastSetReward[id], [id] { collect(id); });
}

void UIBookBeastReward::ChangeMaster() {
  SetParent->SetParent(CandidMaster, Keep::Local);
  SetParent->SetActive(true);
}

void UIBookBeastReward::ReloadInfo(int id) {
  const bool knowsBoth = UserProperty::BeastKnownDic[id] && UserProperty::BeastKnownDic[MutantBeastID(id)];
  if (!knowsBoth || UserProperty::BeastBookRewardPayRecord[id]) {
    SetDisableButton();
    return;
  }
  SetEnableButton();
  LightNotice(*LobbyScene().RewardNoticeBook);
}

void UIBookBeastReward::collect(int id) {
  UserProperty::Candy.Add(GameData::Instance().BeastSetReward[id]);
  // Must be set before the reload below, which would otherwise enable the button again.
  UserProperty::BeastBookRewardPayRecord[id] = true;
  // Cleared before the reload, so that any other pair still waiting for its reward can light the
  // notice again.
  ClearNotice(*LobbyScene().RewardNoticeBook);
  Ruler().BookBeast->ReloadInfo();
  Ruler().QuestMaster->ReloadInfo();
  PlayUISound("Lobby_GetReward");
}

}  // namespace skarn
