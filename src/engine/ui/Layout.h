#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"

namespace engine {

// Places its active children in sibling order, at the end of a frame in which they changed. Children keep their size.
class Layout : public Component {
 public:
  enum class Flow { Column, Row, Grid };

  Flow Direction = Flow::Column;
  int Columns = 1;  // of a grid
  Vec2 Spacing{}, Padding{};
  TextAlign Align = TextAlign::Top;
  bool FitToContent = false;  // sizes its own node along the flow

  void Arrange();            // now, for code that reads positions at once
  static void ArrangeAll();  // the engine's step, which also runs the size fitters

  void Declare(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Cell {
    Ref<Node> Child;
    Vec2 Size;
  };

  bool IsStale() const;
  void Place();

  // What the last arrangement was made for.
  std::vector<Cell> cells;
  Vec2 arrangedSize{-1};
  int slot = -1;
};

// Sizes its node to a label's text plus Padding.
class SizeFitter : public Component {
 public:
  Ref<class Label> Source;  // the label on its own node when empty
  bool Width = false, Height = true;
  Vec2 Padding{};

  void Fit();

  void Declare(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int slot = -1;
};

}  // namespace engine
