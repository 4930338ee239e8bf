/*
 * Declares a menu window with two texts and one closing button, whose protected Open lets derived
 * windows choose whether the beasts are held.
 */
#pragma once

#include "menus/UIMenuWindow.h"

namespace skarn {

class UIStringController;

// A subject and a text to read.
class UIHelpWindow : public UIMenuWindow {
 public:
  Ref<UIStringController> Subject, Content;
  Ref<Button> Okay;

  virtual void ShowWindow(int subjectID, int contentID, Action afterFadeIn);

  void Declare(Fields& fields) override;

 protected:
  void Initialize() { WireClosing(*Okay); }
  void Open(int subjectID, int contentID, Action afterFadeIn, bool holdsBeasts);
};

}  // namespace skarn
