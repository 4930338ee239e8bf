#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Value;
struct Texture;

// What the bake recorded of a sprite. Lengths are in the units of its drawing.
struct SpriteInfo {
  static constexpr float kPerCanvasUnit = 3;

  std::string Name;
  Rect Box;  // about the pivot, y up
  float PerWorldUnit = 1;
  Vec2 LowBorder{}, HighBorder{};  // of the nine slices: left and bottom, right and top
  const Texture* Page = nullptr;   // null when it holds no ink
  Rect Ink;                        // the fraction of the box that the page holds; it may reach a little beyond
  Rect Uv;                         // of the ink's lower left and upper right corners
};

// A baked picture: a cheap handle, valid with no window. Content writes its name.
class Sprite {
 public:
  Sprite() = default;
  static Sprite Find(std::string_view name);  // empty when there is none
  static Sprite Get(std::string_view name);   // fails when there is none
  // The sprites in the folder that `prefix` reaches into, such as "ui/kit#", whose names start with it; sorted.
  static std::vector<Sprite> StartingWith(std::string_view prefix);

  explicit operator bool() const { return info != nullptr; }
  bool operator==(const Sprite&) const = default;
  const std::string& Name() const;
  Rect Bounds() const;      // in world units about the pivot
  Vec2 WidgetSize() const;  // in lobby-canvas units
  bool IsSliced() const;
  const SpriteInfo& Info() const;

  void Load(const Value& value);

 private:
  const SpriteInfo* info = nullptr;
};

// A drawing made of moving parts, in drawing order.
struct Rig {
  struct Part {
    std::string Name, Parent;  // no parent: directly under the rig's node
    Sprite Picture;
    Vec2 Joint{};  // the part's pivot, in world units from the drawing's origin
  };

  std::vector<Part> Parts;

  static const Rig* Find(std::string_view name);
};

}  // namespace engine
