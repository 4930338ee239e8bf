/*
 * Drives the interface and sound services on the title screen, without entering the world.
 * Callbacks write into one log string, which shows both that they ran and in which order. Fades
 * and toasts hold input for a while, and several tests check that it is given back however they
 * end. Results that depend on time are read after running for a chosen span, often with a pause in
 * between to show that paused time does not count.
 */
#include <cmath>

#include "app/pages/RollingCounter.h"
#include "app/resources/UIElements.h"
#include "app/sound/SoundSystem.h"
#include "app/text/UIStringController.h"
#include "app/ui/UIBlocker.h"
#include "app/ui/UIPopMsg.h"
#include "app/ui/UISplash.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/resource/Templates.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "support/GameTest.h"

namespace skarn {

namespace {

class InterfaceTest : public GameTest {
 protected:
  void SetUp() override { OpenTitle(); }

  static UIService& ui() { return *app().UI; }
  UIWindowInfo Notice(const std::string& name) {
    // The name is captured by value, because the actions run long after this function has
    // returned.
    return {.Title = name,
            .RBttnAction = [this, name] { log += name + " ok,"; },
            .BackAction = [this, name] { log += name + " back,"; }};
  }
  static Image& MakeWindow() {
    auto& image = Node::Create("Window").Add<Image>();
    // Neither 0 nor 1, so that giving back the window's own alpha can be told from merely making
    // it opaque.
    image.Color.a = 0.8f;
    return image;
  }
  // Input is held in two ways, by a count of waits for the back key and by the raycaster, and both
  // have to be released.
  static bool IsInputFree() {
    return app().RequestWaitBackkey == 0 && Scenes::Root("Scene_Title")->GetInChildren<Raycaster>()->Enabled();
  }

