/*
 * Builds the book from copies of one sample row, and files the cells and reward buttons by beast
 * id, so that ReloadInfo can refresh them all from the player's data.
 */
#include "menus/book/UIBookBeast.h"

#include "app/pools/GameObjectCreator.h"
#include "data/GameData.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "menus/book/UIBookBeastElement.h"
#include "menus/book/UIBookBeastReward.h"

namespace skarn {

REGISTER_COMPONENT(UIBookBeastForceReloader);

void UIBookBeast::Initialize() {
  Node& sample = LobbyScene().BookBeastElement->Owner();
  for (const int id : GameData::Instance().BeastKeyIDList) {
    // A mutant gets no row of its own: it is the right cell in the row of its normal kind.
    if (IsMutantID(id)) continue;
    auto& row = GameObjectCreator::MakeBro(sample).Require<UIBookBeastElement>();
    row.Owner().SetName("Pair_" + std::to_string(id));
    row.Initialize();
    ItemDic.Add(id, row.ItemLeft);
    ItemDic.Add(MutantBeastID(id), row.ItemRight);
    RewardButtonDic.Add(id, row.Reward);
  }
  for (const auto& [id, item] : ItemDic) item->Initialize(id);
  for (const auto& [id, reward] : RewardButtonDic) {
    reward->Initialize(id);
    reward->ChangeMaster();
  }
  // The sample stands for no beast itself, so it is hidden once the copies are made.
  sample.SetActive(false);
  ReloadInfo();
}

void UIBookBeast::ReloadInfo() {
  for (const auto& [id, item] : ItemDic) item->ReloadInfo(id);
  for (const auto& [id, reward] : RewardButtonDic) reward->ReloadInfo(id);
}

void UIBookBeastForceReloader::OnEnable() { Ruler().BookBeast->ReloadInfo(); }

}  // namespace skarn
