/*
 * Toggles a list of buttons between two anchored x positions. Each click flips isSpread and
 * replaces the running slide with one that starts from wherever the list is now.
 */
#include "app/widgets/UISlideButton.h"

#include <cmath>

#include "app/sound/SoundSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"

namespace skarn {

namespace {

constexpr float kSlideSpeed = 16, kCloseEnough = 0.1f;

}  // namespace

REGISTER_COMPONENT(UISlideButton);

void UISlideButton::Declare(Fields& fields) { FIELDS(ButtonParent, ButtonRect, ParkingPos, ShowPos); }

void UISlideButton::OnStart() {
  ButtonRect->SetAnchoredPosition({ParkingPos, 0});
  ButtonParent->SetActive(false);
  Owner().Require<Button>().OnClick.Add([this] { toggle(); });
}

void UISlideButton::toggle() {
  isSpread = !isSpread;
  if (isSpread) ButtonParent->SetActive(true);
  PlayUISound(isSpread ? "Lobby_TurnOn" : "Lobby_TurnOff");
  // Two slides at once would pull the list towards opposite targets.
  sliding.Stop();
  sliding = StartRoutine(slide());
}

Routine UISlideButton::slide() {
  const float target = isSpread ? ShowPos : ParkingPos;
  Vec2 at = ButtonRect->AnchoredPosition();
  do {
    // Each frame covers a share of what is left, about 0.27 at 60 frames a second, so kCloseEnough
    // has to end the loop.
    at.x = Lerp(at.x, target, Time::RealDelta() * kSlideSpeed);
    ButtonRect->SetAnchoredPosition(at);
    co_await NextFrame();
  } while (std::abs(at.x - target) > kCloseEnough);
  if (!isSpread) ButtonParent->SetActive(false);
}

}  // namespace skarn
