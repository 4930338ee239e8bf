#pragma once

#include <vector>

#include "data/Kinds.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace skarn {

class UIShopADPart;
class UIStringController;

// One video offer, with the countdown of its cool time.
class UIShopADPartItem : public Component {
 public:
  eCoolTime Type = eCoolTime::ADCandy;
  Ref<Node> PropertyIconObj;
  Ref<UIStringController> Name;
  Ref<Image> Icon;
  Ref<Button> ADButton;
  Ref<Slider> CoolGauge;
  Ref<Label> RemainTime;
  std::vector<Ref<Node>> TimeObjs;  // the clock and the time, shown only while a cool time runs
  Ref<Node> ReadyObj;               // shown in their place while the offer can be watched
  UIShopADPart* Master = nullptr;

  void Initialize(UIShopADPart& master, eCoolTime type);
  void InitializeTitle();
  void ReloadInfo();
  void SetEnableADButton();
  void SetDisableADButton();
  void StartCountdown();
  int GetNameStrID() const;

  void Declare(Fields& fields) override;

 private:
  void OnEnable() override;
  Routine Countdown();

  RoutineHandle countdown;
};

}  // namespace skarn
