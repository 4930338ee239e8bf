/*
 * Splits a stream into commands, one line at a time, and turns words into numbers. TakeOptions
 * looks one command ahead by way of `held`, which Next gives back before it reads on.
 */
#include "playtest/Script.h"

#include <poll.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/system/StopSignals.h"

namespace playtest {
namespace {

constexpr int kStopLooks = 100;  // milliseconds between looks for a stop while no line comes

// Until something can be read, or the end; false once a stop signal has come.
bool AwaitInput(int file) {
  // Waiting in short slices lets a stop signal be noticed even when it does not interrupt the
  // poll.
  while (!engine::StopSignals::Caught()) {
    pollfd waited{.fd = file, .events = POLLIN, .revents = 0};
    const int ready = poll(&waited, 1, kStopLooks);
    if (ready > 0 || (ready < 0 && errno != EINTR)) return true;  // a failure shows in the read that follows
  }
  return false;
}

}  // namespace

std::optional<Line> Script::Next() {
  if (held) return std::exchange(held, std::nullopt);
  for (std::string text; (waitedFile < 0 || AwaitInput(waitedFile)) && std::getline(source, text);) {
    // Blank and comment lines are counted too, so the number is the line's place in the source.
    Line line{++lineNumber};
    std::istringstream words(text);
    // The mark is looked for only where a word starts, so a#b stays whole while a #b ends after a.
    for (std::string word; (words >> std::ws).peek() != '#' && words >> std::quoted(word);) line.Text.push_back(word);
    if (!line.Text.empty()) return line;
  }
  return std::nullopt;
}

Words Script::TakeOptions() {
  // A first command that is not "options" stays held, and the next call of Next returns it.
  held = Next();
  if (!held || held->Text[0] != "options") return {};
  const Words words = Next()->Text;
  return {words.begin() + 1, words.end()};
}

std::optional<double> ParseNumber(const std::string& word) {
  double number = 0;
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, number);
  // The whole word must be used up, so 12px is no number; inf and nan parse but are turned down.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

double ToNumber(const std::string& word) {
  const std::optional<double> number = ParseNumber(word);
  if (!number) engine::Fail("'" + word + "' is not a number");
  return *number;
}

std::string Joined(const Words& words, std::size_t first) {
  std::string text;
  for (std::size_t i = first; i < words.size(); ++i) text += (i > first ? " " : "") + words[i];
  return text;
}

}  // namespace playtest
