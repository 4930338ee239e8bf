// Small components around the lane slots. Only content refers to them.

#include "app/App.h"
#include "app/text/Localize.h"
#include "app/ui/UIService.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/lanes/UILane.h"

namespace skarn {
namespace {

// The slots take drops exactly while its node is shown.
class UIOnNoneListScreen : public Component {
  void OnEnable() override { Ruler().BattleSlot->SetAllLaneSlotEnableState(); }
  void OnDisable() override {
    // It is also disabled when the whole scene goes.
    if (!Owner().ActiveSelf()) Ruler().BattleSlot->SetAllLaneSlotDisableState();
  }
};

class UILaneSlotUnlockAniEvent : public Component {
 public:
  Ref<UIBeastLaneSlot> Slot;

  void Declare(Fields& fields) override {
    FIELDS(Slot);
    fields.On("UnlockAniFinished", [this] { Slot->SetUnlockSlot(); });
  }
};

// When shown, it tells why the slot is locked, flashes, and hides again.
class UILockedSlotIndicator : public Component {
 public:
  Ref<Image> Background, LockIcon;

  void Declare(Fields& fields) override { FIELDS(Background, LockIcon); }

 private:
  static constexpr int kLockedText = 89000001;
  static constexpr float kFadeInSpeed = 10, kFadeOutSpeed = 3;

  void OnCreate() override {
    DefaultBackColor = Background->Color;
    DefaultIconColor = LockIcon->Color;
  }

  void OnEnable() override {
    if (!Ruler().IsInitialized) return;
    App::Instance().UI->ShowSplash(Localize::Word(kLockedText));
    StartRoutine(Fade());
  }

  void Show(float share) {
    Background->Color = DefaultBackColor.WithAlpha(DefaultBackColor.a * share);
    LockIcon->Color = DefaultIconColor.WithAlpha(DefaultIconColor.a * share);
  }

  Routine Fade() {
    float share = 0;
    for (; share < 0.9f; share = Lerp(share, 1, Time::RealDelta() * kFadeInSpeed)) {
      Show(share);
      co_await NextFrame();
    }
    for (; share > 0.05f; share = Lerp(share, 0, Time::RealDelta() * kFadeOutSpeed)) {
      Show(share);
      co_await NextFrame();
    }
    Owner().SetActive(false);
  }

  Rgba DefaultBackColor, DefaultIconColor;
};

// Hides its node again a moment after it is shown.
class UIBriefNotice : public Component {
 public:
  float Seconds = 1;  // of real time

  void Declare(Fields& fields) override { FIELDS(Seconds); }

 private:
  void OnEnable() override {
    StartRoutine(AfterReal(Seconds, [this] { Owner().SetActive(false); }));
  }
};

}  // namespace

REGISTER_COMPONENT(UIOnNoneListScreen);
REGISTER_COMPONENT(UILaneSlotUnlockAniEvent);
REGISTER_COMPONENT(UILockedSlotIndicator);
REGISTER_COMPONENT(UIBriefNotice);

}  // namespace skarn
