#pragma once

#include "bake/art/Picture.h"

namespace bake {

class SvgDocument;

// Renders every sprite of a drawing in each of its variants. Throws ArtError.
Picture Paint(const SvgDocument& document);

}  // namespace bake
