/*
 * Films the tutorial's lessons, each as a routine that moves the lobby and the tutorial's props
 * about. Ready sets the scene in one go, and Film then runs frame by frame, waiting on time, taps,
 * drags or windows. In the tap lessons the touch pads are off: the faker takes the tap, and the
 * lesson then calls the real control's action itself. Drag lessons watch the lobby's state instead
 * and end when it shows that the drag has worked. Each episode names its own step and the one that
 * follows.
 */
#include "menus/tutorial/Episodes.h"

#include "app/App.h"
#include "app/scenes/Scene_World.h"
#include "app/text/Localize.h"
#include "app/ui/UIService.h"
#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "data/UserProperty.h"
#include "data/device/PhoneInfo.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/ui/Canvas.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/beasts/BeastSpirit.h"
#include "lobby/creator/UIBeastCreator.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/levels/UILevelBeast.h"
#include "lobby/levels/UILevelBeastItem.h"
#include "lobby/windows/UINewBeastWindow.h"
#include "menus/tutorial/LockLesson.h"
#include "menus/tutorial/UIScenario.h"
#include "platform/ads/ADService.h"
#include "platform/gameservice/CheckDependedGameService.h"
#include "platform/gameservice/GameService.h"

namespace skarn {
namespace {

constexpr int kLobbyTab = 0, kUpgradeTab = 2;

// Eases an edge of the lobby's area to its place; `place` is given the edge and the seconds gone.
Routine Slide(float from, float to, float seconds, std::function<void(float, float)> place) {
  float elapsed = 0;
  while (elapsed < seconds) {
    elapsed += Time::RealDelta();
    // The share of the gap closed each frame grows with time: at 0.02 seconds a frame it is about
    // 0.1 at the start and 0.14 after two seconds. As each step starts from the last result, the
    // edge moves fast at first and then settles.
    from = Lerp(from, to, Time::RealDelta() * (elapsed + 5));
    place(from, elapsed);
    co_await NextFrame();
  }
  // The easing only comes near the goal, so the last call puts the edge exactly on it.
  place(to, elapsed);
}

// Ends on the faker's next tap, and leaves the faker off. `eachFrame` runs while it waits.
Routine FakerTapped(Ref<Button> faker, Action eachFrame = {}) {
  // The tap's handler switches the faker off, and that is what ends the loop below. The faker must
  // therefore be enabled beforehand, as AppearTapGuide does in its last step; otherwise the wait
  // would end at once without a tap.
  faker->OnClick.AddOnce([faker] { faker->SetEnabled(false); });
  while (faker->Enabled()) {
    Call(eachFrame);
    co_await NextFrame();
  }
}

class UIScenarioIntro : public UIScenario {
 public:
  UIScenarioIntro() : UIScenario(eTutorial::Intro, eTutorial::LearnCreate) {}

  void Ready() override {
    BeforBattleInit();
    // Has to follow the setup, which hides the intro's node along with the other props.
    Master().IntroAni->Owner().SetActive(true);
    SetCreatorPos();
  }

  Routine Film() override {
    co_await WaitReal(1);
    PlayUISound("Tutorial_StartTutorial");
    Master().IntroAni->Play("Intro");
    co_await WaitReal(1.1);
    Master().IntroAni->Owner().SetActive(false);
  }
};

class UIScenarioLearnCreate : public UIScenarioLearn {
 public:
  UIScenarioLearnCreate() : UIScenarioLearn(eTutorial::LearnCreate, eTutorial::LearnUnion) {}

  void Ready() override {
    BeforBattleInit();
    SetCreatorPos();
  }

  Routine Film() override {
    constexpr float kSpacing = 6;
    co_await WaitReal(0.2);
    const Node& creator = Master().BeastCreator->Owner();
    const Vec2 mark = Vec2(creator.Position()) - Vec2(0, 0.5f);
    PlaceCircle(mark);
    // One beast for each tap, side by side at x -6, 0 and 6. With the creator at height 10 the
    // mark is at 9.5, so a beast is summoned at 17.5 or a little off it by the random part.
    for (const float x : {-kSpacing, 0.0f, kSpacing}) {
      co_await AppearTapGuide(creator.Size() * 1.2f, 1.5f);
      co_await FakerTapped(Master().Faker);
      // The circle stays between taps, while the arrow goes until the next guide has faded in.
      Master().Arrow->SetActive(false);
      Bind().BeastCreator->RequestSummon({x, mark.y + 8 + 3 * Random::Value()});
    }
    // Keeps the beasts from being dragged before the next lesson, which gives touch back to the
    // first one alone.
    Ruler().RequestBeastTouchDisable();
    HideGuide();
    co_await WaitReal(0.7);
  }
};

class UIScenarioLearnUnion : public UIScenarioLearn {
 public:
  UIScenarioLearnUnion() : UIScenarioLearn(eTutorial::LearnUnion, eTutorial::BattleScreen) {}

  void Ready() override {
    BeforBattleInit();
    SetCreatorPos();
  }

