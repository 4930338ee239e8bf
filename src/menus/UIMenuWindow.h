#pragma once

#include "app/BackKey.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace skarn {

// What the lobby's plain windows share: they fade in, and then close by a button, the background or the back key.
class UIMenuWindow : public Component {
 public:
  Ref<Button> Background;

  // Lets go of the lobby's beasts if it held them.
  virtual void closeWindow();

  void Declare(Fields& fields) override;

 protected:
  void WireClosing(Button& button);  // once, before the first Present
  // With `holdsBeasts` the lobby's beasts cannot be touched until the window closes.
  void Present(Action afterFadeIn, bool holdsBeasts = true);

  bool isInitialized = false;

 private:
  void enableClosing(bool value);

  Ref<Button> closer;
  BackKeyStack::Entry backEntry = 0;
};

}  // namespace skarn
