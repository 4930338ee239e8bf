#pragma once

#include <string>

#include "playtest/Script.h"

namespace playtest {

class Session;

// Runs one line of a script, and fails with the reason when it does not hold.
// A new command is a function and a row of the table in Commands.cpp.
void RunCommand(Session& session, const Words& line);

std::string DescribeCommands();

}  // namespace playtest