  std::string log;
};

TEST_F(InterfaceTest, PopupsTakeTurns) {
  UIWindowInfo first = Notice("a");
  // Confirming a opens c from inside the popup's own button. As b is already waiting, c has to
  // queue behind it.
  first.RBttnAction = [&] { ui().ShowPopupWindow(Notice("c")); };
  ui().ShowPopupWindow(first);
  ui().ShowPopupWindow(Notice("b"));
  // Two popups are asked for, but only the one on show has an entry for the back key.
  EXPECT_EQ(app().BackKeyExecute.Count(), 1);
  Tap("Popup/Left");  // it has no action
  EXPECT_EQ(ui().ShownPopup()->Title, "a");
  Tap("Popup/Right");
  PressBack();
  Tap("Popup/Right");
  // Popup a leaves no trace because its logging action was replaced; b is closed by the back key
  // and c by its button.
  EXPECT_EQ(log, "b back,c ok,");
  EXPECT_FALSE(IsVisible("Popup"));
  EXPECT_EQ(app().BackKeyExecute.Count(), 0);
}

TEST_F(InterfaceTest, AButtonRemovesOnlyItsOwnBackEntry) {
  ui().ShowPopupWindow(Notice("reward"));
  // Lies on top of the popup's entry, so the button must remove its own from below and not simply
  // the topmost.
  app().BackKeyExecute.Push([&] { log += "window,"; });
  Tap("Popup/Right");
  PressBack();
  // The stack is empty by now, and both calls must do nothing.
  app().BackKeyExecute.PopAndRun();
  app().BackKeyExecute.Pop();
  EXPECT_EQ(log, "reward ok,window,");
}

TEST_F(InterfaceTest, TheBlockerHoldsTheBackKeyButNotThePopup) {
  ui().ShowRatePopup();
  PressBack();
  Tap("Popup/Middle");
  EXPECT_FALSE(ui().Blocker->IsActive());
  // Once answered, the rating popup does not come up again.
  ui().ShowRatePopup();
  EXPECT_EQ(ui().ShownPopup(), nullptr);
}

TEST_F(InterfaceTest, FadesHoldInputAndRestoreColours) {
  Image& window = MakeWindow();
  ui().StartFadeIn(window.Owner(), [&] { log += "in,"; });
  Step(3);
  // After three frames the window is still well below its own alpha of 0.8.
  EXPECT_LT(window.Color.a, 0.5f);
  EXPECT_FALSE(IsInputFree());
  Run(1);
  ui().StartFadeOut(window.Owner(), [&] { log += "out,"; });
  Run(1);
  EXPECT_EQ(log, "in,out,");
  EXPECT_FALSE(window.Owner().ActiveSelf());
  // The fade out ends by hiding the window and then restores its colour, so it will look right
  // when it is next shown.
  EXPECT_EQ(window.Color.a, 0.8f);
  EXPECT_TRUE(IsInputFree());
}

TEST_F(InterfaceTest, AFadeLetsGoHoweverItEnds) {
  Image& window = MakeWindow();
  // Stopped before a single step has run, the fade must still release its hold.
  ui().StartFadeIn(window.Owner()).Stop();
  EXPECT_TRUE(IsInputFree());

  ui().StartFadeIn(window.Owner());
  Step(2);
  // Starts while the window is only partly visible. The colour to restore is the original 0.8, not
  // the value reached halfway.
  ui().StartFadeOut(window.Owner());
  Run(1);
  EXPECT_EQ(window.Color.a, 0.8f);

  window.Owner().SetActive(true);
  ui().StartFadeIn(window.Owner(), [&] { log += "ended"; });
  // Resets the count behind the fade's back. When the fade lets go, the count must stay at 0 and
  // not fall below it.
  app().RequestWaitBackkey = 0;
  window.Owner().Destroy();
  Step(4);
  EXPECT_TRUE(IsInputFree());
  // A fade whose window is destroyed never completes, so its callback is not run.
  EXPECT_EQ(log, "");
}

TEST_F(InterfaceTest, ToastsStackExpireAndWaitOutAPause) {
  for (int i = 0; i < 17; ++i) ui().ShowSplash(std::to_string(i));
  ui().ShowSplash(std::string(100, 'x'));
  EXPECT_EQ(ui().Splash->ShownTexts().size(), 16u);
  // 18 toasts were asked for and 16 are kept, so the oldest two, 0 and 1, are gone.
  EXPECT_EQ(ui().Splash->ShownTexts().front(), "2");
  Run(0.5f);
  const auto toasts = ui().Splash->Owner().GetAllInChildren<UISplashElement>();
  EXPECT_NEAR(toasts[13]->Owner().LocalPosition().y - toasts[15]->Owner().LocalPosition().y, 82, 0.01);
  app().RequestPauseGame();
  Run(3);
  app().RequestResumeGame();
  // Without the pause, 1.5 has passed since the toasts appeared, and one is still up. The 0.7
  // after it ends that one too.
  Run(1);
  EXPECT_EQ(ui().Splash->ShownTexts().size(), 1u);
  Run(0.7f);
  EXPECT_FALSE(ui().Splash->IsActive());
  EXPECT_TRUE(IsInputFree());
}

TEST_F(InterfaceTest, AToastHoldsTheBackKeyOnlyAsItAppears) {
  ui().ShowSplash("notice");
  EXPECT_EQ(app().RequestWaitBackkey, 1);
  // Two steps are enough to release the back key, although the toast stays on show much longer.
  Step(2);
  PressBack();
  EXPECT_TRUE(ui().Splash->IsActive());
  EXPECT_TRUE(IsVisible("Popup"));
}

TEST_F(InterfaceTest, FloatingNumbersRoundAndAreCapped) {
  for (const auto& [damage, shown] : {std::pair{2.3f, "3"}, {2.0f, "2"}, {3.0f, "4"}, {12345.0f, "12.3K"}}) {
    ui().ShowDmgPopMsg(damage, {});
    EXPECT_EQ(ui().PopMsg->Owner().GetInChildren<UIPopupMsgElement>()->PopText->Text, shown);
    // Lets the number vanish, so that the next search finds the new one.
    Run(1);
  }
  for (int i = 0; i < 40; ++i) ui().ShowSkillDmgPopMsg(1, {});
  // Skill numbers stop at 21 on show. Plain damage may still add to them until 31 are up, so a
  // flood of one kind leaves room for the other.
  EXPECT_EQ(ui().PopMsg->ActiveCount(), 21);
  for (int i = 0; i < 40; ++i) ui().ShowDmgPopMsg(1, {});
  EXPECT_EQ(ui().PopMsg->ActiveCount(), 31);
  Run(1);
  EXPECT_EQ(ui().PopMsg->ActiveCount(), 0);
}

// Late in the game a dozen hits land on one spot at once; each number must still read on its own.
TEST_F(InterfaceTest, FloatingTextsMakeRoomForThoseStillShownAndStayNearTheirPlace) {
  const auto shown = [] { return ui().PopMsg->Owner().GetAllInChildren<UIPopupMsgElement>(); };
  const Vec2 hit{3, 40};
  std::vector<Rect> areas;  // in the order they were shown
  for (int i = 0; i < 12; ++i) {
    const auto before = shown();
    // Every third text is the short one, so narrow and wide areas have to fit around each other.
    ui().ShowPopMsg(i % 3 ? "2,235K" : "-94", 0.75f, Rgba::White(), hit, ePopMsgMoveType::Up, 0, 0.2f);
    for (const UIPopupMsgElement* element : shown()) {
      // An element that was not there before the call is the new one; its area is taken before any
      // time passes and it moves.
      if (std::ranges::count(before, element) == 0) areas.push_back(element->WorldArea());
    }
  }
  ASSERT_EQ(areas.size(), 12u);
  EXPECT_EQ(areas[0].Center().x, hit.x) << "the first one takes its own place";
  for (std::size_t a = 0; a < areas.size(); ++a) {
    EXPECT_LE(std::abs(areas[a].Center().x - areas[0].Center().x), 2.5f * areas[a].Width()) << a;
    // Four heights at the most, with 0.01 to spare for rounding.
    EXPECT_LE(areas[a].Min.y - areas[0].Min.y, 4.01f * areas[a].Height()) << a;
    for (std::size_t b = 0; b < a; ++b) {
      const Rect both = areas[a].Intersection(areas[b]);
      // Areas may touch along an edge; only an overlap in both directions counts as running into
      // each other.
      EXPECT_FALSE(both.Width() > 0 && both.Height() > 0) << a << " runs into " << b;
    }
  }
  // Far longer than the 0.2 each text is shown, so every place is free again.
  Run(1);
  ui().ShowPopMsg("-94", 0.75f, Rgba::White(), hit, ePopMsgMoveType::Up, 0, 0.2f);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0]->WorldArea().Center().x, areas[0].Center().x) << "gone, they leave the place free";
  EXPECT_EQ(shown()[0]->WorldArea().Min.y, areas[0].Min.y);
}

