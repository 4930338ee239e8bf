/*
 * Hands the style's fields to Fields, so whatever owns a style declares them beside its own.
 */
#include "engine/text/TextStyle.h"

#include "engine/scene/Fields.h"

namespace engine {

void TextStyle::Declare(Fields& fields) {
  FIELDS(Font, Style, FontSize, Align, Wrap, Balance, BestFit, MinSize, LineSpacing, Outline, OutlineColor);
}

}  // namespace engine
