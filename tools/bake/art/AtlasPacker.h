#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/art/Picture.h"

namespace bake {

inline constexpr int kLargestSprite = 4080;  // pixels each way; with its padding it fits a texture of 4096

struct Atlas {
  std::string Index;  // JSON, as engine/render/Sprite.cpp reads it
  std::vector<engine::Bitmap> Pages;
};

// Packs the pictures of one folder, keyed by file name. A file stays on one page where it can, since a page is the
// unit of loading and of batching.
Atlas PackAtlas(const std::map<std::string, Picture>& pictures);

}  // namespace bake
