#include "menus/tutorial/UITutorial.h"

#include "app/App.h"
#include "data/UserProperty.h"
#include "data/balance/Tuning.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "menus/tutorial/Episodes.h"
#include "menus/tutorial/LockLesson.h"
#include "menus/tutorial/UIScenario.h"

namespace skarn {

REGISTER_COMPONENT(UITutorial);

// The load check lets a save skip the lessons before this one when it holds more than they can leave.
static_assert(int(eTutorial::LearnSlot) == Tuning::kTutorialLaneLesson);

UITutorial::UITutorial() = default;
UITutorial::~UITutorial() = default;

void UITutorial::Initialize() {
  // A stored step that names no episode starts the nearest one below it.
  eTutorial start = eTutorial::Intro;
  for (auto& episode : MakeEpisodes()) {
    const eTutorial title = episode->EpisodeTitle;
    if (int(title) <= UserProperty::Tutorial) start = title;
    ScenarioBook.Add(title, std::move(episode));
  }
  UIScenario::PlayNext(start);
}

void UITutorial::StartScenario(eTutorial step) {
  Scenario = ScenarioBook[step].get();
  Faker->OnClick.Clear();
  Scenario->Ready();
  StartRoutine(PlayScenario());
}

Routine UITutorial::PlayScenario() {
  co_await NextFrame();
  co_await Scenario->Film();
  if (Scenario->NextEpisode != eTutorial::LastEpisode) {
    UIScenario::PlayNext(Scenario->NextEpisode);
    co_return;
  }
  UserProperty::Tutorial = int(eTutorial::LastEpisode);
  App::Instance().RequestWaitBackkey = 0;
  DestroyTutorial();
}

void UITutorial::DestroyTutorial() {
  UpperScreenMask->Owner().Destroy();
  Owner().Destroy();
}

void UITutorial::Declare(Fields& fields) {
  FIELDS(TouchPads, ArrowMove, Arrow, ArrowHold, Circle, CircleImg, Faker, FloorTutorial);
  FIELDS(UpperScreenMask, IntroAni, LockGauge, LockDescriptWindow, BeastCreator);
}

}  // namespace skarn
