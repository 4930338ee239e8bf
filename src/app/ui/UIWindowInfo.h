#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/core/Action.h"

namespace skarn {

// One popup. A button's action runs and then the popup closes; a button with no action does nothing at all.
struct UIWindowInfo {
  bool IsQuitGameWindow = false;
  int WidthSize = 150, HeightSize = 100;  // of a screen of 180 x 320
  std::string Title, Content;
  std::string LBttnText, MBttnText, RBttnText;

  bool ShowGold = false, ShowCandy = false, ShowMeat = false;  // the first one set shows ResourceAmount
  double ResourceAmount = 0;

  bool LBActive = true, MBActive = false, RBActive = true;
  bool UseMargin = false;  // a gap among the buttons
  int MarginPos = 1;

  Action LBttnAction, MBttnAction, RBttnAction, BackAction;
};

}  // namespace skarn
