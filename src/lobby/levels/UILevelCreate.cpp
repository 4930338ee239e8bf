/*
 * Gathers the rows of the page in ItemDic: six functions get clones of one sample, while the
 * creator's upgrade and the overclock use rows that the scene already holds. All then go through
 * the same set-up, where virtual calls let those two choose their own texts and buttons.
 */
#include "lobby/levels/UILevelCreate.h"

#include "app/pools/GameObjectCreator.h"
#include "data/GameData.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/levels/UILevelCreateItemCreatorUpgrade.h"
#include "lobby/levels/UILevelCreateItemOverClock.h"

namespace skarn {

void UILevelCreate::Initialize() {
  using enum eLobbyStatus;
  const SubScene_Lobby& scene = LobbyScene();
  Node& sample = scene.LevelCreateItemCandy->Owner();
  for (const eLobbyStatus type : {Space, CreatorTime, CreatorMaxCount, AutoCreate, AutoUnion, UnionUpgradeChance}) {
    ItemDic.Add(type, &GameObjectCreator::MakeBro(sample).Require<UILevelCreateItem>());
  }
  ItemDic.Add(CreatorUpgrade, scene.LevelCreateItemCreatorUpgrade);
  ItemDic.Add(OverClock, scene.LevelCreateItemOverclock);

  for (const auto& [type, row] : ItemDic) {
    row->Owner().SetName(std::string(EnumName(type)));
    // Moving each row to the end in turn leaves the siblings in the order in which ItemDic is
    // walked.
    row->Owner().SetAsLastSibling();
    row->SetItemType(type);
    row->InitializeStrings();
    row->InitializeButton();
    row->IsCandy = true;
  }
  sample.SetActive(false);
  ReloadInfo();
}

void UILevelCreate::ReloadInfo() {
  for (const auto& [type, row] : ItemDic) row->ShowFromLevel(GameData::Instance().CreateFuncActiveDic[type]);
}

void UILevelCreate::ReloadItem(eLobbyStatus type) { ItemDic[type]->ReloadInfo(); }

}  // namespace skarn