  Routine Film() override {
    co_await NextFrame();
    // Only the beast that the hand starts from can be picked up. There is none when the lobby is
    // empty.
    if (BeastSpirit* first = GuidedBeast(0)) first->Coll2D()->SetEnabled(true);
    // The partner's middle, as that is where the finger has to go.
    const DragLesson lesson{0, [] { return GuidedBeast(1)->Coll2D()->Bounds().Center(); },
                            [] { return Ruler().Babies.size() < 3; }};
    // The three beasts of the lesson before make the count 3, and the lesson ends once it drops to
    // 2. A lobby that holds fewer from the start ends it at once, before the target asks for a
    // partner that may not exist.
    co_await TeachDrag(lesson);
    while (Bind().NewBeast->IsWindowOpen()) co_await NextFrame();
    Ruler().RequestBeastTouchDisable();
  }
};

class UIScenarioBattleScreen : public UIScenario {
 public:
  UIScenarioBattleScreen() : UIScenario(eTutorial::BattleScreen, eTutorial::LearnSlot) {}

  void Ready() override {
    BeforBattleInit();
    SetCreatorPos();
    Ruler().RequestBeastTouchDisable();
  }

  Routine Film() override {
    co_await WaitReal(0.5);
    PlayUISound("Tutorial_BattleScreenSlide");
    // Starts from where the top edge is now, which after a fresh setup is above the screen, and
    // brings it down to the share of the height that the battle screen leaves to the lobby.
    co_await Slide(Bind().LobbyAreaRect->AnchorMax().y, GameHost::GameScreen().LobbyHeightRate, 2, PlaceTop);
    Bind().Floor->SetActive(true);
    Master().FloorTutorial->SetActive(false);
    co_await NextFrame();
    Master().UpperScreenMask->Play("TurnOn");
    PlayUISound("Tutorial_BattleScreenTurnOn");
    co_await WaitReal(0.6);
  }

 private:
  // In the last half second the stand-in floor glides onto the lobby's own, which then takes its place.
  static void PlaceTop(float share, float elapsed) {
    constexpr float kFloorFollowsAfter = 1.5f;
    SetLobbyTop(share);
    if (elapsed > kFloorFollowsAfter) {
      Node& floor = *Master().FloorTutorial;
      // Both ends are read anew each frame, as the floor mesh may still be moving with the lobby's
      // edge.
      const Vec2 glided = Lerp(Vec2(floor.Position()), Vec2(Bind().FloorMesh->Position()), Time::RealDelta() * elapsed);
      floor.SetPosition({glided, floor.Position().z});
    }
    // The creator is put back at its fixed height after every move of the edge.
    SetCreatorPos();
  }
};

class UIScenarioLearnSlot : public UIScenarioLearn {
 public:
  UIScenarioLearnSlot() : UIScenarioLearn(eTutorial::LearnSlot, eTutorial::MainMenu) {}

  void Ready() override {
    BeforMainMenuInit();
    Ruler().RequestBeastTouchDisable();
  }

  Routine Film() override {
    constexpr int kCreatorAndMenuPad = 2;
    co_await NextFrame();
    EnableTouchPads();
    // Switched off again after all the pads have come on, so the order of these two lines matters.
    // at() throws if the scene lists fewer than three pads.
    Master().TouchPads.at(kCreatorAndMenuPad)->SetEnabled(false);
    Ruler().RequestBeastTouchEnable();
    // Guides the second beast, or the only one, to the first lane slot, and is done when that slot
    // has a beast assigned.
    const DragLesson lesson{1, [] { return Vec2(Bind().LaneSlots[0]->Owner().Position()); },
                            [] { return Bind().LaneSlots[0]->IsAssigned(); }};
    co_await TeachDrag(lesson);
    co_await WaitReal(1);
  }
};

class UIScenarioMainMenu : public UIScenario {
 public:
  UIScenarioMainMenu() : UIScenario(eTutorial::MainMenu, eTutorial::LearnBeastLevelUp) {}

  void Ready() override {
    BeforMainMenuInit();
    Ruler().RequestBeastTouchEnable();
  }

  Routine Film() override {
    co_await WaitReal(0.5);
    PlayUISound("Tutorial_ShowMainMenu");
    // After a fresh setup the bottom edge rises from -0.3 to 0, which brings the main menu into
    // the screen.
    co_await Slide(Bind().LobbyAreaRect->AnchorMin().y, 0, 1.5f, PlaceBottom);
    co_await NextFrame();
    EnableTouchPads();
    Ruler().RequestBeastTouchEnable();
  }

 private:
  static void PlaceBottom(float share, float /*elapsed*/) {
    SetLobbyBottom(share);
    SetCreatorPos();
  }
};

class UIScenarioLearnBeastLevelUp : public UIScenarioLearn {
 public:
  UIScenarioLearnBeastLevelUp() : UIScenarioLearn(eTutorial::LearnBeastLevelUp, eTutorial::ReturnToLobby) {}

