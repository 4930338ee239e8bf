/*
 * Runs four buttons that each pair a click with a cool-time gauge, matched by index across the
 * arrays. A click sets the button's flag, starts its gauge and announces the use; the gauge's
 * callback clears the flag, and clicks in between are ignored. Setup happens on the first
 * SetActiveButtons call, so that call has to come before SetStateByLoad and
 * CheckInvincibilityButton, which use what it finds.
 */
#include "battle/hud/UISupportFires.h"

#include "actors/beasts/InGameAffect.h"
#include "app/effects/FXDestroySelf.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/hud/UISupportFireCoolTime.h"
#include "data/UserProperty.h"
#include "data/balance/Tuning.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"

namespace skarn {

REGISTER_COMPONENT(UISupportFires);

namespace {
// In the order of the buttons: the entry at 3 belongs to kInvincibility.
constexpr std::array kCoolTimes{eCoolTime::BattleAssistA, eCoolTime::BattleAssistB, eCoolTime::BattleAssistC,
                                eCoolTime::BattleAssistD};
constexpr float kSpentBrightness = 0.6f;  // of the face that shows where the gauge has not filled
}  // namespace

void UISupportFires::Declare(Fields& fields) { FIELDS(Buttons, EnableFX, EmphasisFX, CoolTimeHandlerObjs); }

void UISupportFires::Initialize() {
  for (int i = 0; i < kButtonCount; ++i) {
    uiCoolTimeHandler[i] = CoolTimeHandlerObjs[i]->GetInChildren<UISupportFireCoolTime>(Search::All);
    uiCoolTimeHandler[i]->Initialize(kCoolTimes[i], [this, i] { onFinishCoolTime(i); });
    Buttons[i]->OnClick.Add([this, i] { onClick(i); });
    // Skips only the dimming below; the gauge and the click are already wired.
    if (i == kInvincibility) continue;
    Look& look = Buttons[i]->Face()->Material = GameHost::Battle().HUDMaterial;
    look.Chroma = 0;
    look.Brightness = kSpentBrightness;
  }
  m_kSlider = CoolTimeHandlerObjs[kInvincibility]->GetInChildren<Slider>(Search::All);
  Buttons[kInvincibility]->Owner().Parent()->SetActive(false);
  isIntialized = true;
}

void UISupportFires::SetActiveButtons(eSupportFire type, bool isActive, bool activeEmphasis) {
  if (!isIntialized) Initialize();
  // The enumerator is the index, so Healer gives 1. None stands for 3, the button whose parent
  // Initialize hides.
  const int index = static_cast<int>(type);
  Buttons.at(index)->Owner().Parent()->SetActive(isActive);
  if (!activeEmphasis) return;
  if (EmphasisFX[index]) EmphasisFX[index]->Play();  // it plays only once
  showReady(index, true);
}

void UISupportFires::SetStateByLoad() {
  for (int i = 0; i < kButtonCount; ++i) {
    isClicked[i] = UserProperty::IsUnderCoolTime(kCoolTimes[i]);
    if (isClicked[i]) uiCoolTimeHandler[i]->StartCoolTime(true);
    showReady(i, !isClicked[i]);
  }
}

bool UISupportFires::IsUsableInvincibility() const { return UserProperty::Candy.Value() >= Tuning::InvincibilityCost; }

void UISupportFires::CheckInvincibilityButton() {
  const bool isUsable = IsUsableInvincibility();
  Buttons[kInvincibility]->Interactable = isUsable;
  // Full or empty, with nothing between: it shows whether the cost can be paid, not how much has
  // been saved.
  m_kSlider->SetValue(isUsable ? 1 : 0);
}

void UISupportFires::onClick(int index) {
  if (isClicked[index]) return;
  if (index == kInvincibility) {
    if (!IsUsableInvincibility()) return;
    InGameAffect::Instance().Invincibility();
  }
  // The button's own listeners hear of the click before the flag, the gauge and the use count
  // change.
  onClickButtonMICs[index].Say();
  isClicked[index] = true;
  uiCoolTimeHandler[index]->StartCoolTime(false);
  showReady(index, false);
  UserProperty::UseSupportFireCount.Add(1);
  onClickSupportFireMIC.Say();
}

void UISupportFires::onFinishCoolTime(int index) {
  isClicked[index] = false;
  showReady(index, true);
  // Candy may have changed during the cool time, so whether the button can be used is worked out
  // again.
  if (index == kInvincibility) CheckInvincibilityButton();
}

void UISupportFires::showReady(int index, bool isReady) {
  ParticleEffect& sparkle = *EnableFX[index];
  sparkle.Owner().SetActive(isReady);
  if (isReady) return sparkle.Play();
  sparkle.Stop();
  sparkle.Clear();
}

}  // namespace skarn
