#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace skarn {

// The button on its node slides a list of buttons in from the right, and out again.
class UISlideButton : public Component {
 public:
  Ref<Node> ButtonParent, ButtonRect;
  float ParkingPos = 0, ShowPos = 0;  // anchored x

  void Declare(Fields& fields) override;

 private:
  void OnStart() override;

  void toggle();
  Routine slide();

  RoutineHandle sliding;
  bool isSpread = false;
};

}  // namespace skarn
