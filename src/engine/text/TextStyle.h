#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

class Fields;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Sizes are in the local units of whatever shows the text. Content writes these fields directly on the label.
struct TextStyle {
  std::string Font = "M PLUS 2";  // a family; others fill in the glyphs it lacks
  FontStyle Style = FontStyle::Bold;
  float FontSize = 14;
  TextAlign Align = TextAlign::Center;
  bool Wrap = false;
  bool Balance = true;  // a text that wraps takes as many lines as at full width, but evens them out
  bool BestFit = true;  // shrinks from FontSize, down to MinSize, until the text fits its box
  float MinSize = 6;
  float LineSpacing = 1;
  float Outline = 0;  // its width
  Rgba OutlineColor = Rgba::Hex(0x2a1b3d);

  bool operator==(const TextStyle&) const = default;
  void Declare(Fields& fields);
};

}  // namespace engine
