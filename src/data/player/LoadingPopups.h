#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/core/Action.h"
#include "engine/core/Math.h"

namespace skarn {

// Keeps `UserProperty::IsLoadProcessFinished` false while popups that the loading raised are open or queued.
class LoadingPopups {
 public:
  // Counts one more popup, and gives the action for when it closes.
  static Action Hold();
  static void FinishIfNoneIsOpen();
  static void Reset() { queueUpdataPopupCount = 0; }

 private:
  static inline int queueUpdataPopupCount = 0;
};

// A text of the Localize table in the player's language.
const std::string& PlayerText(int id);
// Shows a popup whose button says OK.
void ShowOkayNotice(std::string title, std::string content, Vec2 size, Action onClose);

}  // namespace skarn
