#pragma once

#include "app/ui/UIWindowInfo.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace skarn {

// The view of the one shared popup. Its node holds the dimmer too.
class UIWindowElement : public Component {
 public:
  Ref<Node> Target;
  Ref<Label> Title, Content;
  Ref<Button> LButton, MButton, RButton;
  Ref<Label> LBttnText, MBttnText, RBttnText;
  Ref<Node> Margin;
  Ref<Node> GoldIcon, CandyIcon, MeatIcon;
  Ref<Label> GoldAmount, CandyAmount, MeatAmount;

  void SetText(const UIWindowInfo& info);

  void Declare(Fields& fields) override;

 private:
  void setButtons(const UIWindowInfo& info);
  void setResourceLine(const UIWindowInfo& info);
  void growToFitContent();
};

}  // namespace skarn
