#include "engine/system/ErrorBoxText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

// A box's font is some 6 to 8 pixels a character.
constexpr std::size_t kColumns = 60, kLongestWord = 100, kWordHead = 30, kMostLines = 12;

// A word or a line as its UTF-8 characters, so that nothing is cut inside one.
using Characters = std::vector<std::string_view>;

const Characters kLeftOut{".", ".", "."};  // not an ellipsis, which the fonts of some boxes lack

Characters CharactersOf(std::string_view text) {
  Characters characters;
  for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
    for (end = start + 1; end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80;) ++end;
    characters.push_back(text.substr(start, end - start));
  }
  return characters;
}

class Lines {
 public:
  void Place(Characters word) {
    if (word.size() > kLongestWord) {
      const auto tail = word.end() - std::ptrdiff_t(kLongestWord - kWordHead - kLeftOut.size());
      word.insert(word.erase(word.begin() + kWordHead, tail), kLeftOut.begin(), kLeftOut.end());
    }
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() <= kColumns) {
      lines.back().push_back(" ");
    } else if (!lines.back().empty()) {
      Break();
    }
    for (std::size_t start = 0; start < word.size();) {
      if (start > 0) Break();
      const std::size_t end = PieceEnd(word, start, kColumns - lines.back().size());
      lines.back().insert(lines.back().end(), word.begin() + start, word.begin() + end);
      start = end;
    }
  }

  void Break() { lines.emplace_back(); }

  std::string Text() && {
    if (lines.size() > kMostLines) {
      lines.resize(kMostLines);
      lines.back() = kLeftOut;
    }
    std::string text;
    for (const Characters& line : lines) {
      if (&line != &lines.front()) text += '\n';
      for (const std::string_view character : line) text += character;
    }
    return text;
  }

 private:
  // Where a piece of a word too long for the room ends: after its last slash in the second half of the room, or else
  // where the room does.
  static std::size_t PieceEnd(const Characters& word, std::size_t start, std::size_t room) {
    const std::size_t end = std::min(word.size(), start + room);
    if (end == word.size()) return end;
    for (std::size_t slash = end; slash > start + room / 2; --slash) {
      if (word[slash - 1] == "/") return slash;
    }
    return end;
  }

  std::vector<Characters> lines{1};
};

}  // namespace

std::string FitForErrorBox(std::string_view reason) {
  Lines lines;
  Characters word;
  for (const std::string_view character : CharactersOf(reason)) {
    if (character != " " && character != "\n") {
      word.push_back(character);
      continue;
    }
    if (!word.empty()) lines.Place(std::exchange(word, {}));
    if (character == "\n") lines.Break();
  }
  if (!word.empty()) lines.Place(std::move(word));
  return std::move(lines).Text();
}

}  // namespace engine
