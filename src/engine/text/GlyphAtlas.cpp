#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// One tall page, so that the glyphs of a screen share one texture: text over text then takes one draw call, where
// two pages cost one for each change between them.
constexpr int kPageWidth = 1024, kPageHeight = 2048;

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  const auto mix = [](std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15u;
    return hash ^ hash >> 29;
  };
  std::uint64_t hash = mix(key.Face, key.Index);
  for (const int value : {key.Size, key.Grow, key.Shift}) hash = mix(hash, std::uint32_t(value));
  return std::size_t(hash);
}

GlyphAtlas& GlyphAtlas::Instance() {
  static GlyphAtlas atlas;
  return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const Key& key) {
  if (Slot& slot = SlotOf(key); slot.IsUsed) return slot.Value;
  const auto pixels = [](int steps) { return float(steps) / kStepsPerPixel; };
  const GlyphImage image = Fonts::Paint({key.Face, key.Index}, pixels(key.Size), pixels(key.Grow), pixels(key.Shift));
  const Entry entry = Insert(image);
  if ((used + 1) * 2 > slots.size()) Grow();
  Slot& slot = SlotOf(key);
  slot = {key, true, entry};
  ++used;
  return slot.Value;
}

GlyphAtlas::Slot& GlyphAtlas::SlotOf(const Key& key) {
  const std::size_t mask = slots.size() - 1;
  for (std::size_t place = KeyHash()(key) & mask;; place = (place + 1) & mask) {
    Slot& slot = slots[place];
    if (!slot.IsUsed || slot.Name == key) return slot;
  }
}

void GlyphAtlas::Grow() {
  std::vector<Slot> former = std::exchange(slots, std::vector<Slot>(slots.size() * 2));
  for (const Slot& slot : former) {
    if (slot.IsUsed) SlotOf(slot.Name) = slot;
  }
}

void GlyphAtlas::Tidy() {
  // The last quarter of the page is headroom, so that a screen which needs most of it is not repainted each frame.
  if (int(page) * kPageHeight + shelfTop < kPageHeight * 3 / 4) return;
  std::ranges::fill(slots, Slot{});
  used = 0;
  page = 0;
  penX = shelfTop = shelfHeight = 0;
}

GlyphAtlas::Entry GlyphAtlas::Insert(const GlyphImage& image) {
  const int width = std::min(image.Pixels.Width, kPageWidth), height = std::min(image.Pixels.Height, kPageHeight);
  if (penX + width > kPageWidth) {
    shelfTop += shelfHeight;
    penX = shelfHeight = 0;
  }
  // Only a frame that paints more than a page spills onto another.
  if (shelfTop + height > kPageHeight) {
    ++page;
    penX = shelfTop = shelfHeight = 0;
  }
  if (page == pages.size()) pages.push_back({.Painted = Bitmap(kPageWidth, kPageHeight)});

  Texture& texture = pages[page];
  texture.Painted.Paste(image.Pixels.Cropped(0, 0, width, height), penX, shelfTop);
  const bool isUnchanged = texture.ChangedTop == texture.ChangedBottom;
  texture.ChangedTop = isUnchanged ? shelfTop : std::min(texture.ChangedTop, shelfTop);
  texture.ChangedBottom = std::max(texture.ChangedBottom, shelfTop + height);

  // Drawing stops half a pixel inside the glyph's clear border, so filtering never reaches a neighbour.
  const Vec2 inset(0.5f), flippedInset(0.5f, -0.5f), pageSize(kPageWidth, kPageHeight);
  const Entry entry{&texture,
                    {image.Corner + inset, image.Corner + Vec2(width, height) - inset},
                    {(Vec2(penX, shelfTop + height) + flippedInset) / pageSize,
                     (Vec2(penX + width, shelfTop) - flippedInset) / pageSize}};
  penX += width;
  shelfHeight = std::max(shelfHeight, height);
  return entry;
}

}  // namespace engine
