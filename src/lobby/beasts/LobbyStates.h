#pragma once

#include "app/Prelude.h"

namespace skarn {

class BeastSpirit;

// Gives a lobby beast its six states. They all run on real time.
void AddLobbyStates(BeastSpirit& beast);

}  // namespace skarn
