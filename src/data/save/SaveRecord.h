#pragma once

#include <string>

#include "data/player/PlayerState.h"

// The save as JSON text.
namespace skarn::save {

enum class Layout { Indented, OneLine };

std::string WriteRecord(const PlayerState& state, int version, Layout layout);

// Into a blank state. Throws when a required member is missing or any member does not fit.
void ReadRecord(const std::string& json, PlayerState& state);

}  // namespace skarn::save
