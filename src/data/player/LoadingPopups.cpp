/*
 * Counts the popups raised by loading and marks the load finished when the last one closes, and
 * offers helpers for localised notices.
 */
#include "data/player/LoadingPopups.h"

#include "data/GameData.h"
#include "data/GameLink.h"
#include "data/UserProperty.h"
#include "data/device/PhoneInfo.h"

namespace skarn {

Action LoadingPopups::Hold() {
  ++queueUpdataPopupCount;
  UserProperty::IsLoadProcessFinished = false;
  // Run this once for each Hold: of two popups, the first to close leaves 1 and the flag false,
  // the second reaches 0.
  return [] {
    --queueUpdataPopupCount;
    FinishIfNoneIsOpen();
  };
}

void LoadingPopups::FinishIfNoneIsOpen() {
  if (queueUpdataPopupCount == 0) UserProperty::IsLoadProcessFinished = true;
}

const std::string& PlayerText(int id) { return GameData::Instance().LocalizeDic[id].Word[PhoneInfo::Language()]; }

void ShowOkayNotice(std::string title, std::string content, Vec2 size, Action onClose) {
  constexpr int kOkayText = 10;
  GameLink::Current().ShowNotice(
      {std::move(title), std::move(content), PlayerText(kOkayText), size, std::move(onClose)});
}

}  // namespace skarn
