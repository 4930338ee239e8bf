#pragma once

#include <compare>
#include <cstdint>
#include <deque>
#include <vector>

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

  // The entry holds until the next call.
  const Entry& Get(const Key& key);
  // Starts afresh once too much has been painted. Call it between frames only.
  void Tidy();

 private:
  struct alignas(64) Slot {  // a line of the cache
    Key Name{};
    bool IsUsed = false;
    Entry Value{};
  };
  static_assert(sizeof(Slot) == 64);

  Entry Insert(const GlyphImage& image);
  Slot& SlotOf(const Key& key);  // the one that holds it, or the free one where it would go
  void Grow();

  // Every glyph of every text is looked up at every frame, once the rasteriser has been through the cache: each
  // place is one line, and a key is found in its first place or the next, where a map's bucket and node were two
  // misses one after the other.
  std::vector<Slot> slots = std::vector<Slot>(kFirstSlots);
  std::size_t used = 0;
  static constexpr std::size_t kFirstSlots = 1024;  // a power of two; at most half of them are used
  std::deque<Texture> pages;
  std::size_t page = 0;
  int penX = 0, shelfTop = 0, shelfHeight = 0;
};

}  // namespace engine
