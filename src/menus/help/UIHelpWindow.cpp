/*
 * Fills in a subject and a content text by id, then presents the window. The public ShowWindow
 * fixes holdsBeasts to true, while Open leaves that choice to derived classes.
 */
#include "menus/help/UIHelpWindow.h"

#include "app/text/UIStringController.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace skarn {

REGISTER_COMPONENT(UIHelpWindow);

void UIHelpWindow::Declare(Fields& fields) {
  UIMenuWindow::Declare(fields);
  FIELDS(Subject, Content, Okay);
}

void UIHelpWindow::ShowWindow(int subjectID, int contentID, Action afterFadeIn) {
  Open(subjectID, contentID, std::move(afterFadeIn), true);
}

void UIHelpWindow::Open(int subjectID, int contentID, Action afterFadeIn, bool holdsBeasts) {
  // The closing button is wired at the first opening.
  if (!isInitialized) Initialize();
  Subject->ChangeStringID(subjectID);
  Content->ChangeStringID(contentID);
  Present(std::move(afterFadeIn), holdsBeasts);
}

}  // namespace skarn
