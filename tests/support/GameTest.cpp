/*
 * Drives the whole game as a player would, by stepping frames, tapping named nodes and waiting for
 * what shows. The entry methods build on each other: OpenTitle launches, and the world is entered
 * from the title by its start button.
 */
#include "support/GameTest.h"

#include "data/GameData.h"
#include "data/UserProperty.h"
#include "data/device/PhoneInfo.h"
#include "engine/core/Time.h"
#include "engine/system/Application.h"
#include "playtest/Sight.h"

namespace skarn {

namespace {

constexpr int kTutorialFinished = 2000;
constexpr char kStartButton[] = "Scene_Title/Start";

}  // namespace

GameTest::~GameTest() = default;

void GameTest::Launch() {
  if (game) {
    // The new engine takes its clock from the options, so without this the time would jump back to
    // that of the earlier start.
    const DateTime now = Time::UtcNow();
    game.reset();
    options.SimulatedUtc = now;
    Restart();
  }
  game = std::make_unique<Game>();
  Step();
}

void GameTest::OpenTitle() {
  PhoneInfo::SetEUAgreementAccepted(true);
  Launch();
  if (!RunUntil([this] { return IsVisible(kStartButton); })) Fail("the title's start button never showed");
}

void GameTest::startAndWaitForWorld() {
  Tap(kStartButton);
  if (!RunUntil([] { return app().CurrentScene == eScene::World; })) Fail("the world's curtain never opened");
}

void GameTest::EnterWorld() {
  OpenTitle();
  startAndWaitForWorld();
}

void GameTest::EnterWorldPastTutorial(const std::function<void()>& edit) {
  OpenTitle();
  UserProperty::Tutorial = kTutorialFinished;
  UserProperty::Event_EggMeat_181214 = UserProperty::Event_EggMeat_190122 = true;
  UserProperty::Event_EggMeat_190214 = UserProperty::Event_EggMeat_190419 = true;
  UserProperty::LastSavedTime = Time::UtcNow();
  // Runs after the defaults, so that it can override them, and before the reload and the tap on
  // start, so that the world sees its changes.
  Call(edit);
  GameData::Instance().ReloadStatusValues();
  startAndWaitForWorld();
}

// A condition that already holds costs no frame, and 3 seconds allow 180 steps.
bool GameTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  for (int left = RoundToInt(seconds / kFrame); left > 0 && !condition(); --left) Step();
  return condition();
}

void GameTest::Tap(const std::string& node) {
  RunUntil([&] { return playtest::FindTouchable(node) != nullptr; }, 3);
  finger.Tap(*playtest::TouchPoint(playtest::RequireTouchable(node)));
}

bool GameTest::IsVisible(const std::string& node) const { return playtest::FindVisible(node) != nullptr; }

void GameTest::PressBack() { finger.Strike(Key::Escape); }

void GameTest::GoAway(double minutes) {
  Application::SetInBackground(true);
  // The clock moves while the game is in the background, so the return to the foreground finds the
  // whole gap.
  Time::SimulateUtc(Time::UtcNow() + TimeSpan::FromMinutes(minutes));
  Application::SetInBackground(false);
}

}  // namespace skarn
