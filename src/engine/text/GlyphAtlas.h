#pragma once

#include <compare>
#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

namespace engine {

// Glyphs painted at the size they are shown at.
class GlyphAtlas {
 public:
  static constexpr int kStepsPerPixel = 4;  // sizes, outlines and shifts are multiples of a quarter pixel
  static constexpr float kLargestEm = 200;  // pixels

  struct Key {
    std::uint32_t Face, Index;
    int Size, Grow, Shift;  // in steps
    auto operator<=>(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    const Texture* Page;
    Rect Area;  // pixels from the glyph's origin, y up
    Rect Uv;
  };

  static GlyphAtlas& Instance();

  const Entry& Get(const Key& key);
  // Starts afresh once too much has been painted. Call it between frames only.
  void Tidy();

 private:
  Entry Insert(const GlyphImage& image);

  // Every glyph of every text is looked up at every frame: a hash finds it in one or two places where a tree
  // walked a dozen nodes, each a miss once the rasteriser has been through the cache.
  std::unordered_map<Key, Entry, KeyHash> entries;
  std::deque<Texture> pages;
  std::size_t page = 0;
  int penX = 0, shelfTop = 0, shelfHeight = 0;
};

}  // namespace engine
