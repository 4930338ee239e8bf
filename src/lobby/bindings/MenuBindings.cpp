#include "engine/scene/Fields.h"
#include "lobby/SubScene_Lobby.h"

namespace skarn {

void SubScene_Lobby::DeclareMenus(Fields&) {}

}  // namespace skarn
