#pragma once

#include <string>

#include "data/Kinds.h"
#include "engine/text/TextStyle.h"

namespace skarn {

// A label's style for one language. An empty font or a size of 0 leaves the label's own.
struct CharStyleSet {
  std::string Font;
  engine::FontStyle FontStyle = engine::FontStyle::Bold;
  float FontSize = 0;
  float FontSizeAdj = 0;
  float ResizeTextMaxSize = 0;  // in place of FontSize on a label that shrinks to fit
  float BottomSpace = 0;

  void Declare(Fields& fields);
};

struct LangFontStyle {
  eLang Language = eLang::EN;
  CharStyleSet StyleSet;

  void Declare(Fields& fields);
};

}  // namespace skarn