TEST_F(InterfaceTest, AFloatingNumberHoldsItsPopThroughAPause) {
  ui().ShowPopMsg("-50", 1, Rgba::White(), {}, ePopMsgMoveType::Stop, 5, 0.5f);
  Run(0.2f);  // grown, shrunk back and holding
  app().RequestPauseGame();
  // The pause outlasts the 0.5 the number is shown for, yet the number must still be there.
  Run(3);
  EXPECT_EQ(ui().PopMsg->ActiveCount(), 1);
  app().RequestResumeGame();
  Run(1);
  EXPECT_EQ(ui().PopMsg->ActiveCount(), 0);
}

TEST_F(InterfaceTest, CountersArriveAtAnySize) {
  for (const auto& motion : {RollingCounter::kCandy, RollingCounter::kMeat, RollingCounter::kGold}) {
    // The large starts test precision. At 2^25 a float can no longer hold every whole number, so
    // adding 3 would go wrong. At 2^60 doubles lie 256 apart, so 512 is a change of just two
    // steps.
    for (const auto& [start, change] : {std::pair{0.0, 3.0}, {5000.0, -1000.0}, {0x1p25, 3.0}, {0x1p60, 512.0}}) {
      double amount = start, shown = -1;
      // Made before the amount changes, because it rolls from the value it read last. The first
      // Roll therefore still shows the start.
      RollingCounter counter(
          motion, [&] { return amount; }, [&](double value) { shown = value; });
      amount += change;
      counter.Roll();
      EXPECT_EQ(shown, start);
      Run(3);
      EXPECT_EQ(shown, amount) << "from " << start;
    }
  }
}

