#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace skarn {

// Rings the creator's selector until the player has used it and left it on the upgrade.
class UIBeastCreatorSelectorTutorial : public Component {
 public:
  Ref<Button> Popup;
  Ref<Slider> Circle;
  Ref<Node> SelectorT;

  void ShowTutorial();  // does nothing before the upgrade is bought, or once the lesson is learnt

  void Declare(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Routine Teach();
  Routine Pulse();

  RoutineHandle lesson;
};

}  // namespace skarn
