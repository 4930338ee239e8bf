#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Layout;
}  // namespace engine

namespace skarn {

// The switch on the creator that chooses between the default beast and the upgraded one.
class UIBeastCreateSelector : public Component {
 public:
  Ref<Button> SelectButton;
  Ref<Node> SelectRect;  // the frame that slides between the two icons
  Ref<Image> UpgradeTargetIcon, UpgradeTargetBackground;
  Ref<Node> SelectIconRect;
  Ref<Layout> LayoutGroup;

  void Initialize();
  void SetUpgradeIcon();
  void SetShowSelector();
  void StartSwitch();

  void Declare(Fields& fields) override;

 private:
  float ChosenIconPos() const;
  void PlaceFrame(float y);
  Routine Slide(float target);

  RoutineHandle slide;
  float upgradeIconPos = 0;
  float iconWidth = 0;
  bool isInitialized = false;
};

}  // namespace skarn
