#pragma once

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace skarn {

class UIEquip;
class UIStringController;
struct UIWindowInfo;

// Starts, hurries, stops and empties the microwave. A cook ends by the device clock, so it goes on while the game is
// closed.
class UIEquipMicrowaveButton : public Component {
 public:
  enum class MachineState { Ready, Cooking, Finished, UnableCook };

  ~UIEquipMicrowaveButton() override { cookCancel.Stop(); }

  MachineState CurrentState = MachineState::UnableCook;

  Ref<engine::Button> Button;
  Rgba ColorReady, ColorHide;
  Ref<UIStringController> StateText;
  Ref<Label> TimeText, Cost;
  Ref<Slider> Process;
  Ref<Node> CostObj, CloseMask, DoingMask, FinishedMask;

  void Initialize(UIEquip& page);
  void ReloadInfo();
  void CheckState();  // also completes a cook whose time has run out

  void Declare(Fields& fields) override;

 private:
  void OnPress();
  bool IsEnableCookItems() const;
  bool IsOverMaxLevelCookItems() const;
  void ShowStartPopup();
  void ShowQuickCookPopup();
  void ShowStopPopup();
  void ShowBlockingPopup(UIWindowInfo popup);

  void StartCook();
  void FinishNow();
  void StopCook();
  void cookComplete();
  void SetCancelCoolTime();
  Routine CookTimer();
  void Refresh();

  UIEquip* EquipMaster = nullptr;
  int QuickCost = 0;  // candy
  bool isCooking = false;
  RoutineHandle cookCancel;  // a free routine, as the page is hidden most of the time
};

}  // namespace skarn