TEST_F(InterfaceTest, FormatsNumbersAndTimes) {
  // Unit moves to the next unit at 10,000 of the current one: 9999.9 is cut to 9,999, 1e9 stays
  // 1,000M and 1e10 becomes 10B. Qi is the last unit, so larger amounts only grow longer. Gold
  // takes halves to the even neighbour, which makes 3.5 a 4 but 2.5 a 2. TimeSecToHHMMSS drops
  // whole days and fractions: 86465.9 is 65 past 86400 and reads 01:05.
  const std::pair<std::string, std::string> cases[] = {
      {Localize::Unit(9999.9), "9,999"},
      {Localize::Unit(-5), "-5"},
      {Localize::Unit(1e4), "10K"},
      {Localize::Unit(99950), "100K"},
      {Localize::Unit(9999999), "10,000K"},
      {Localize::Unit(1e10), "10B"},
      {Localize::Unit(1.25e19), "12.5Qi"},
      {Localize::Unit(0), "0"},
      {Localize::Unit(12345), "12.3K"},
      {Localize::Unit(10250), "10.3K"},  // halves round away from zero
      {Localize::Unit(122500), "123K"},
      {Localize::Unit(1e9), "1,000M"},
      {Localize::Unit(1.234e22), "12,340Qi"},
      {Localize::Unit(1e40), "10,000,000,000,000,000,000,000Qi"},
      {Localize::Gold(15500), "15.5K"},
      {Localize::Gold(1500), "1,500"},
      {Localize::Gold(3.5), "4"},
      {Localize::Gold(-2.5), "-2"},
      {Localize::Gold(123456789, false), "123,456,789"},
      {Localize::Gold(999999999.5, false), "1,000M"},
      {Localize::Gold(2.5), "2"},
      {Localize::TimeMinToDD(45), "45 min"},
      {Localize::TimeMinToDD(90), "1 h"},
      {Localize::TimeMinToDD(1260), "1 d"},
      {Localize::TimeMinToDD(2700), "2 d"},
      {Localize::TimeMinToHHMM(95), "1 h 35 min"},
      {Localize::TimeMinToDD(1500), "1 d"},
      {Localize::TimeSecToHHMMSS(59), "00:59"},
      {Localize::TimeSecToHHMMSS(3600), "01:00:00"},
      {Localize::TimeSecToHHMMSS(86465.9), "01:05"},
      {Localize::DateLocalize(DateTime::From({2026, 12, 17, 16, 30, 5})), "Dec/17/2026 16:30:05"}};
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(InterfaceTest, ALabelThatWasNeverActiveTakesAValueAndFollowsTheLanguage) {
  GameData::Instance().LocalizeDic[90000013].Word.Set(eLang::DE, "{0} Minuten");
  GameData::Instance().LocalizeDic[90000002].Word.Set(eLang::DE, " Mio.");
  Node& node = Node::Create("Label");
  node.SetActive(false);
  const Label& label = node.Add<Label>();
  auto& controller = node.Add<UIStringController>();
  controller.StringID = 90000013;
  controller.ShortValue = true;
  controller.ParticularFontSet = {{eLang::DE, {.FontSizeAdj = -2}}};
  // Set while the node has never been active; the value must be kept and shown once it is.
  controller.SetValue(12345678);
  node.SetActive(true);
  EXPECT_EQ(label.Text, "12.3M min");

  const float size = label.Style.FontSize;
  app().ChangeLanguage(eLang::DE);
  // The stored value is formatted again in the new language, including the word for the unit.
  EXPECT_EQ(label.Text, "12.3 Mio. Minuten");
  EXPECT_EQ(label.Style.FontSize, size - 2);
  app().ChangeLanguage(eLang::EN);
  // The adjustment applies to German only, and going back must undo it exactly, not add to it.
  EXPECT_EQ(label.Style.FontSize, size);
}

TEST_F(InterfaceTest, MusicFadesNeverOvershoot) {
  MusicPlayer& music = app().Sound->Bgm;
  music.SetVolumn(3);
  music.Change("BGM");
  // The setting counts in tenths, so 3 gives a volume of 0.3.
  EXPECT_FLOAT_EQ(music.Source().Volume, 0.3f);
  Step(2);
  music.Pause(0);
  EXPECT_FALSE(music.IsPlaying());
  music.Resume(0);
  EXPECT_FLOAT_EQ(music.Source().Volume, 0.3f);
  Step(2);

  music.Change("Title", 1);
  Run(0.5f);
  // Halfway through a fade of length 1 the volume is half of 0.3.
  EXPECT_NEAR(music.Source().Volume, 0.15f, 0.01f);
  // The target changes in the middle of the fade, which must then end at exactly 0.8.
  music.SetVolumn(8);
  Run(0.6f);
  EXPECT_FLOAT_EQ(music.Source().Volume, 0.8f);

  UserProperty::BGM = 0;
  music.Change("BGM");
  // With music switched off the request does not change the clip, so the title piece is still the
  // one loaded.
  EXPECT_EQ(music.Source().Clip.Path(), "Sounds/Musics/Title");
}

TEST_F(InterfaceTest, MusicAskedForWhileSwitchedOffStartsWhenSwitchedOn) {
  MusicPlayer& music = app().Sound->Bgm;
  UserProperty::BGM = 0;
  music.SetVolumn(0);
  music.Change("BGM");
  Step();
  // The request is only remembered for now; the source keeps the title clip.
  EXPECT_EQ(music.Source().Clip.Path(), "Sounds/Musics/Title");

  UserProperty::BGM = 6;
  music.SetVolumn(6);
  // The remembered piece starts on a step, with no second call to Change.
  Step();
  EXPECT_EQ(music.Source().Clip.Path(), "Sounds/Musics/BGM");
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FLOAT_EQ(music.Source().Volume, 0.6f);
}

TEST_F(InterfaceTest, EffectsShareTenSourcesByPriority) {
  EffectPlayer& effects = app().Sound->Fx;
  const auto playing = [](const std::string& name) {
    int count = 0;
    for (const SoundSource* source : app().Sound->Owner().GetAllInChildren<SoundSource>()) {
      // Compares the end of the path, so callers can pass the bare name of the sound.
      count += source->IsPlaying() && source->Clip.Path().ends_with(name);
    }
    return count;
  };
  effects.Mute = false;
  // A sound that does not exist gives back an empty stop action.
  EXPECT_FALSE(effects.Play(eSFXType::UI, "NoSuchSound"));
  for (int frame = 1; frame <= 10; ++frame) {
    effects.Play(eSFXType::ETC, "Lobby_TurnOn", 0, true);
    // The same sound asked for twice in one frame plays once, so after frame n there are n sources
    // in use and after ten all are taken.
    effects.Play(eSFXType::ETC, "Lobby_TurnOn", 0, true);
    Step();
    EXPECT_EQ(playing("Lobby_TurnOn"), frame);
  }
  effects.Play(eSFXType::Battle, "Lobby_TurnOff");
  const Action stop = effects.Play(eSFXType::UI, "Title_Start");
  Step();
  // With every source busy, the battle sound finds no place, while the UI sound below takes one
  // from the sounds already playing.
  EXPECT_EQ(playing("Lobby_TurnOff"), 0);
  EXPECT_EQ(playing("Title_Start"), 1);
  stop();
  EXPECT_EQ(playing("Title_Start"), 0);
  // Nine and not ten, as the UI sound took over a source and stopping it does not bring the old
  // sound back.
  EXPECT_EQ(playing("Lobby_TurnOn"), 9);
}

}  // namespace

}  // namespace skarn
