// The six pictures of the ending. Only content names them.

#include "app/App.h"
#include "app/sound/SoundSystem.h"
#include "data/UserProperty.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "menus/ending/Ending.h"

namespace skarn {
namespace {

// Fade changes nothing but alpha, so an image that fades in has to start with its final colour.
constexpr Rgba kClearWhite{1, 1, 1, 0};

void Show(const Component* part) { part->Owner().SetActive(true); }
void Hide(const Component* part) { part->Owner().SetActive(false); }

void ShowIn(Image* image, Rgba color) {
  image->Color = color;
  Show(image);
}

// `rate` is in alpha per second.
Routine Fade(Ref<Image> image, float goal, float rate) {
  float& alpha = image->Color.a;
  while (alpha != goal) {
    const float step = Time::RealDelta() * rate;
    // Moves alpha by at most one step and lands exactly on the goal, which the loop's != relies
    // on. With goal 0 and a step of 0.04, 1 becomes 0.96, and 0.03 becomes 0 instead of -0.01.
    alpha = Clamp(goal, alpha - step, alpha + step);
    co_await NextFrame();
  }
}

float Height(const Node* node) { return node->Position().y; }
// Keeps the depth but sets x to 0, so it suits only nodes that stand on the world's middle line.
void PlaceAt(Node* node, float height) { node->SetPosition({0, height, node->Position().z}); }
// The speed is in world units per real second; a negative one lowers the node.
void Raise(Node* node, float speed) { PlaceAt(node, Height(node) + Time::RealDelta() * speed); }

// The last boss breaks apart.
class EndingCut01 : public EndingCut {
  static constexpr float kFlicker = 0.1f;

  Ref<Image> EndingWhite, White, DeathLord01, DeathLord02, DeathLord03;

  void Declare(Fields& fields) override { FIELDS(EndingWhite, White, DeathLord01, DeathLord02, DeathLord03); }

  static Routine Flicker(Ref<Image> before, Ref<Image> after) {
    // The count is odd on purpose of the ending state: steps 0 to 10 start and finish with `after`
    // shown, so the next flicker can begin from it. It takes about 1.1 seconds.
    for (int step = 0; step < 11; ++step) {
      after->Owner().SetActive(step % 2 == 0);
      before->Owner().SetActive(step % 2 != 0);
      co_await WaitReal(kFlicker);
    }
  }

  Routine PrepareScene() override {
    White->Color = Rgba::White();
    co_await NextFrame();
    Show(White);
    Show(DeathLord01);
    Hide(DeathLord02);
    Hide(DeathLord03);
    co_await NextFrame();
  }

  Routine PlayScene() override {
    PlayUISound("Ending_01_BossDead");
    // PrepareScene has put up an opaque White by now, and the fade below then uncovers the
    // picture.
    Hide(EndingWhite);
    co_await Fade(White, 0, 2.5f);
    Hide(White);
    co_await WaitReal(kFlicker);
    co_await Flicker(DeathLord01, DeathLord02);
    co_await Flicker(DeathLord02, DeathLord03);
    Show(White);
    // The last step, 18, is even and leaves DeathLord03 off. White only begins to come in here;
    // ClearScene brings it to full.
    for (int step = 0; step < 19; ++step) {
      White->Color.a += Time::RealDelta() * 1.5f;
      DeathLord03->Owner().SetActive(step % 2 != 0);
      co_await WaitReal(kFlicker);
    }
  }

  Routine ClearScene() override {
    co_await Fade(White, 1, 0.6f);
    co_await WaitReal(1);
  }
};

// The victor rises out of view, and the creator beneath it switches off.
class EndingCut02 : public EndingCut {
  Ref<Image> BackBlack, FrontBlack, FrontWhite, BeastCreatorScreen, BeastCreatorScreenOffFX01,
      BeastCreatorScreenOffFX02;
  Ref<Node> BeastVictoryT, BeastCreatorT, CreatorTweenTarget;

  void Declare(Fields& fields) override {
    FIELDS(BackBlack, FrontBlack, FrontWhite, BeastCreatorScreen, BeastCreatorScreenOffFX01, BeastCreatorScreenOffFX02,
           BeastVictoryT, BeastCreatorT, CreatorTweenTarget);
  }

  Routine PrepareScene() override {
    Show(BackBlack);
    Show(BeastCreatorScreen);
    ShowIn(FrontWhite, Rgba::White());
    Hide(FrontBlack);
    Hide(BeastCreatorScreenOffFX01);
    Hide(BeastCreatorScreenOffFX02);
    co_await NextFrame();
  }

