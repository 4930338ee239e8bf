#pragma once

#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"

namespace engine {

// What fills a widget's rectangle.
class Graphic : public Drawable {
 public:
  // Whether it catches the finger, also when it is transparent. A graphic on the node of a button, toggle,
  // slider, scroll list or pointer trigger always does.
  bool Touchable = false;

  Rect LocalBounds() const override;
  void Declare(Fields& fields) override;
};

// A picture, or a plain rectangle when it has none. A sprite that has slices is drawn sliced.
class Image : public Graphic {
 public:
  enum class Filling { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

  Sprite Picture;
  bool KeepAspect = false;
  bool Tiled = false;
  float SliceScale = 1;  // of the borders: 0.5 suits a popup's coarser canvas
  Filling Fill = Filling::None;
  float FillAmount = 1;

  void SetNativeSize();

  void Draw(DrawList& list, const Affine& world) override;
  void Declare(Fields& fields) override;
};

// Text, which may hold <color=#RRGGBB[AA]> runs. It is laid out only when drawn or measured.
class Label : public Graphic {
 public:
  std::string Text;
  TextStyle Style;

  Vec2 PreferredSize() const;  // at full size, wrapped to the current width if it wraps

  void Draw(DrawList& list, const Affine& world) override;
  void Declare(Fields& fields) override;
};

}  // namespace engine
