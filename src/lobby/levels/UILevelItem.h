#pragma once

#include <cstdint>

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace skarn {

class UIStringController;

// The base of every row that buys levels: its common widgets, the look of its priced button, and its "pop".
class UILevelItem : public Component {
 public:
  bool IsCandy = false;  // else it is paid in gold
  Ref<Node> Body;
  Ref<Image> Icon;
  Ref<Label> Level;
  Ref<UIStringController> ItemName;
  Ref<Node> MaxLevelMask;
  Ref<Button> LevelUp;
  Ref<Label> Cost;
  Ref<Slider> CostGauge;  // how much of the price the player owns
  Ref<UIStringController> Next;

  void SetButtonStateCandy(std::int64_t lvUpCost);
  void SetButtonStateGold(double lvUpCost);
  void SetEnableLevelButton();
  void SetDisableLevelButton();
  void RunLevelUpFX();

  void Declare(Fields& fields) override;

 protected:
  void OnDisable() override;

 private:
  Routine LevelUpFX();

  RoutineHandle lvUpFXCanceler;
};

}  // namespace skarn
