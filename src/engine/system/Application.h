#pragma once

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Math.h"

namespace engine {

// What the game and the program that runs it (the window, a playtest) tell each other.
class Application {
 public:
  // True on going to the background, false on coming back. Listeners run in the order they were added.
  static Signal<bool>& OnBackground();
  static void SetInBackground(bool value);  // says OnBackground on a change
  static bool InBackground();

  static void Quit();
  static bool QuitRequested();

  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();
  static void SetPreventSleep(bool prevent);
  static bool PreventsSleep();

  // The window opens links; with none they are only recorded. It says OnLinkFailed, on a later frame, for a link
  // that no program took.
  static void OpenLink(const std::string& url);
  static const std::vector<std::string>& OpenedLinks();
  static Signal<const std::string&>& OnLinkFailed();
  static void ReportLinkFailed(const std::string& url);

  static void Reset();
};

// Screen space is 540 x 960 with its origin at the lower left, whatever the window's true size.
inline constexpr Vec2 kScreenSize{540, 960};

}  // namespace engine
