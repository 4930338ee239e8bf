/*
 * Takes the game past its tutorial, then polls a table of habits by the session's clock until the
 * stage is cleared or the hours run out. Each habit has its own due time, and before it acts the
 * screen is cleared and a stray mutation window cancelled, since the habit before it may have left
 * either behind.
 */
#include "playtest/bot/Bot.h"

#include <fmt/core.h>

#include "data/UserProperty.h"
#include "engine/core/Errors.h"
#include "playtest/Profile.h"
#include "playtest/Session.h"
#include "playtest/bot/Habits.h"

namespace playtest {
namespace {

constexpr double kThinkingSeconds = 0.4;
constexpr int kLastStage = 2000;

struct Habit {
  void (*Act)(Hand&);
  double Period;  // real seconds
};

// Habits that are due in the same round run from top to bottom. A period of 0 makes the first one
// due in every round.
constexpr Habit kHabits[] = {{TendFloor, 0},      {HelpInBattle, 2},     {SpendGold, 15},   {BuyMeat, 30},
                             {WatchVideos, 60},   {CollectRewards, 120}, {SpendCandy, 120}, {TendGear, 120},
                             {ClearOutFloor, 60}, {MutateBestBeast, 300}};

// Clearing a stage means standing beyond it: stage 50 counts once the current stage is 51. From
// kLastStage on, only the ending buff counts.
bool IsCleared(int stage) {
  return UserProperty::HasEndingBuff() || (stage < kLastStage && UserProperty::CurrentStage.Value() > stage);
}

void Report(double seconds) {
  const int best = UserProperty::BeastKnownMaxID;
  const FloorCensus floor = CountFloor();
  fmt::print(
      R"(progress {{"hours":{:.3f},"stage":{},"best_stage":{},"grade":{},"beast_level":{},"level":{},)"
      R"("gold":{:.3g},"meat":{},"candy":{},"merges":{},"meat_bought":{},"short_of_meat":{},"waiting_for_gate":{},)"
      R"("peak_rss_mib":{:.1f}}})"
      "\n",
      seconds / 3600, UserProperty::CurrentStage.Value(), UserProperty::MaxClearStage.Value(),
      (best - kBeastBaseID) / 10, UserProperty::BeastLevel[best].Value(), UserProperty::AccountLevel.Value(),
      UserProperty::Gold.Value(), UserProperty::Meat.Value(), UserProperty::Candy.Value(),
      UserProperty::BeastUnionCount.Value(),
      UserProperty::BuyGoodsCountMeatGold - 1 + UserProperty::BuyGoodsCountMeatEgg, floor.IsShortOfMeat,
      floor.IsWaitingForGate, PeakMemoryMiB());
  std::fflush(stdout);
}

}  // namespace

void PlayUntilCleared(Session& session, int stage, double hours, double reportMinutes, bool isIdle) {
  Hand hand(session);
  hand.IsIdle = isIdle;
  FollowTutorial(hand);

  const double start = session.Seconds();
  std::array<double, std::size(kHabits)> due{};
  for (double nextReport = 0; !IsCleared(stage); hand.Wait(kThinkingSeconds)) {
    const double played = session.Seconds() - start;
    if (played > hours * 3600) Fail(fmt::format("still at stage {}", UserProperty::CurrentStage.Value()));
    if (reportMinutes > 0 && played >= nextReport) {
      Report(played);
      // Steps from the planned time, not from the actual one, so a late report does not push back
      // those after it.
      nextReport += reportMinutes * 60;
    }
    for (std::size_t i = 0; i < due.size(); ++i) {
      if (played < due[i]) continue;
      hand.ClearScreen();
      CancelStrayMutation(hand);
      kHabits[i].Act(hand);
      // Counts from the start of the round: a 15-second habit in a round begun at 100 is due at
      // 115, however long the round took.
      due[i] = played + kHabits[i].Period;
    }
  }
  hand.ClearScreen();
  if (reportMinutes > 0) Report(session.Seconds() - start);
}

}  // namespace playtest
