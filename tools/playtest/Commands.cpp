/*
 * Carries out the lines of a playtest script. RunCommand finds the first word in a table, checks
 * the number of words and that the game still runs, and calls the row's function with the rest.
 * The functions take their places from the front of their own copy of the words, so they must read
 * in the order of the usage text. Those that wait let the session run until a condition holds or
 * patience ends. What does not hold ends in Fail.
 */
#include "playtest/Commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "app/App.h"
#include "data/UserProperty.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Errors.h"
#include "engine/render/Screenshot.h"
#include "engine/system/Application.h"
#include "engine/ui/ScrollList.h"
#include "playtest/Monkey.h"
#include "playtest/Profile.h"
#include "playtest/SaveCheck.h"
#include "playtest/Session.h"
#include "playtest/Sight.h"
#include "playtest/bot/Bot.h"

template <>
struct engine::EnumRange<engine::Key> {
  // The range includes Key::Z, hence the + 1. The specialisation must stand before the first use
  // that would instantiate the general template.
  static constexpr int kFirst = 0, kStep = 1, kCount = int(Key::Z) + 1;
};

namespace playtest {

using namespace engine;

namespace {

constexpr double kDefaultPatience = 30;  // seconds
// For checks that cost too much to make on every frame, such as writing the whole save as JSON.
constexpr double kSlowCheckInterval = 0.2;

// The time is an optional last word; without it the default holds.
double PatienceAt(const Words& words, std::size_t index) {
  return index < words.size() ? ToNumber(words[index]) : kDefaultPatience;
}

// Takes "X Y" from the front of the words, if that is how they start.
std::optional<Vec2> TakePoint(Words& words) {
  // Both words must be numbers before either is removed, so a node's name is left for TakeWord.
  if (words.size() < 2 || !ParseNumber(words[0]) || !ParseNumber(words[1])) return {};
  const Vec2 point(ToNumber(words[0]), ToNumber(words[1]));
  words.erase(words.begin(), words.begin() + 2);
  return FlipY(point);
}

std::string TakeWord(Words& words) {
  if (words.empty()) Fail("a place is missing");
  std::string word = std::move(words.front());
  words.erase(words.begin());
  return word;
}

// A point is used as given, with no check of what lies there; a node's name must be touchable or
// the command fails.
Vec2 TakePlaceToTouch(Words& words) {
  const std::optional<Vec2> point = TakePoint(words);
  return point ? *point : *TouchPoint(RequireTouchable(TakeWord(words)));
}

// A PLACE is one or two words, so the table must allow two. This catches the surplus: "10 20" is
// used up, but "Start 5" fails over the '5'.
Vec2 OnlyPlaceToTouch(Words words) {
  const Vec2 place = TakePlaceToTouch(words);
  if (!words.empty()) Fail("'" + words[0] + "' is one word too many");
  return place;
}

// The node must be visible: value() throws when there is no area.
Vec2 MiddleOf(const Node& visibleNode) { return VisibleArea(visibleNode).value().Center(); }

void Until(Session& session, Words words) {
  // After a vain wait RequireVisible is called for its failure, which ends the command with a
  // reason.
  if (!session.WaitUntil([&] { return FindVisible(words[0]); }, PatienceAt(words, 1))) RequireVisible(words[0]);
}

void UntilTouchable(Session& session, Words words) {
  const auto isTouchable = [&] { return FindTouchable(words[0]); };
  if (!session.WaitUntil(isTouchable, PatienceAt(words, 1), kSlowCheckInterval)) RequireTouchable(words[0]);
}

void UntilGone(Session& session, Words words) {
  if (session.WaitUntil([&] { return !FindVisible(words[0]); }, PatienceAt(words, 1))) return;
  Fail(FindVisible(words[0])->Path() + " is still visible");
}

void Hold(Session& session, Words words) {
  // The time is the last word and comes off first, as the place before it may be one word or two:
  // "10 20 3" holds 10 20 for 3 seconds.
  const auto seconds = float(ToNumber(words.back()));
  words.pop_back();
  session.Player().Hold(OnlyPlaceToTouch(words), seconds);
}

// A goal in the world is followed, as it may be walking. On a widget the finger rests, so that no list is flung.
void Drag(Session& session, Words words) {
  Gestures& player = session.Player();
  const Vec2 from = TakePlaceToTouch(words);
  if (const std::optional<Vec2> to = TakePoint(words)) return player.Drag(from, *to);
  // Frames run during the press and the move, and the goal may be destroyed in them. The Ref can
  // be tested afterwards, where a plain pointer would dangle.
  const Ref<Node> goal = &RequireVisible(TakeWord(words));
  const Vec2 to = MiddleOf(*goal);
  player.Press(from);
  player.MoveTo(to);
  // The first move aimed at where the goal stood before the press. This one frame takes the finger
  // to where it is now.
  if (goal && VisibleArea(*goal) && !goal->HasBox()) player.MoveTo(MiddleOf(*goal), 0);
  // Even 0 seconds rests for one frame, as FramesIn never gives less.
  player.Rest(goal && goal->HasBox() ? Gestures::kSettleSeconds : 0);
  player.Release();
}

// Neither presses nor releases, so it can stand between `press` and `release`.
void Move(Session& session, Words words) {
  const std::optional<Vec2> point = TakePoint(words);
  session.Player().MoveTo(point ? *point : MiddleOf(RequireVisible(words[0])));
}

void Scroll(Session& session, Words words) {
  // Several active nodes may share the name; the first whose list can be seen is scrolled to.
  for (const Node* row : FindActive(words[0])) {
    const ScrollList* list = row->GetInParents<ScrollList>();
    if (list && VisibleArea(list->Owner())) return session.Player().ScrollTo(*row);
  }
  Fail("no visible list holds an active '" + words[0] + "'");
}

void Wheel(Session& session, Words words) {
  session.Player().Wheel(MiddleOf(RequireVisible(words[0])), float(ToNumber(words[1])));
}

void Strike(Session& session, Words words) {
  const std::optional<Key> key = ParseEnum<Key>(words[0]);
  if (!key) Fail("unknown key '" + words[0] + "'");
  session.Player().Strike(*key);
}

void Expect(Session&, Words words) {
  RequireVisible(words[0]);
  // The words after the node are one text again, and finding it as a part of a shown text is
  // enough.
  const std::string wanted = Joined(words, 1);
  Words shown;
  for (const Node* node : FindActive(words[0])) {
    for (std::string& text : VisibleTextsBelow(*node)) {
      if (text.find(wanted) != std::string::npos) return;
      // Collected so that a failure can tell what was shown instead.
      shown.push_back(std::move(text));
    }
  }
  Fail(fmt::format("it shows \"{}\"", fmt::join(shown, "\", \"")));
}

void AwaitState(Session& session, const Words& words, double patience) {
  const SaveCheck check{words[0], words[1], words[2]};
  // Read afresh for each check, because the record changes while the game runs.
  const auto value = [&] { return check.ValueIn(skarn::UserProperty::SaveRecordJson()); };
  if (!session.WaitUntil([&] { return check.Accepts(value()); }, patience, kSlowCheckInterval)) {
    Fail(check.Key + " is " + value());
  }
}

bool IsInWorld() { return skarn::App::Instance().CurrentScene == skarn::eScene::World; }

// Accepts the terms, dismisses what the loading of the save announces, and taps start.
void Enter(Session& session, Words) {
  constexpr const char* kWayIn[] = {
      "AgreementKR/AcceptTerms", "AgreementKR/AcceptPrivacy", "AgreementKR/Agree", "AgreementEU/Agree", "Popup/Right",
      "Scene_Title/Start"};
  // One deadline covers the whole way in. The names are gone through again and again, as a tap may
  // bring up the next widget.
  for (const double end = session.Seconds() + kDefaultPatience; !IsInWorld();) {
    if (session.Seconds() > end || Application::QuitRequested()) Fail("the world's curtain did not open");
    for (const char* name : kWayIn) {
      // Asked before each tap, because the tap before may have led into the world, where another
      // one would touch the game.
      const Node* widget = IsInWorld() ? nullptr : FindTouchable(name);
      if (widget) session.Player().Tap(*TouchPoint(*widget));
    }
    // Lets the game go on between rounds, also when no widget was there to tap.
    session.WaitUntil(IsInWorld, kSlowCheckInterval);
  }
}

void ExpectQuit(Session&, Words) {
  if (!Application::QuitRequested()) Fail("the game is still running");
}

// A player who has just started the game taps their way in first.
void Bot(Session& session, Words words) {
  if (!IsInWorld()) Enter(session, {});
  // A missing REPORT_MINUTES is passed as 0. `idle` is looked for only as the fourth word, so it
  // needs the minutes before it.
  PlayUntilCleared(session, RoundToInt(ToNumber(words[0])), ToNumber(words[1]),
                   words.size() > 2 ? ToNumber(words[2]) : 0, words.size() > 3 && words[3] == "idle");
}

// The limits count the words after the name, and a PLACE counts as one or two, so `drag` takes 2
// to 4. NeedsRunningGame is false for what must work after the game has quit, such as `restart`.
struct Command {
  std::string_view Name, Usage;
  std::size_t FewestWords, MostWords;
  void (*Run)(Session& session, Words words);
  bool NeedsRunningGame = true;
};

// After the saves under way, so that a script may read the stored save next.
void PrintState(Session&, Words) {
  std::ignore = skarn::UserProperty::AwaitSave();
  fmt::print("{}\n", skarn::UserProperty::SaveRecordJson());
}

void PrintFrames(Session& session, Words) {
  fmt::print("frames {}\n", session.FrameTimesJson());
  // Cleared once printed, so each `frames` covers the time since the last one.
  session.ClearFrameTimes();
}

constexpr std::size_t kAny = 99;

// PLACE is a NODE, or X Y in the pixels of a screenshot.
constexpr Command kCommands[] = {
    {"enter", "", 0, 0, Enter},
    {"bot", "STAGE HOURS [REPORT_MINUTES [idle]]", 2, 4, Bot},
    {"monkey", "GESTURES", 1, 1,
     [](Session& session, Words words) { PlayLikeAMonkey(session, RoundToInt(ToNumber(words[0]))); }},
    {"wait", "SECONDS", 1, 1, [](Session& session, Words words) { session.Wait(ToNumber(words[0])); }},
    {"until", "NODE [SECONDS]", 1, 2, Until},
    {"until-touchable", "NODE [SECONDS]", 1, 2, UntilTouchable},
    {"until-gone", "NODE [SECONDS]", 1, 2, UntilGone},
    {"until-state", "KEY OP VALUE [SECONDS]", 3, 4,
     [](Session& session, Words words) { AwaitState(session, words, PatienceAt(words, 3)); }},
    {"tap", "PLACE", 1, 2, [](Session& session, Words words) { session.Player().Tap(OnlyPlaceToTouch(words)); }},
    {"hold", "PLACE SECONDS", 2, 3, Hold},
    {"drag", "PLACE PLACE", 2, 4, Drag},
    {"press", "PLACE", 1, 2, [](Session& session, Words words) { session.Player().Press(OnlyPlaceToTouch(words)); }},
    {"move", "PLACE", 1, 2, Move},
    {"release", "", 0, 0, [](Session& session, Words) { session.Player().Release(); }},
    {"scroll", "NODE", 1, 1, Scroll},
    {"wheel", "NODE NOTCHES_UP", 2, 2, Wheel},
    {"key", "NAME", 1, 1, Strike},
    {"away", "MINUTES", 1, 1, [](Session& session, Words words) { session.GoAway(ToNumber(words[0])); }},
    {"restart", "", 0, 0, [](Session& session, Words) { session.Start(); }, false},
    {"expect", "NODE TEXT", 2, kAny, Expect},
    {"expect-state", "KEY OP VALUE", 3, 3, [](Session& session, Words words) { AwaitState(session, words, 0); }},
    {"expect-quit", "", 0, 0, ExpectQuit, false},
    {"shot", "FILE.png", 1, 1, [](Session&, Words words) { Screenshot::Save(words[0]); }},
    {"profile", "SECONDS [WORST_FRAME.png]", 1, 2,
     [](Session& session, Words words) { Profile(session, ToNumber(words[0]), words.size() > 1 ? words[1] : ""); }},
    {"frames", "", 0, 0, PrintFrames, false},
    {"tree", "", 0, 0, [](Session&, Words) { fmt::print("{}", DescribeScreen()); }},
    {"state", "", 0, 0, PrintState},
};

}  // namespace

// The line must hold at least one word.
void RunCommand(Session& session, const Words& line) {
  const auto command = std::ranges::find(kCommands, line[0], &Command::Name);
  if (command == std::end(kCommands)) Fail("unknown command");
  const Words words(line.begin() + 1, line.end());
  // The functions read words[0] and further without looking, so their counts in the table must
  // guarantee those words.
  if (words.size() < command->FewestWords || words.size() > command->MostWords) {
    Fail(fmt::format("usage: {} {}", command->Name, command->Usage));
  }
  if (command->NeedsRunningGame && Application::QuitRequested()) Fail("the game has quit");
  command->Run(session, words);
}

// Lists the commands in the order of the table, one to a line.
std::string DescribeCommands() {
  std::string lines;
  for (const Command& command : kCommands) lines += fmt::format("  {} {}\n", command.Name, command.Usage);
  return lines;
}

}  // namespace playtest
