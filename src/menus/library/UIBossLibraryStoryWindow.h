/*
 * Declares a window that is refilled from two string IDs at every showing, so it keeps no boss of
 * its own.
 */
#pragma once

#include "menus/UIMenuWindow.h"

namespace skarn {

class UIStringController;

// Tells a boss's story.
class UIBossLibraryStoryWindow : public UIMenuWindow {
 public:
  Ref<UIStringController> BossName, Content;
  Ref<Button> Okay;

  void ShowWindow(int bossID, int contentID);

  void Declare(Fields& fields) override;
};

}  // namespace skarn
