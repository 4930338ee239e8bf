#pragma once

#include "data/Kinds.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace skarn {

class UIStringController;

// A switch beside the creator that does one thing for the player once a period. It is hidden until it is bought.
class UIAutoFunc : public Component {
 public:
  Ref<Button> ActiveButton;
  Ref<Slider> Process;  // of the current period
  Ref<Image> SliderImg;
  Rgba ActiveColor;
  Ref<Label> StateText;   // the last period's result
  Ref<Image> StatePlate;  // under the result, shown and faded with it; optional
  Ref<UIStringController> StateString;
  Ref<Node> OnMark, OffMark;  // each shown in its state

  void Initialze();
  void StartAuto();

  void Declare(Fields& fields) override;

 protected:
  void ShowStateText(int stringID);

 private:
  virtual eLobbyStatus Function() const = 0;
  virtual bool& IsSwitchedOn() const = 0;  // the saved flag
  virtual void Act() = 0;

  void EnableAuto();
  void DisableAuto();
  void ShowSwitch();
  bool IsHeld() const;
  Routine AutoAction();
  Routine FadeStateText();
  void SetStateShown(bool isShown);  // the result and its plate
  void SetStateAlpha(float alpha);

  RoutineHandle loop, fade;
};

}  // namespace skarn
