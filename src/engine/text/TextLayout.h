#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/Fonts.h"
#include "engine/text/TextStyle.h"

namespace engine {

class DrawList;
struct Look;

// A text set in a box. Keep one beside the text and call Set just before drawing or measuring.
class TextLayout {
 public:
  // Does the work only when something differs from the last call. A side of the box that is 0 sets no limit.
  // A paragraph that wraps onto several lines is balanced (TextStyle::Balance): its lines come out about even.
  void Set(const std::string& text, const TextStyle& style, Vec2 box);

  Vec2 Size() const;
  float FontSize() const { return fontSize; }  // after best fit
  int LineCount() const { return int(shaped.Lines.size()); }
  int LineStart(int line) const;  // the byte of the plain text where it starts; -1 for an empty line
  bool Overflows() const;         // it leaves its box, or had to break inside a word
  int MissingGlyphs() const { return shaped.MissingGlyphs; }

  Rect BoundsIn(const Rect& box) const;
  void Draw(DrawList& list, const Rect& box, const Affine& world, Rgba color, const Look& look);

 private:
  struct ColorRun {
    int Start;  // a byte of the plain text
    std::optional<Rgba> Color;
  };
  struct Pen;

  void ReadMarkup();
  void ShapeAt(float size);
  void Shrink();
  void Balance();
  ShapedText BalancedParagraph(const std::string& paragraph, float fullWidth) const;
  float InkHeight() const;
  Rgba ColorAt(int byte, Rgba plainColor) const;
  Pen ChoosePen(const Affine& toPixels, bool isStill);

  std::string text, plain;
  TextStyle style;
  Vec2 box{};
  int fontRevision = -1;
  std::vector<ColorRun> colors;
  ShapedText shaped;
  float fontSize = 0, widestLine = 0, drawnPixelsPerEm = 0;
};

}  // namespace engine
