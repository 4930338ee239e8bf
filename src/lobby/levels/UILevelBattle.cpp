/*
 * Clones the sample row once for each battle item and keeps the clones by type in ItemDic; a
 * reload has each one show or hide by the account level. A row gets its type before its texts,
 * which are chosen by it.
 */
#include "lobby/levels/UILevelBattle.h"

#include "app/pools/GameObjectCreator.h"
#include "data/GameData.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/levels/UILevelBattleItem.h"

namespace skarn {

void UILevelBattle::Initialize() {
  Node& sample = LobbyScene().LevelBattleItemCandy->Owner();
  for (const eBattleItem type : EnumValues<eBattleItem>()) {
    auto& row = GameObjectCreator::MakeBro(sample).Require<UILevelBattleItem>();
    row.Owner().SetName(std::string(EnumName(type)));
    row.SetItemType(type);
    row.InitializeStrings();
    row.InitializeButton();
    ItemDic.Add(type, &row);
  }
  sample.SetActive(false);
  ReloadInfo();
}

void UILevelBattle::ReloadInfo() {
  for (const auto& [type, row] : ItemDic) row->ShowFromLevel(GameData::Instance().BattleFuncActiveDic[type]);
}

}  // namespace skarn
