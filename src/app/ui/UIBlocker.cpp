/*
 * Keeps the wish for a blocker apart from a hold that hides it: after each call the node is active
 * only if isActive is set and isHeld is not. The spinner turns in its own frame callback, and a
 * message is filled in before its node is activated.
 */
#include "app/ui/UIBlocker.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace skarn {

namespace {

constexpr float kStepSeconds = 0.05f, kStepDegrees = -30;

}  // namespace

REGISTER_COMPONENT(UIBlockerIndicator);

void UIBlockerIndicator::Declare(Fields& fields) { FIELDS(Indicator); }

void UIBlockerIndicator::OnEnable() {
  Indicator->SetLocalRotation(0);
  timer = 0;
}

void UIBlockerIndicator::OnFrame() {
  // A step needs more than 0.05 s and the surplus is dropped, so a long frame still gives one
  // step. Twelve steps of 30 degrees make a turn, which takes over 0.6 s.
  timer += Time::RealDelta();
  if (timer <= kStepSeconds) return;
  timer = 0;
  Indicator->SetLocalRotation(Indicator->LocalRotation() + kStepDegrees);
}

REGISTER_COMPONENT(UIBlocker);

void UIBlocker::Declare(Fields& fields) { FIELDS(Indicator); }

void UIBlocker::ShowBlocker(bool useIndicator) {
  Indicator->Owner().SetActive(useIndicator);
  isActive = true;
  // While held, the request is only noted; Hold(false) then shows it.
  Owner().SetActive(!isHeld);
}

void UIBlocker::Hold(bool held) {
  isHeld = held;
  Owner().SetActive(isActive && !isHeld);
}

void UIBlocker::HideBlocker() {
  isActive = false;
  Owner().SetActive(false);
}

REGISTER_COMPONENT(UIBlockMessage);

void UIBlockMessage::Declare(Fields& fields) { FIELDS(Message); }

void UIBlockMessage::ShowMsg(std::string msg, int size, float height) {
  Message->Text = std::move(msg);
  Message->Style.FontSize = static_cast<float>(size);
  const Vec3 at = Message->Owner().LocalPosition();
  Message->Owner().SetLocalPosition({at.x, height, at.z});
  Owner().SetActive(true);
}

void UIBlockMessage::StopMsg() { Owner().SetActive(false); }

}  // namespace skarn