  Routine PlayScene() override {
    PlayUISound("Ending_BGM_02");
    co_await Fade(FrontWhite, 0, 1);
    Hide(FrontWhite);
    co_await WaitReal(1);
    // The loop lifts the victor but tests the creator, so it ends only if BeastCreatorT moves
    // along with BeastVictoryT. Keep them attached to each other in the content.
    while (Height(BeastCreatorT) < Height(CreatorTweenTarget)) {
      Raise(BeastVictoryT, 5);
      co_await NextFrame();
    }
    // The last frame can carry the creator past its target, by more on a slow device, so it is set
    // to the exact height.
    PlaceAt(BeastCreatorT, Height(CreatorTweenTarget));
    App::Instance().Sound->Bgm.Pause(2);
    co_await WaitReal(0.75);

    PlayUISound("Ending_02_SwitchOff");
    Hide(BeastCreatorScreen);
    Show(BeastCreatorScreenOffFX01);
    co_await WaitReal(0.1);
    Hide(BeastCreatorScreenOffFX01);
    co_await WaitReal(0.05);
    Show(BeastCreatorScreenOffFX02);
    co_await WaitReal(0.1);
    Hide(BeastCreatorScreenOffFX02);
    co_await WaitReal(1.1);
  }

  Routine ClearScene() override {
    // Fades to black because the next cut opens on an opaque black of its own, which hides the
    // change of pictures.
    ShowIn(FrontBlack, Rgba::Clear());
    co_await Fade(FrontBlack, 1, 1);
    co_await WaitReal(1);
  }
};

// The creator reboots and drops into place.
class EndingCut03 : public EndingCut {
  Ref<Image> FrontBlack, BeastCreatorScreenOnFX;
  Ref<Slider> BeastCreatorRebootScreen;
  Ref<Node> BeastCreatorT, CreatorTweenTarget;

  void Declare(Fields& fields) override {
    FIELDS(FrontBlack, BeastCreatorRebootScreen, BeastCreatorScreenOnFX, BeastCreatorT, CreatorTweenTarget);
  }

  Routine PrepareScene() override {
    ShowIn(FrontBlack, Rgba::Black());
    Show(BeastCreatorRebootScreen);
    BeastCreatorRebootScreen->SetValue(0);
    Hide(BeastCreatorScreenOnFX);
    co_await WaitReal(1.2);
  }

  Routine PlayScene() override {
    // From 1 to 0.6 at 0.2 per second: two seconds, after which the scene stays half dark for the
    // reboot.
    co_await Fade(FrontBlack, 0.6f, 0.2f);
    co_await WaitReal(1);
    PlayUISound("Ending_03_SwitchBeep");
    // The bar gains 1 per real second, so it is full after about one second.
    while (BeastCreatorRebootScreen->GetValue() < 1) {
      BeastCreatorRebootScreen->SetValue(BeastCreatorRebootScreen->GetValue() + Time::RealDelta());
      co_await NextFrame();
    }
    co_await WaitReal(0.15);
    Hide(BeastCreatorRebootScreen);
    co_await WaitReal(0.8);

    PlayUISound("Ending_04_SwitchMove");
    ShowIn(BeastCreatorScreenOnFX, kClearWhite);
    // Not awaited, so that the dark lifts while the screen lights up. It has 0.6 to go at 10 per
    // second, about 0.06 seconds, and the screen needs 0.2, so the black is gone before it is
    // hidden below.
    StartRoutine(Fade(FrontBlack, 0, 10));
    co_await Fade(BeastCreatorScreenOnFX, 1, 5);
    Hide(FrontBlack);
    co_await WaitReal(0.2);

    const float finalSize = CreatorTweenTarget->LocalScale().x;
    while (Height(BeastCreatorT) > Height(CreatorTweenTarget)) {
      Raise(BeastCreatorT, -30);
      // Each frame closes a share of the remaining gap, about 12% at 60 frames per second. The
      // size nears the target without quite meeting it, so it is set exactly after the loop.
      BeastCreatorT->SetLocalScale(Lerp(BeastCreatorT->LocalScale().x, finalSize, Time::RealDelta() * 7));
      co_await NextFrame();
    }
    PlaceAt(BeastCreatorT, Height(CreatorTweenTarget));
    BeastCreatorT->SetLocalScale(finalSize);
  }
};

// The creator charges, and waits for a tap.
class EndingCut04 : public EndingCut {
  Ref<Image> FrontBlack, BeastCreatorText01, BeastCreatorText11;
  Ref<Button> BeastCreator;
  Ref<Slider> BeastCreatorGauge;
  bool isTapped = false;

  void Declare(Fields& fields) override {
    FIELDS(FrontBlack, BeastCreator, BeastCreatorText01, BeastCreatorText11, BeastCreatorGauge);
  }

