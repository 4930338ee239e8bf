#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSize = 1024;

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
  static GlyphAtlas atlas;
  return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const Key& key) {
  if (const auto found = entries.find(key); found != entries.end()) return found->second;
  const auto pixels = [](int steps) { return float(steps) / kStepsPerPixel; };
  const GlyphImage image = Fonts::Paint({key.Face, key.Index}, pixels(key.Size), pixels(key.Grow), pixels(key.Shift));
  return entries[key] = Insert(image);
}

void GlyphAtlas::Tidy() {
  // A second page is allowed to half fill, so that a screen which needs all of the first is not repainted each frame.
  if (int(page) * kPageSize + shelfTop < kPageSize * 3 / 2) return;
  entries.clear();
  page = 0;
  penX = shelfTop = shelfHeight = 0;
}

GlyphAtlas::Entry GlyphAtlas::Insert(const GlyphImage& image) {
  const int width = std::min(image.Pixels.Width, kPageSize), height = std::min(image.Pixels.Height, kPageSize);
  if (penX + width > kPageSize) {
    shelfTop += shelfHeight;
    penX = shelfHeight = 0;
  }
  if (shelfTop + height > kPageSize) {
    ++page;
    penX = shelfTop = shelfHeight = 0;
  }
  if (page == pages.size()) pages.push_back({.Painted = Bitmap(kPageSize, kPageSize)});

  Texture& texture = pages[page];
  texture.Painted.Paste(image.Pixels.Cropped(0, 0, width, height), penX, shelfTop);
  const bool isUnchanged = texture.ChangedTop == texture.ChangedBottom;
  texture.ChangedTop = isUnchanged ? shelfTop : std::min(texture.ChangedTop, shelfTop);
  texture.ChangedBottom = std::max(texture.ChangedBottom, shelfTop + height);

  // Drawing stops half a pixel inside the glyph's clear border, so filtering never reaches a neighbour.
  const Vec2 inset(0.5f), flippedInset(0.5f, -0.5f);
  const Entry entry{&texture,
                    {image.Corner + inset, image.Corner + Vec2(width, height) - inset},
                    {(Vec2(penX, shelfTop + height) + flippedInset) / float(kPageSize),
                     (Vec2(penX + width, shelfTop) - flippedInset) / float(kPageSize)}};
  penX += width;
  shelfHeight = std::max(shelfHeight, height);
  return entry;
}

}  // namespace engine
