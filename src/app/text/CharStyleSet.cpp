/*
 * Declares the fields of a text style and of its pairing with a language.
 */
#include "app/text/CharStyleSet.h"

#include "engine/scene/Fields.h"

namespace skarn {

void CharStyleSet::Declare(Fields& fields) {
  FIELDS(Font, FontStyle, FontSize, FontSizeAdj, ResizeTextMaxSize, BottomSpace);
}

void LangFontStyle::Declare(Fields& fields) { FIELDS(Language, StyleSet); }

}  // namespace skarn
