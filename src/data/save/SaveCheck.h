#pragma once

#include "data/player/PlayerState.h"

namespace skarn::save {

// False when a loaded state holds an id, level, lane, place or stage that the game could not look up and that
// `verifyData` does not mend.
bool IsPlayable(const PlayerState& state, const GameData& db);

// Brings a playable state back within today's tables.
void verifyData(PlayerState& state, const GameData& db);

}  // namespace skarn::save
