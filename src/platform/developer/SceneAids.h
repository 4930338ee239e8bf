#pragma once

// Small components to put on a node while trying something out or tidying a scene. The game itself uses none.

#include <string>

#include "app/Prelude.h"
#include "engine/render/Drawable.h"

namespace engine {
class Image;
}

namespace skarn {

// In edit mode, marks the stage's skill try spots with lines.
class TEMP_KeyboardInput : public Drawable {
 public:
  Rect LocalBounds() const override;
  void Draw(DrawList& list, const Affine& world) override;
};

class UIDebugGetImageOrigin : public Component {
  void OnStart() override;

  Ref<Image> image;
};

// Stands in for a store's rating plugin, and only records its calls.
struct RatingPlugin {
  std::string AppID;
  int PopupsShown = 0;

  void SetAppID(std::string id) { AppID = std::move(id); }
  void ShowPopup() { ++PopupsShown; }
};

// Shows a button that opens the rating plugin's popup.
class Test : public Component {
 public:
  RatingPlugin Plugin;

 private:
  void OnStart() override;
};

// Runs a routine that waits two seconds.
class Test2 : public Component {
  void OnStart() override;
};

class TestAnchor : public Component {
  void OnStart() override;
};

// In edit mode, gives ReplaceFont to every label below it that has no font.
class MissingFontChanger : public Component {
 public:
  std::string ReplaceFont;

  void Declare(Fields& fields) override;

 private:
  void OnStart() override;
};

class OnAppStartDestroyObject : public Component {
  void OnStart() override;
};

}  // namespace skarn
