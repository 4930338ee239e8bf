/*
 * Returns the replacement while one is set, otherwise the running game's link.
 */
#include "data/GameLink.h"

namespace skarn {
namespace {

GameLink* replacement = nullptr;

}  // namespace

GameLink& GameLink::Current() { return replacement ? *replacement : Live(); }
void GameLink::Replace(GameLink* stand) { replacement = stand; }

}  // namespace skarn
