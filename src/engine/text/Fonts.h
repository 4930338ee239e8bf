#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

struct TextStyle;

struct GlyphId {
  std::uint32_t Face = 0, Index = 0;

  bool operator==(const GlyphId&) const = default;
};

// Lengths are in ems, so that one shaping serves every size.
struct ShapedText {
  struct Glyph {
    GlyphId Id;
    Vec2 Position{};  // from the start of the line's baseline, y up
    int Byte = 0;     // where its character starts in the text

    bool operator==(const Glyph&) const = default;
  };
  struct Line {
    float Width = 0;
    std::vector<Glyph> Glyphs;

    bool operator==(const Line&) const = default;
  };

  std::vector<Line> Lines;
  int MissingGlyphs = 0;
  bool BreaksWord = false;  // a word was too long for a line of its own

  bool operator==(const ShapedText&) const = default;
};

// The shape of one glyph in white.
struct GlyphImage {
  Bitmap Pixels;
  Vec2 Corner{};  // the lower left, in pixels from the glyph's origin, y up
};

// The font back-end. It needs no GL.
class Fonts {
 public:
  // A language tag such as "en", "th", "zh-CN" or "zh-TW". It picks the faces and the rules for breaking lines.
  static void SetLanguage(std::string_view tag);
  static int Revision();  // changes with the language
  // Opens now every face that the characters of `text` take in the language's own font, so that none is first read
  // from its file in play: a face's first use reads some megabytes of tables, and from a cold disk that had held a
  // frame up by 30 ms. Call it after SetLanguage with all the language's texts. Keeps nothing of the shaping.
  static void OpenFaces(std::string_view text);
  static std::size_t FacesOpen();  // each stays open to the end

  // Uses the style's font and weight. A `wrapWidth` of 0 breaks only at line feeds. The last few hundred texts
  // shaped without wrapping are kept and given again (ShapeCache); a change of language drops them.
  // A number of digits, separators and Latin letters is put together from its characters where that is known to
  // give the same shape.
  static ShapedText Shape(const std::string& utf8, const TextStyle& style, float wrapWidth);
  // What Pango itself gives for a text that does not wrap, never from what is kept: what Shape must agree with.
  static ShapedText ShapeAfresh(const std::string& utf8, const TextStyle& style);
  // `grow` thickens the shape on every side and `shift` moves it right, both in pixels.
  static GlyphImage Paint(GlyphId glyph, float pixelsPerEm, float grow, float shift);
};

}  // namespace engine