  Routine PrepareScene() override {
    ShowIn(FrontBlack, Rgba::Black());
    Hide(BeastCreatorText01);
    Hide(BeastCreatorText11);
    BeastCreatorGauge->SetValue(0);
    // The button stays off until the gauge is full, so a tap during the charge does not count.
    BeastCreator->SetEnabled(false);
    co_await NextFrame();
  }

  Routine PlayScene() override {
    co_await Fade(FrontBlack, 0, 1);
    Hide(FrontBlack);
    co_await WaitReal(0.2);

    ShowIn(BeastCreatorText01, kClearWhite);
    isTapped = false;
    BeastCreator->OnClick.Add([this] { isTapped = true; });
    PlayUISound("Ending_05_SwitchCharging");
    while (BeastCreatorGauge->GetValue() < 1) {
      // A tenth per real second makes the charge last about ten seconds. The text's alpha follows
      // the gauge.
      BeastCreatorGauge->SetValue(BeastCreatorGauge->GetValue() + Time::RealDelta() * 0.1f);
      BeastCreatorText01->Color.a = BeastCreatorGauge->GetValue();
      co_await NextFrame();
    }

    PlayUISound("Ending_06_SwitchChargingFinish");
    Hide(BeastCreatorText01);
    Show(BeastCreatorText11);
    BeastCreator->SetEnabled(true);
    while (!isTapped) co_await NextFrame();
    PlayUISound("Ending_07_SwitchClick");
    // Drops the handler, which refers to this cut, once the tap has been taken.
    BeastCreator->OnClick.Clear();
  }
};

// Something stirs under the junk, and punches through.
class EndingCut05 : public EndingCut {
  Ref<Image> FrontBlack, Impact01, Impact02;
  Ref<Node> JunkT, TargetT, RobotArmT;

  void Declare(Fields& fields) override { FIELDS(FrontBlack, Impact01, Impact02, JunkT, TargetT, RobotArmT); }

  Routine PrepareScene() override {
    Hide(FrontBlack);
    Hide(Impact01);
    Hide(Impact02);
    co_await NextFrame();
  }

  Routine PlayScene() override {
    PlayUISound("Ending_08_RobotPunch");
    const float bottom = Height(JunkT), top = bottom + 0.007f;
    // Sixteen moves, up on even and down on odd ones, so the shaking finishes with a downward
    // move. At 20 units per second a single frame usually covers the whole 0.007, and the exact
    // height is restored afterwards.
    for (int move = 0; move < 16; ++move) {
      co_await WaitReal(0.03);
      const bool up = move % 2 == 0;
      while (up ? Height(JunkT) < top : Height(JunkT) > bottom) {
        Raise(JunkT, up ? 20 : -20);
        co_await NextFrame();
      }
    }
    PlaceAt(JunkT, bottom);

    // The arm travels 250 units per second, and stops in the first frame that finds it at or above
    // the target.
    while (Height(RobotArmT) < Height(TargetT)) {
      Raise(RobotArmT, 250);
      co_await NextFrame();
    }
    Show(Impact01);
    co_await WaitReal(0.05);
    // Impact01 stays on, so both impacts are shown together from here.
    Show(Impact02);
    co_await WaitReal(2);
  }

  Routine ClearScene() override {
    ShowIn(FrontBlack, Rgba::Clear());
    // Two seconds to full black.
    co_await Fade(FrontBlack, 1, 0.5f);
  }
};

// The last picture. The press that leaves it is what records the game as cleared.
class EndingCut06 : public EndingCut {
  Ref<Image> FrontBlack;

  void Declare(Fields& fields) override { FIELDS(FrontBlack); }

  Routine PrepareScene() override {
    App::Instance().Sound->Bgm.Change("Ending_BGM_05");
    ShowIn(FrontBlack, Rgba::Black());
    co_await NextFrame();
  }

  Routine PlayScene() override {
    co_await Fade(FrontBlack, 0, 0.5f);
    while (!Input::PointerPressed()) co_await NextFrame();
    // Set before the save, so that the save contains it. Both come before the last fade, so a
    // player who quits during the fade has still cleared the game.
    UserProperty::ClearAllStage = 1;
    UserProperty::SaveData(true);
    // The cut has to end in full black, since the black curtain of the way out takes over from it.
    co_await Fade(FrontBlack, 1, 0.5f);
    co_await WaitReal(1);
  }
};

// Only content names the cuts, so a class renamed here has to be renamed there too.
REGISTER_COMPONENT(EndingCut01);
REGISTER_COMPONENT(EndingCut02);
REGISTER_COMPONENT(EndingCut03);
REGISTER_COMPONENT(EndingCut04);
REGISTER_COMPONENT(EndingCut05);
REGISTER_COMPONENT(EndingCut06);

}  // namespace
}  // namespace skarn
