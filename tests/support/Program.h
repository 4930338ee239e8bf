#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace engine {

// One of the built programs, started as a player or a script would start it: its standard output comes here line by
// line, its standard error goes to a file, and standard input is empty.
class Program {
 public:
  // `environment` adds to this process's, or replaces a variable of it: "NAME=VALUE".
  Program(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();  // kills it when it still runs

  // Reads until a line of output satisfies `wanted`, for at most `seconds`; nothing when it ended or the time ran out.
  std::optional<std::string> ReadUntil(const std::function<bool(const std::string&)>& wanted, double seconds);
  const std::vector<std::string>& Lines() const { return lines; }
  std::string Errors() const;
  // Waits until its standard error holds this text, for at most `seconds`.
  bool AwaitErrors(const std::string& text, double seconds) const;

  void Send(int signal) const;
  // Its wait status (as waitpid gives it) once it has ended, reading what it says meanwhile; nothing when it ran on
  // for `seconds`, and it is then killed.
  std::optional<int> Wait(double seconds);

 private:
  bool ReadSome(int milliseconds);  // false at the end of the output

  TemporaryFolder errors;
  int output = -1;
  int child = -1;
  bool isOutputOpen = true;
  std::string partial;
  std::vector<std::string> lines;
};

// "exited with 0", "ended by SIGHUP": a wait status for a test's message.
std::string DescribeStatus(int status);

}  // namespace engine
