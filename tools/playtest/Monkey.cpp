/*
 * Plays at random on a running session and checks the game's records after every gesture. Each act
 * draws one weighted choice, carries it out through the session's Gestures or a Hand, and starts
 * the session again when the game has quit. Wallets and beasts are checked right after the act, so
 * a failure comes close to its cause. When the gestures are used up, the game must still reach a
 * playable lobby and earn gold.
 */
#include "playtest/Monkey.h"

#include <fmt/format.h>

#include <algorithm>

#include "actors/bosses/BattleBossGenerator.h"
#include "app/App.h"
#include "app/ui/UIService.h"
#include "battle/GameHost.h"
#include "data/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/input/Collider.h"
#include "engine/system/Application.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/beasts/BeastSpirit.h"
#include "playtest/Commands.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"
#include "playtest/bot/Habits.h"

namespace playtest {
namespace {

// Each try is one Escape and a wait of a second, so a screen gets about 40 simulated seconds to
// give way.
constexpr int kMostTriesToLeaveAWindow = 40;
constexpr double kLongestWaitForIncome = 600;  // seconds
constexpr double kLongestBossFight = 3600;     // seconds; a boss pays only once it falls

void CheckWallets() {
  const bool isSound =
      UserProperty::Gold.Value() >= 0 && UserProperty::Meat.Value() >= 0 && UserProperty::Candy.Value() >= 0;
  if (!isSound) Fail("a wallet is below zero");
}

// The beasts that a save would hold must be exactly those in the lobby's scene.
void CheckBeasts() {
  std::vector<std::int64_t> recorded, shown;
  for (const BeastDataPtr& beast : UserProperty::BeastInLobby) recorded.push_back(beast->Serial);
  for (const BeastDataPtr& beast : UserProperty::BeastEscQueue) recorded.push_back(beast->Serial);
  for (const auto& [slot, beast] : UserProperty::BeastSlots) recorded.push_back(beast->Serial);
  for (const BeastSpirit* beast : Ruler().Babies) shown.push_back(beast->SelfData->Serial);
  // Order does not matter, so both lists are sorted before they are compared. Sorting also puts
  // equal serials side by side for adjacent_find: 3 5 5 on both sides are equal lists and still
  // fail, as 5 is doubled.
  std::ranges::sort(recorded);
  std::ranges::sort(shown);
  if (recorded == shown && std::ranges::adjacent_find(recorded) == recorded.end()) return;
  Fail(fmt::format("beasts {} are recorded and {} are shown", fmt::join(recorded, " "), fmt::join(shown, " ")));
}

class Monkey {
 public:
  explicit Monkey(Session& session) : session(session), chance(Random::Range(0, 1 << 30)) {}

  void Act() {
    Gestures& finger = session.Player();
    // The roll runs from 0 to 999: 620 values tap, 50 hold, 280 swipe, 45 strike Escape and 5 go
    // away. It goes unused while the game asks whether to quit.
    const int roll = chance.Range(0, 1000);
    if (IsAskedToQuit()) {
      Hand(session).ClearScreen();
    } else if (roll < 620) {
      finger.Hold(Anywhere(), 0);
    } else if (roll < 670) {
      finger.Hold(BeastOrAnywhere(), chance.Range(0.2f, 1.5f));
    } else if (roll < 950) {
      Swipe();
    } else if (roll < 995) {
      finger.Strike(Key::Escape);
    } else {
      GoAway();
    }
    // Withdrawing consent and taking a cloud save end the game too.
    if (Application::QuitRequested()) {
      // Session::Step runs nothing after a quit, so the remaining gestures would pass without a
      // frame. Start closes the old engine first and opens the same data folder again.
      session.Start();
      RunCommand(session, {"enter"});
    }
  }

 private:
  static bool IsAskedToQuit() {
    const UIWindowInfo* popup = App::Instance().UI->ShownPopup();
    return popup && popup->IsQuitGameWindow;
  }

  Vec2 Anywhere() { return {chance.Range(0.0f, kScreenSize.x), chance.Range(0.0f, kScreenSize.y)}; }

  Vec2 BeastOrAnywhere() {
    const auto& beasts = Ruler().Babies;
    // The empty list must be caught before an index is drawn. With beasts about, some four calls
    // in ten still aim anywhere.
    if (beasts.empty() || chance.Value() < 0.4f) return Anywhere();
    return Hand::OnScreen(beasts[chance.Range(0, int(beasts.size()))]->Coll2D()->Bounds().Center());
  }

  // Now and then something happens while the finger is down.
  void Swipe() {
    Gestures& finger = session.Player();
    finger.Press(BeastOrAnywhere());
    finger.MoveTo(BeastOrAnywhere(), chance.Range(0.0f, 0.3f));
    // Roll 3 goes away and 0 to 2 strike Escape, so about 4 swipes in 100 are disturbed between
    // press and release.
    const int roll = chance.Range(0, 100);
    if (roll < 3) finger.Strike(Key::Escape);
    if (roll == 3) GoAway();
    finger.Release();
  }

  // The exponent is drawn, not the minutes, so short and long absences both come up: -2 gives 0.01
  // minutes, 0 gives one and 3 gives 1000.
  void GoAway() { session.GoAway(std::pow(10.0, chance.Range(-2.0f, 3.0f))); }

  Session& session;
  RandomStream chance;
};

// What the battle has taken of the stage's boss so far, or nothing without one.
double BossDamage() {
  const Boss* boss = GameHost::BattleBossGenerator().CurStageBoss();
  return boss ? double(boss->Stat.MaxHP) - boss->Stat.HP : 0;
}

bool IsPlayable() {
  return Hand::IsScreenClear() && !App::Instance().IsPaused() && Ruler().IsBeastTouchable() &&
         FindTouchable("MainMenu/*");
}

void CheckThatPlayGoesOn(Session& session) {
  Hand hand(session);
  FollowTutorial(hand);
  // The comma operators clear the screen and open the lobby before each test. Escape is struck
  // only after a failed test, and the 41st failure gives up.
  for (int tries = 0; hand.ClearScreen(), hand.Open(Tab::Lobby), !IsPlayable(); ++tries) {
    if (tries == kMostTriesToLeaveAWindow) Fail("the game is stuck on this screen:\n" + DescribeScreen());
    session.Player().Strike(Key::Escape);
    hand.Wait(1);
  }

  const double gold = UserProperty::Gold.Value(), lastChance = session.Seconds() + kLongestBossFight;
  double end = session.Seconds() + kLongestWaitForIncome, bossDamage = BossDamage();
  for (; UserProperty::Gold.Value() <= gold; hand.Wait(1)) {
    // After 600 seconds without new gold, the boss must have lost more than at the last look to
    // win another 600: 1500 after 900 goes on, 900 again fails. Without a boss the damage is 0,
    // which fails too. The limit of 3600 is tested only at these looks.
    if (session.Seconds() > end) {
      // A boss that is still being worn down earns its gold when it falls.
      if (BossDamage() <= bossDamage || session.Seconds() > lastChance) {
        Fail("the battle earns nothing:\n" + DescribeScreen());
      }
      bossDamage = BossDamage();
      end = session.Seconds() + kLongestWaitForIncome;
    }
    hand.ClearScreen();
    TendFloor(hand);
  }
}

}  // namespace

void PlayLikeAMonkey(Session& session, int gestures) {
  Monkey monkey(session);
  for (int i = 0; i < gestures; ++i) {
    monkey.Act();
    CheckWallets();
    CheckBeasts();
  }
  CheckThatPlayGoesOn(session);
}

}  // namespace playtest
