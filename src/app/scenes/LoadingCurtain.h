#pragma once

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace skarn {

// Covers the screen while one scene replaces another, and shows a percentage.
class LoadingCurtain : public Component {
 public:
  Signal<> OnLoadFXComplete;  // said and emptied when the curtain has faded out

  void Initialize();
  void FinishInitialize();
  void SetProcess(float value) { process = value; }  // 1 or more ends the display

  Routine LoadScreenFadeIn();
  Routine Loading();

  void Declare(Fields& fields) override;

 private:
  Rgba fadeStep() const;

  Rgba TargetColor;
  Ref<Image> Background;
  Ref<Node> Indicator, HelpMessage;
  Ref<Label> Percent;
  float process = 0;
};

}  // namespace skarn
