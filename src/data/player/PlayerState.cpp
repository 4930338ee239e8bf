/*
 * Builds the state of a new player, filling the maps from the database's id lists and the enums so
 * that later lookups find an entry for each key.
 */
#include "data/player/PlayerState.h"

#include "data/GameData.h"

namespace skarn {

DateTime LongAgo() { return DateTime::From({2018, 6, 25}); }

void BeastLevels::Add(int id) {
  // A mutant maps to its normal kind's id, so the second of the pair must not add the holder
  // again.
  if (!byKind.Contains(NormalBeastID(id))) byKind.Add(NormalBeastID(id), {});
}

PlayerState PlayerState::Blank(const GameData& db) {
  PlayerState state;
  for (const int id : db.BeastKeyIDList) {
    state.BeastLevel.Add(id);
    state.BeastKnownDic.Add(id, false);
    // Mutants are passed over here, as the book pays by normal kind.
    if (id == NormalBeastID(id)) state.BeastBookRewardPayRecord.Add(id, false);
  }
  for (const eLobbyStatus function : EnumValues<eLobbyStatus>()) state.LobbyFuncLevel.Add(function, {});
  for (const eBattleItem item : EnumValues<eBattleItem>()) state.BattleFuncLevel.Add(item, {});
  for (const eInvent type : EnumValues<eInvent>()) state.InventLevel.Add(type, {type});
  for (const eQuest quest : EnumValues<eQuest>()) state.QuestLevel.Add(quest, {});
  for (const eCoolTime kind : EnumValues<eCoolTime>()) state.CoolTimeFinishDic.Add(kind, LongAgo());
  for (const int id : db.BossKeyIDList) state.BossRewardPayRecord.Add(id, false);
  state.BossClearInfos = BossClear::CreateBossClearContainer();
  return state;
}

}  // namespace skarn
