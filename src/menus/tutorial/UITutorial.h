#pragma once

#include <memory>
#include <vector>

#include "app/Prelude.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class Image;
class ParticleEffect;
class Raycaster;
}  // namespace engine

namespace skarn {

class UIBeastLockTutorialWindow;
class UIScenario;
class UITutorialLockGauge;

// The episodes, by the number that the save holds.
enum class eTutorial {
  Intro = -1,
  LearnCreate = 100,
  LearnUnion = 200,
  BattleScreen = 400,
  LearnSlot = 500,
  MainMenu = 600,
  LearnBeastLevelUp = 700,
  ReturnToLobby = 800,
  LastEpisode = 2000
};

// Plays the tutorial's episodes one after another and then removes itself. It never saves.
class UITutorial : public Component {
 public:
  UITutorial();
  ~UITutorial() override;

  void Initialize();  // starts the stored episode
  void StartScenario(eTutorial step);
  void DestroyTutorial();

  UIScenario* Scenario = nullptr;  // the episode under way
  bool FlagInitBeforeBattle = false, FlagInitBeforeMainMenu = false;
  bool FlagInitBeforeLevelUp = false, FlagInitReturnToLobby = false;

  std::vector<Ref<Raycaster>> TouchPads;
  Ref<ParticleEffect> ArrowMove;
  Ref<Node> Arrow, ArrowHold, Circle, FloorTutorial;
  Ref<Image> CircleImg;
  Ref<Button> Faker;  // takes the tap in place of the control that the circle marks
  Ref<Animator> UpperScreenMask, IntroAni;
  Ref<UITutorialLockGauge> LockGauge;
  Ref<UIBeastLockTutorialWindow> LockDescriptWindow;
  Ref<Button> BeastCreator;

  void Declare(Fields& fields) override;

 private:
  Routine PlayScenario();

  OrderedMap<eTutorial, std::unique_ptr<UIScenario>> ScenarioBook;
};

}  // namespace skarn
