/*
 * Places itself by the tapped slot, blanks all rows and hands Present a callback that loads the
 * figures and starts them rolling. Until that callback runs, the rows show only their
 * placeholders.
 */
#include "menus/info/UIBeastInfoWindow.h"

#include "app/text/UIStringController.h"
#include "data/device/PhoneInfo.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "menus/info/UIBeastInfoStatGroup.h"

namespace skarn {
namespace {

constexpr float kDropBelowSlot = 1.55f;  // world units, and the screen's ratio on top

}  // namespace

REGISTER_COMPONENT(UIBeastInfoWindow);

void UIBeastInfoWindow::Declare(Fields& fields) {
  UIMenuWindow::Declare(fields);
  FIELDS(Sheet, Arrow, Close, Name, Stats);
}

void UIBeastInfoWindow::Initialize(float slotY) {
  WireClosing(*Close);
  // Moves by the difference to the wanted height: a slot at 5 and a ratio of 2 put the sheet at
  // 1.45. The height is set once, while the arrow follows the slot's x at each opening.
  Sheet->Translate({0, slotY - kDropBelowSlot - PhoneInfo::ScreenRatio() - Sheet->Position().y, 0});
}

void UIBeastInfoWindow::ShowWindow(int beastID, Vec3 position) {
  if (!isInitialized) Initialize(position.y);
  Arrow->Translate({position.x - Arrow->Position().x, 0, 0});
  Name->ChangeStringID(beastID);
  for (const auto& row : Stats) {
    // A roll still running from the last beast would write over the placeholders.
    row->StopShowValueEvent();
    row->ClearStat();
  }
  Present([this, beastID] { ShowStat(beastID); });
}

void UIBeastInfoWindow::ShowStat(int beastID) {
  for (const auto& row : Stats) {
    row->FindStats(beastID);
    row->ShowStats();
  }
}

}  // namespace skarn
