#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Value;
struct SpriteInfo;

// A baked picture: a cheap handle, valid with no window. Content writes its name.
class Sprite {
 public:
  Sprite() = default;
  static Sprite Find(std::string_view name);  // empty when there is none
  static Sprite Get(std::string_view name);   // fails when there is none

  explicit operator bool() const { return info != nullptr; }
  bool operator==(const Sprite&) const = default;
  const std::string& Name() const;
  Rect Bounds() const;      // in world units about the pivot
  Vec2 WidgetSize() const;  // in lobby-canvas units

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
