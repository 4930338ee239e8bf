/*
 * Puts the name and story of the given boss into the window, then presents it.
 */
#include "menus/library/UIBossLibraryStoryWindow.h"

#include "app/text/UIStringController.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace skarn {

REGISTER_COMPONENT(UIBossLibraryStoryWindow);

void UIBossLibraryStoryWindow::Declare(Fields& fields) {
  UIMenuWindow::Declare(fields);
  FIELDS(BossName, Content, Okay);
}

void UIBossLibraryStoryWindow::ShowWindow(int bossID, int contentID) {
  // Adds the closing handler just while the window is uninitialized, so that reopening does not
  // stack another one on the button.
  if (!isInitialized) WireClosing(*Okay);
  BossName->ChangeStringID(bossID);
  Content->ChangeStringID(contentID);
  Present({});
}

}  // namespace skarn
