#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// Back to front. Within a layer: by order, then the farther z first, then by place in the tree.
enum class SortLayer { Sky, Background, Default, Foreground, UI, Overlay };

// How a picture's colours are treated: texture x tint x TintScale x ambient light, plus IlluminCol, then
// saturation and brightness.
struct Look {
  Rgba IlluminCol = Rgba::Clear();  // the additive tint "_IlluminCol"; its alpha is ignored
  float TintScale = 1;              // 2 makes a tint of 0.5 neutral
  float Chroma = 1, Brightness = 1;
  bool Silhouette = false;  // the picture's shape, filled with IlluminCol
  bool Additive = false;
  bool Lit = false;  // takes the ambient light

  void Declare(Fields& fields);
};

class Ambient {
 public:
  static inline Rgba Light = Rgba::White();
};

// Anything that a camera draws.
class Drawable : public Component {
 public:
  Drawable() : Component(Shown{}) {}

  SortLayer Sorting = SortLayer::Default;
  int Order = 0;
  bool UnderGroup = false;  // sorts behind all groups of its own group's order, as the shadows in a crowd should
  Rgba Color;
  Look Material;

  virtual Rect LocalBounds() const = 0;
  Rect Bounds() const;  // in the world
  // Whether its picture has ink at this point of the world, as far as the ink's bounding box tells.
  bool InksAt(Vec2 world) const;
  bool InksAt(Vec2 world, const Affine& toWorld) const;     // with its node's world placement already known
  virtual Rect InkBounds() const { return LocalBounds(); }  // about its node; Min above Max when it has none
  virtual void Draw(DrawList& list, const Affine& world) = 0;

  void Declare(Fields& fields) override;
};

// Sorts everything below its node as one thing.
class SortingGroup : public Component {
 public:
  SortingGroup() : Component(Shown{}) {}

  SortLayer Sorting = SortLayer::Default;
  int Order = 0;

  void Declare(Fields& fields) override;
};

}  // namespace engine
