/*
 * Lists the lobby scene's members for levels, invention, automation and the machines.
 */
#include "engine/scene/Fields.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/automation/UIAutoCreator.h"
#include "lobby/automation/UIAutoUnion.h"
#include "lobby/invention/UILevelInvent.h"
#include "lobby/levels/UILevelBattleItem.h"
#include "lobby/levels/UILevelCreateItemCreatorUpgrade.h"
#include "lobby/levels/UILevelCreateItemOverClock.h"
#include "lobby/machines/UIBeastTrash.h"
#include "lobby/machines/UIMutantMachine.h"

namespace skarn {

// The first group that SubScene_Lobby::Declare calls, once the base class and the frame have
// listed theirs.
void SubScene_Lobby::DeclareUpgrades(Fields& fields) {
  FIELDS(LevelCreateItemCandy, LevelCreateItemCreatorUpgrade, LevelCreateItemOverclock, LevelBattleItemCandy);
  FIELDS(LevelInventBind, AutoUnion, AutoCreator, BeastTrash, MutantMachine);
}

}  // namespace skarn
