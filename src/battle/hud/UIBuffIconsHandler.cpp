/*
 * Shows and hides the buff icons and starts or stops the gauge inside each. Icons and gauges share
 * one index, the value of `eBuffIconType`, so the nodes must be assigned in the order of that
 * enum.
 */
#include "battle/hud/UIBuffIconsHandler.h"

#include "actors/beasts/InGameAffect.h"
#include "battle/hud/UIBuffRemain.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(UIBuffIconsHandler);

namespace {
std::size_t Index(eBuffIconType type) { return static_cast<std::size_t>(type); }
}  // namespace

void UIBuffIconsHandler::Declare(Fields& fields) { FIELDS(BuffIconObjs); }

void UIBuffIconsHandler::OnCreate() {
  for (std::size_t i = 0; i < BuffIconObjs.size(); ++i) {
    BuffIconObjs[i]->SetActive(false);
    uiBuffIcons[i] = BuffIconObjs[i]->GetInChildren<UIBuffRemain>(Search::All);
    // Every icon needs a gauge among its children, even the gold buff's, since the callback is set
    // on all of them.
    uiBuffIcons[i]->OnComplete = [this, i] {
      BuffIconObjs[i]->SetActive(false);
      // Runs only when the gauge completes. Hiding this icon through `InActiveBuffIcon` reports no
      // completion, so it does not end the effect itself.
      if (i == Index(eBuffIconType::AT_Field)) InGameAffect::Instance().Invalidation();
    };
  }
}

void UIBuffIconsHandler::ActiveBuffIcon(eBuffIconType type, float duration) {
  BuffIconObjs.at(Index(type))->SetActive(true);
  if (!IsGoldBuffIcon(type)) uiBuffIcons.at(Index(type))->StartBuffRemainCount(duration);
}

void UIBuffIconsHandler::InActiveBuffIcon(eBuffIconType type) {
  if (!IsGoldBuffIcon(type)) uiBuffIcons.at(Index(type))->StopBuffRemainCount();
  BuffIconObjs.at(Index(type))->SetActive(false);
}

bool UIBuffIconsHandler::GetBuffIconActiveState(eBuffIconType type) const {
  return BuffIconObjs.at(Index(type))->ActiveSelf();
}

void UIBuffIconsHandler::ListenToStageChangeEvent() {
  // Gauges that count seconds inherit an empty handler, so only those that count stages move.
  for (UIBuffRemain* gauge : uiBuffIcons) gauge->ListenToStageChangeEvent();
}

}  // namespace skarn
