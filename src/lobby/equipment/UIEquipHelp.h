#pragma once

#include "menus/help/UIHelpWindow.h"

namespace skarn {

// Keeps the texts that its template gives it, and leaves the beasts' touch alone when it opens.
class UIEquipHelpWindow : public UIHelpWindow {
 public:
  void ShowWindow(int subjectID, int contentID, Action afterFadeIn) override;
};

class UIEquipHelpButton : public Component {
 public:
  Ref<UIEquipHelpWindow> HelpWindow;

  void Declare(Fields& fields) override;

 private:
  void OnCreate() override;
};

}  // namespace skarn
