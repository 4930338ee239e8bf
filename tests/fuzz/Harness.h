#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the fuzzers check, kept apart from libFuzzer so that the unit tests replay every finding through it.
namespace skarn::fuzz {

// Reads the shipped tables as the game does at its start. False when the bake cannot be read.
bool LoadShippedTables(const std::string& resourceFolder);

// Loads a stored save as the game does (plain or sealed, decoded, checked, repaired), writes the repaired record,
// and loads that again: the second load must accept it and leave it as it was. Returns what went wrong. That the
// first load refuses the text is no fault; a crash, a leak or undefined behaviour the sanitizers see is.
std::optional<std::string> SaveRoundTripFault(std::string_view stored);

// Reads one table's plain text, whose first byte picks the table. A refusal is no fault.
void ReadAnyTable(std::string_view input);

// Each shipped table's plain text, with the first byte that picks it.
std::vector<std::string> TableSeeds();

}  // namespace skarn::fuzz
