#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace bake {

// A fault in a drawing. `File` is a full path.
struct ArtError : std::runtime_error {
  ArtError(std::string file, int line, const std::string& reason)
      : std::runtime_error(reason), File(std::move(file)), Line(line) {}

  std::string File;
  int Line;
};

// One sprite before packing. Rectangles and points are in SVG units, y down.
struct PaintedSprite {
  std::string Suffix;  // what follows the file's name: "", "#id", "@variant" or "@variant#id"
  engine::Rect Box;
  engine::Rect Ink;  // the area that `Pixels` covers
  engine::Vec2 Pivot{};
  std::array<float, 4> Slice{};  // left, top, right, bottom
  float Unit = 100;
  engine::Bitmap Pixels;  // empty when nothing is drawn
};

struct PaintedRig {
  struct Part {
    std::string Id, Parent;
    engine::Vec2 Position{};  // world units from the rig's origin, y up
  };

  std::string Suffix;
  std::vector<Part> Parts;  // in drawing order
};

// All that one SVG file gives.
struct Picture {
  std::vector<PaintedSprite> Sprites;
  std::vector<PaintedRig> Rigs;

  std::string Serialize() const;
  static Picture Deserialize(const std::string& bytes);
};

}  // namespace bake
