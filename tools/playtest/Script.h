#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

using Words = std::vector<std::string>;

struct Line {
  int Number = 0;
  Words Text;  // never empty
};

// Reads one command at a time, so that a person or a program can steer through standard input.
// Spaces part words, double quotes keep them together, and a word that starts with # begins a comment.
class Script {
 public:
  // `waitedFile`, when it is one, is the descriptor that `source` reads through, unbuffered: the wait for each line
  // then ends on a stop signal too, as no read can be cut for certain.
  explicit Script(std::istream& source, int waitedFile = -1) : source(source), waitedFile(waitedFile) {}

  std::optional<Line> Next();
  // What follows "options" if that is the first command, which is then used up.
  Words TakeOptions();

 private:
  std::istream& source;
  int waitedFile;
  std::optional<Line> held;
  int lineNumber = 0;
};

std::optional<double> ParseNumber(const std::string& word);
double ToNumber(const std::string& word);  // fails when it is none
std::string Joined(const Words& words, std::size_t first = 0);

}  // namespace playtest
