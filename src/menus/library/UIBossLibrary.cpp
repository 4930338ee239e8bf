/*
 * Builds one row per boss by copying a sample from the lobby scene, and files the row and its
 * reward button under the boss id. Reloading walks those rows, so before Initialize it has nothing
 * to do.
 */
#include "menus/library/UIBossLibrary.h"

#include "app/pools/GameObjectCreator.h"
#include "data/GameData.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "menus/library/UIBookBossReward.h"
#include "menus/library/UIBossLibraryCamera.h"
#include "menus/library/UIBossLibraryItem.h"

namespace skarn {

REGISTER_COMPONENT(UIBossLibraryForceReloader);

void UIBossLibrary::Initialize() {
  LobbyScene().BossLibraryCamera->Initialize();
  Node& sample = LobbyScene().BossLibraryElement->Owner();
  for (const int id : GameData::Instance().BossKeyIDList) {
    auto& row = GameObjectCreator::MakeBro(sample).Require<UIBossLibraryItem>();
    row.Owner().SetName("BossRow_" + std::to_string(id));
    ItemDic.Add(id, &row)->Initialize(id);
    RewardButtonDic.Add(id, row.BossReward)->Initialize(id);
  }
  // The sample is in neither map, so no reload would fill it; it is hidden once the copies exist.
  sample.SetActive(false);
  ReloadInfo();
}

void UIBossLibrary::ReloadInfo() {
  for (const auto& [id, item] : ItemDic) item->ReloadInfo(id);
}

void UIBossLibraryForceReloader::OnEnable() { Ruler().BossLibrary->ReloadInfo(); }

}  // namespace skarn
