#include "playtest/Script.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <utility>

#include "engine/core/Errors.h"

namespace playtest {

std::optional<Line> Script::Next() {
  if (held) return std::exchange(held, std::nullopt);
  for (std::string text; std::getline(source, text);) {
    Line line{++lineNumber};
    std::istringstream words(text);
    for (std::string word; (words >> std::ws).peek() != '#' && words >> std::quoted(word);) line.Text.push_back(word);
    if (!line.Text.empty()) return line;
  }
  return std::nullopt;
}

Words Script::TakeOptions() {
  held = Next();
  if (!held || held->Text[0] != "options") return {};
  const Words words = Next()->Text;
  return {words.begin() + 1, words.end()};
}

std::optional<double> ParseNumber(const std::string& word) {
  double number = 0;
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, number);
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
