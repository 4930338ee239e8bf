/*
 * Opens the equipment help window from its button; the window overrides ShowWindow to ignore the
 * two text ids that the button passes.
 */
#include "lobby/equipment/UIEquipHelp.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace skarn {
namespace {

constexpr int kHelpSubject = 1901100, kHelpContent = 1901102;

}  // namespace

REGISTER_COMPONENT(UIEquipHelpWindow);
REGISTER_COMPONENT(UIEquipHelpButton);

void UIEquipHelpWindow::ShowWindow(int, int, Action afterFadeIn) {
  // Initialization waits for the first opening and must precede Present.
  if (!isInitialized) Initialize();
  Present(std::move(afterFadeIn), false);
}

void UIEquipHelpButton::Declare(Fields& fields) { FIELDS(HelpWindow); }

void UIEquipHelpButton::OnCreate() {
  Owner().Require<Button>().OnClick.Add([this] { HelpWindow->ShowWindow(kHelpSubject, kHelpContent, {}); });
}

}  // namespace skarn