  void Ready() override { BeforLevelUpInit(); }

  Routine Film() override {
    co_await WaitReal(0.25);
    // The upgrade tab has to be open first, as the rows used below are on it.
    co_await AppearMainMenuGuide(kUpgradeTab);
    co_await WaitReal(0.33);

    // The other row's button is out of reach, as the touch pads are off. It looks it too, though the gold that the
    // battle brings in and each level-up reload the rows.
    const Ref<UILevelItem> other = Ruler().LevelBeast->ItemDic[BeastIDOfGrade(1)].Get();
    const auto holdOtherBack = [other] { HoldBackLevelUp(*other); };
    holdOtherBack();
    const Ref<Button> levelUp = Ruler().LevelBeast->ItemDic[BeastIDOfGrade(2)]->LevelUp;
    PlaceCircle(Vec2(levelUp->Owner().Position()));
    // Two level-ups of the grade 2 beast, each with its own guide and tap.
    for (int repeatCount = 0; repeatCount < 2; ++repeatCount) {
      co_await AppearTapGuide(Vec2(40), 1, holdOtherBack);
      co_await FakerTapped(Master().Faker, holdOtherBack);
      // The tap landed on the faker, so the real button's action is called here by hand.
      levelUp->OnClick();  // which reloads every row
      holdOtherBack();
      HideGuide();
    }
    co_await WaitReal(0.2);
  }
};

class UIScenarioReturnToLobby : public UIScenarioLearn {
 public:
  UIScenarioReturnToLobby() : UIScenarioLearn(eTutorial::ReturnToLobby, eTutorial::LastEpisode) {}

  void Ready() override { BeforReturnToLobbyInit(); }

  Routine Film() override {
    co_await AppearMainMenuGuide(kLobbyTab);
    // Ready has held both rows back; from here on their buttons go by what the player can pay.
    EnableFirstLevelUpButtons(true);
    co_await WaitReal(0.2);

    // The window turns beast touch off while it is open and on again when it closes.
    Master().LockDescriptWindow->ShowWindow();
    while (Master().LockDescriptWindow->IsWindowOpen()) co_await NextFrame();
    co_await WaitReal(0.33);

    GiveStartingPurse();
    EnableTouchPads();
    Ruler().RequestBeastTouchEnable();
    co_await WaitReal(2);
    co_await GiveGifts();

    App& app = App::Instance();
    if (PhoneInfo::IsEnableNetwork()) {
      co_await WaitReal(1.2);
      app.GameService->Initialize();
      GameHost::Bind()->GameServiceChecker->CheckGameService();
    }
    co_await NextFrame();
    // Runs with or without a network, as the ad service itself puts off loading while offline.
    app.ADs->InitializeRewardVideo();
  }

 private:
  static void GiveStartingPurse() {
    constexpr int kPurseText = 99999998;
    // Candy is added to what the player has, while gold and meat are overwritten: 30 candy becomes
    // 130, but 450 gold becomes 100.
    UserProperty::Candy.Add(100);
    UserProperty::Gold.SetValue(100);
    UserProperty::Meat.SetValue(2000);
    App::Instance().UI->ShowSplash(Localize::Word(kPurseText));
    PlayUISound("Lobby_BuyGold");
  }

  static Routine GiveGifts() {
    static constexpr std::array kGifts{UserProperty::EventReward181214, UserProperty::EventReward190122,
                                       UserProperty::EventReward190214, UserProperty::EventReward190419};
    for (const auto offer : kGifts) {
      // Shared between this loop and the closing action, so the flag lives as long as either needs
      // it. The loop waits on it, so that one gift window is closed before the next one opens.
      const auto isOpen = std::make_shared<bool>(true);
      offer([isOpen] { *isOpen = false; }, 0, true);
      while (*isOpen) co_await NextFrame();
      // The pause is 0.8 seconds between gifts and 0.5 after the last.
      co_await WaitReal(offer == kGifts.back() ? 0.5 : 0.8);
    }
  }
};

template <class... Episode>
std::vector<std::unique_ptr<UIScenario>> Make() {
  // Filled by push_back, as an initializer list can't give up move-only pointers. The fold runs
  // left to right, so the template arguments set the order.
  std::vector<std::unique_ptr<UIScenario>> episodes;
  (episodes.push_back(std::make_unique<Episode>()), ...);
  return episodes;
}

}  // namespace

std::vector<std::unique_ptr<UIScenario>> MakeEpisodes() {
  // Keep the steps ascending: UITutorial::Initialize takes the last one that is not above the
  // stored number, so a stored 300 starts LearnUnion (200). Which episode follows another is set
  // by NextEpisode, not by this list.
  return Make<UIScenarioIntro, UIScenarioLearnCreate, UIScenarioLearnUnion, UIScenarioBattleScreen, UIScenarioLearnSlot,
              UIScenarioMainMenu, UIScenarioLearnBeastLevelUp, UIScenarioReturnToLobby>();
}

}  // namespace skarn
