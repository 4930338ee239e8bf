#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "menus/tutorial/UITutorial.h"

namespace skarn {

class BeastSpirit;
class UILevelItem;
class SubScene_Lobby;

// One episode of the tutorial. It may be the first of a run, so `Ready` relies on no earlier one. All is on real time.
class UIScenario {
 public:
  UIScenario(eTutorial title, eTutorial next) : EpisodeTitle(title), NextEpisode(next) {}
  virtual ~UIScenario() = default;

  const eTutorial EpisodeTitle, NextEpisode;

  virtual void Ready() = 0;
  virtual Routine Film() = 0;
  static void PlayNext(eTutorial next);

 protected:
  static UITutorial& Master();
  static SubScene_Lobby& Bind();

  static void DisableTouchPads();
  static void EnableTouchPads();

  // Each switches the touch pads off and, the first time, arranges the scene for its stretch of the tutorial.
  static void BeforBattleInit();
  static void BeforMainMenuInit();
  static void BeforLevelUpInit();
  static void BeforReturnToLobbyInit();

  static void SetLobbyTop(float share);  // of the screen's height
  static void SetLobbyBottom(float share);
  static void SetCreatorPos();
  static void EnableFirstLevelUpButtons(bool value);
  static void HoldBackLevelUp(UILevelItem& row);  // off, and greyed like a row that the player cannot pay
  static Routine FadeInTarget(Ref<Image> target, Action eachFrame = {});  // `eachFrame` runs while it fades
};

// An episode that shows the player what to do.
class UIScenarioLearn : public UIScenario {
 public:
  using UIScenario::UIScenario;

 protected:
  static void PlaceCircle(Vec2 position);
  static void HideGuide();

  // Fades the circle in where it stands, points at it and lets the faker take a tap. `eachFrame` runs while it fades.
  static Routine AppearTapGuide(Vec2 size, float arrowHeight, Action eachFrame = {});
  static Routine AppearMainMenuGuide(int tabIndex);  // ends once that tab is selected

  // Rings a beast and slides a hand from it to a target, over and over until the lesson is done.
  struct DragLesson {
    std::size_t BeastIndex;  // the last beast stands in when there are fewer
    std::function<Vec2()> Target;
    std::function<bool()> IsDone;
  };
  static Routine TeachDrag(DragLesson lesson);
  static BeastSpirit* GuidedBeast(std::size_t index);  // null when the lobby is empty

 private:
  static Routine AppearGuide(DragLesson lesson);
  static Vec2 RingBeast(const BeastSpirit& beast);
};

}  // namespace skarn
