#pragma once

#include "app/scenes/Scene_World.h"
#include "battle/GameHost.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace skarn {

// The two looks of a shop's button. The gauge tells how near it is to being usable.
inline void EnableShopButton(Button& button, Slider& gauge, Rgba color) {
  button.SetEnabled(true);
  button.Face()->Color = color;
  gauge.SetValue(1);
}

inline void DisableShopButton(Button& button, Slider& gauge, float progress) {
  button.SetEnabled(false);
  button.Face()->Color = GameHost::Bind()->BaseDisableColor;
  gauge.SetValue(progress);
}

}  // namespace skarn
