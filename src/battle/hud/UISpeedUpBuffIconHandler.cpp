/*
 * Keeps one flag for each source of a speed boost and redraws the icon after every change.
 */
#include "battle/hud/UISpeedUpBuffIconHandler.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace skarn {

REGISTER_COMPONENT(UIBuffSpeedUpRate);
REGISTER_COMPONENT(UISpeedUpBuffIconHandler);

void UIBuffSpeedUpRate::SetSpeedText(const std::string& speedVal) {
  const Ref<Label> text = Owner().GetInChildren<Label>(Search::All);
  text->Text = "x" + speedVal;
}

void UISpeedUpBuffIconHandler::Declare(Fields& fields) { FIELDS(SpeedUpBuffIconObj); }

void UISpeedUpBuffIconHandler::OnCreate() { showBoosts(); }

void UISpeedUpBuffIconHandler::setPath(eSpeedUpAcquirePath path, bool isOn) {
  // A flag and not a counter: switching a path on twice still counts as one boost, and switching
  // it off once removes it.
  activeBuffState.at(static_cast<std::size_t>(path)) = isOn;
  showBoosts();
}

void UISpeedUpBuffIconHandler::showBoosts() {
  // Two flags on give "x3". With none on the text becomes "x1", but the icon is hidden.
  const auto boosts = std::count(activeBuffState.begin(), activeBuffState.end(), true);
  SpeedUpBuffIconObj->Require<UIBuffSpeedUpRate>().SetSpeedText(std::to_string(1 + boosts));
  SpeedUpBuffIconObj->SetActive(boosts > 0);
}

}  // namespace skarn
