#pragma once

#include <memory>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"

namespace engine {

class TextLayout;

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

  void Draw(DrawList& list, const Affine& world) override;
  void Declare(Fields& fields) override;

 private:
  Rect PictureArea() const;
  void DrawWedges(DrawList& list, const Affine& world) const;
};

// Text, which may hold <color=#RRGGBB[AA]> runs. It is laid out only when drawn or measured.
class Label : public Graphic {
 public:
  std::string Text;
  TextStyle Style;

  Label();
  ~Label() override;

  Vec2 PreferredSize() const;          // at full size, wrapped to the current width if it wraps
  Vec2 SizeWithin(float width) const;  // likewise for another width; 0 sets no limit
  const TextLayout& AsShown() const;

  void Draw(DrawList& list, const Affine& world) override;
  void Declare(Fields& fields) override;

 private:
  TextLayout& LayOut() const;

  mutable std::unique_ptr<TextLayout> shown, measured;
};

}  // namespace engine
