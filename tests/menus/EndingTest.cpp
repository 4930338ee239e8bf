/*
 * Plays the ending from StartEnding to the return to the lobby, and checks what the rest of the
 * game may do meanwhile. The ending moves through its cuts by itself but stops at the fourth and
 * the sixth for a tap. Popups, raycasters and the library's camera must give way to it, and a
 * waiting popup comes back afterwards.
 */
#include "menus/ending/Ending.h"

#include "app/ui/UIService.h"
#include "data/UserProperty.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "menus/library/UIBossLibraryCamera.h"
#include "menus/options/UIOptionWindow.h"
#include "support/GameTest.h"

namespace skarn {
namespace {

using EndingTest = GameTest;

TEST_F(EndingTest, WaitsForTwoTapsAndReturnsToStageOneWithTheBonus) {
  EnterWorldPastTutorial([] {
    UserProperty::CurrentStage.SetValue(2000);
    UserProperty::MaxClearStage.SetValue(1999);
  });
  // CurrentIndex counts from 0, so cut 4 is index 3. Ending is tested first because it is null
  // until the ending exists.
  const auto isAtCut = [](int cut) { return app().Ending && app().Ending->CurrentIndex == cut - 1; };
  app().StartEnding();
  Run(4);
  EXPECT_EQ(Time::Scale(), 1);
  PressBack();
  EXPECT_FALSE(IsVisible("Popup"));

  ASSERT_TRUE(RunUntil([&] { return isAtCut(4); }, 60));
  // Far longer than a cut needs: time alone must not carry the ending past the fourth.
  Run(30);
  EXPECT_TRUE(isAtCut(4));
  // A trip to the background must not cost the cut its tap.
  GoAway(1);
  Tap("Cut4/Creator");
  ASSERT_TRUE(RunUntil([&] { return isAtCut(6); }));
  // Pressed as soon as the last cut arrives, while it still fades. ClearAllStage keeps its -1, and
  // only the second press below sets it to 1.
  finger.Tap(kScreenSize / 2.0f);
  Run(10);
  EXPECT_EQ(UserProperty::ClearAllStage, -1) << "a press during the fade must not count";

  finger.Tap(kScreenSize / 2.0f);
  EXPECT_EQ(UserProperty::ClearAllStage, 1);
  ASSERT_TRUE(RunUntil([] { return UserProperty::CurrentStage.Value() == 1 && !app().IsEndingUnderWay(); }));
  EXPECT_FALSE(app().IsPaused());
  EXPECT_TRUE(RunUntil([&] { return IsVisible("EndingBonus"); }));
  Tap("UpgradeTab");
}

// As the store's question would, with the blocker behind it.
TEST_F(EndingTest, APopupOpenAtTheLastBlowWaitsUnseenAndIsAnsweredAfterIt) {
  EnterWorldPastTutorial([] {
    UserProperty::CurrentStage.SetValue(2000);
    UserProperty::MaxClearStage.SetValue(1999);
  });
  const auto isAtCut = [](int cut) { return app().Ending && app().Ending->CurrentIndex == cut - 1; };
  bool isAnswered = false;
  UIWindowInfo popup{.Title = "Title", .Content = "Content", .RBttnText = "OK", .LBActive = false};
  // The back key and the right button share one answer, so either would set isAnswered and give
  // the ending's press away.
  popup.RBttnAction = popup.BackAction = [&] {
    isAnswered = true;
    app().UI->DismissBlocker();
  };
  app().UI->CallBlocker();
  app().UI->ShowPopupWindow(popup);
  ASSERT_TRUE(IsVisible("Popup"));

  app().StartEnding();
  ASSERT_TRUE(RunUntil([&] { return isAtCut(1); }));
  EXPECT_FALSE(IsVisible("Popup")) << "over the ending it could not be answered";
  EXPECT_FALSE(IsVisible("Blocker"));
  ASSERT_TRUE(RunUntil([&] { return isAtCut(4); }, 60));
  Run(12);
  Tap("Cut4/Creator");
  ASSERT_TRUE(RunUntil([&] { return isAtCut(6); }));
  // Lets the fade pass, so that this one press is accepted.
  Run(3);
  finger.Tap(kScreenSize / 2.0f);
  ASSERT_TRUE(RunUntil([] { return !app().IsEndingUnderWay(); }));

  ASSERT_TRUE(RunUntil([&] { return IsVisible("Popup"); }));
  EXPECT_FALSE(isAnswered) << "the press that ends the ending is not the popup's";
  EXPECT_TRUE(IsVisible("Blocker"));
  // The lobby stays untouchable until the popup is answered, even though the ending is over.
  EXPECT_FALSE(Ruler().IsBeastTouchable());
  Tap("Popup/Right");
  EXPECT_TRUE(isAnswered);
  EXPECT_FALSE(IsVisible("Blocker"));
  EXPECT_TRUE(Ruler().IsBeastTouchable());
}

TEST_F(EndingTest, AWindowThatWasFadingInGivesNoWidgetBackDuringTheEnding) {
  EnterWorldPastTutorial();
  // No step lies between opening the window and starting the ending, so its fade is still under
  // way and could enable its widgets later.
  LobbyScene().OptionWindow->OpenWindow();
  app().StartEnding();
  Run(2);
  for (const Raycaster* raycaster : World::FindAll<Raycaster>()) {
    EXPECT_FALSE(raycaster->Enabled()) << raycaster->Owner().Name();
  }
}

TEST_F(EndingTest, TheLibrarysModelsDoNotShowThroughItsCurtain) {
  EnterWorldPastTutorial([] { UserProperty::AccountLevel.SetValue(70); });
  Tap("RewardsTab");
  Tap("RewardTabs/BossTab");
  const Camera& camera = *LobbyScene().BossLibraryCamera->LibCamera;
  // Shows that the camera was on, without which the check after the ending starts would prove
  // nothing.
  ASSERT_TRUE(camera.Enabled());
  app().StartEnding();
  Step();
  EXPECT_FALSE(camera.Enabled());
}

}  // namespace
}  // namespace skarn
