#include "engine/system/ErrorBoxText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines(1);
  for (const char character : text) {
    if (character == '\n') {
      lines.emplace_back();
    } else {
      lines.back().push_back(character);
    }
  }
  return lines;
}

// In characters, and -1 where a character is cut.
int LengthOf(const std::string& line) {
  int length = 0, continuing = 0;
  for (const unsigned char byte : line) {
    if ((byte & 0xC0) == 0x80) {
      if (--continuing < 0) return -1;
      continue;
    }
    if (continuing > 0) return -1;
    continuing = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    ++length;
  }
  return continuing == 0 ? length : -1;
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int time = 0; time < times; ++time) text += piece;
  return text;
}

// The box's width follows its longest line, and its height its lines: past a screen's, its button is out of reach.
TEST(ErrorBoxText, FitsEveryReasonIntoABoxOfBoundedSize) {
  const std::string deep = "/home/player" + Repeated("/" + std::string(99, 'd'), 44);
  struct Case {
    std::string Reason, Shown;  // nothing shown: only the bounds are checked
  };
  const Case cases[] = {
      {"Skarnholt is already running.", "Skarnholt is already running."},
      {"Two lines\nas given.", "Two lines\nas given."},
      {"OpenGL ES 3 is needed, but is not available (Could not create EGL context (call to eglCreateContext failed, "
       "reporting an error of EGL_BAD_MATCH)).",
       "OpenGL ES 3 is needed, but is not available (Could not\n"
       "create EGL context (call to eglCreateContext failed,\n"
       "reporting an error of EGL_BAD_MATCH))."},
      // A path too long for a line breaks after a slash.
      {"/" + std::string(40, 'a') + "/" + std::string(29, 'b'),
       "/" + std::string(40, 'a') + "/\n" + std::string(29, 'b')},
      // Too long for two lines, its middle makes way.
      {"There is no folder to save in (Couldn't create directory '" + deep + "': File name too long).", ""},
      {Repeated("\u00e9", 150) + " " + Repeated("\u6587\u5b57 ", 200), ""},
      {Repeated("word ", 400), ""},
  };
  for (const Case& given : cases) {
    const std::string shown = FitForErrorBox(given.Reason);
    if (!given.Shown.empty()) {
      EXPECT_EQ(shown, given.Shown);
    }
    const std::vector<std::string> lines = LinesOf(shown);
    EXPECT_LE(lines.size(), 12u) << shown;
    for (const std::string& line : lines) {
      EXPECT_GE(LengthOf(line), 0) << "a character cut in " << line;
      EXPECT_LE(LengthOf(line), 60) << line;
    }
  }
  // The path keeps its beginning and its end, where the game's folder is named.
  const std::string folder = FitForErrorBox(cases[4].Reason);
  EXPECT_EQ(folder, "There is no folder to save in (Couldn't create directory\n'/home/player/" + std::string(16, 'd') +
                        "..." + std::string(27, 'd') + "\n" + std::string(38, 'd') + "': File name too\nlong).");
  EXPECT_TRUE(FitForErrorBox(std::end(cases)[-1].Reason).ends_with("\n..."));
}

}  // namespace
}  // namespace engine
