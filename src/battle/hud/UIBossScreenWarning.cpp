/*
 * Shows and hides the boss warning. `Play` starts the animation, which calls back through the
 * event names registered in `Declare` for its sounds and finally for `End`.
 */
#include "battle/hud/UIBossScreenWarning.h"

#include "app/sound/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(UIBossScreenWarning);

void UIBossScreenWarning::Declare(Fields& fields) {
  FIELDS(Screen);
  // These names must match the events in the animation; without "End" the overlay would stay up.
  fields.On("PlayIntroSound", [this] { PlayIntroSound(); });
  fields.On("PlayBeepSound", [this] { PlayBeepSound(); });
  fields.On("End", [this] { End(); });
}

void UIBossScreenWarning::Play() {
  // `OnCreate` leaves the node switched off, so it is switched on before the animation starts.
  Owner().SetActive(true);
  Screen->Play("Intro");
}

void UIBossScreenWarning::PlayIntroSound() { PlayUISound("Boss_intro"); }
void UIBossScreenWarning::PlayBeepSound() { PlayUISound("Boss_Alert"); }
void UIBossScreenWarning::End() { Owner().SetActive(false); }

}  // namespace skarn
