/*
 * Holds small components that act when their node starts, becomes active or is clicked: they swap
 * a picture, mask content while offline, counter the game speed, recolour an image or pass
 * activation on to others. Only the two speed controllers share code, UndoneGameSpeed, and a
 * change of time scale reaches them no sooner than their next OnEnable.
 */
#include "app/widgets/Decorations.h"

#include "data/device/PhoneInfo.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace skarn {

namespace {

// A pause's scale is not undone: the speed would be astronomical once the game resumes.
float UndoneGameSpeed() { return Time::Scale() < 0.01f ? 1 : 1 / Time::Scale(); }

}  // namespace

REGISTER_COMPONENT(UISwitchIconPlatform);

void UISwitchIconPlatform::Declare(Fields& fields) { FIELDS(Android, AdjustSizeAndroid); }

void UISwitchIconPlatform::OnStart() {
  Owner().Require<Image>().Picture = Android;
  Owner().SetSize(Vec2(AdjustSizeAndroid));
}

REGISTER_COMPONENT(UIInternetMask);

void UIInternetMask::Declare(Fields& fields) { FIELDS(InternetMask, NoInternetHideObj); }

void UIInternetMask::OnEnable() {
  InternetMask->SetActive(!PhoneInfo::IsEnableNetwork());
  NoInternetHideObj->SetActive(PhoneInfo::IsEnableNetwork());
}

REGISTER_COMPONENT(UIAnimationSpeedController);

void UIAnimationSpeedController::OnEnable() {
  Animator& anim = Owner().Require<Animator>();
  // At scale 2 the speed becomes 0.5. It is replaced, not multiplied, so repeated enabling does
  // not compound it.
  if (!anim.RealTime) anim.Speed = UndoneGameSpeed();
}

REGISTER_COMPONENT(UIFXSpeedController);

void UIFXSpeedController::OnEnable() {
  // Own speeds are recorded once, before the first change; a later reading would take an already
  // corrected speed for the original.
  if (!std::exchange(isInitialized, true)) {
    for (ParticleEffect* fx : Owner().GetAllInChildren<ParticleEffect>(Search::All)) {
      fxSpeedDic.emplace_back(fx, fx->SimulationSpeed);
    }
  }
  for (const auto& [fx, ownSpeed] : fxSpeedDic) {
    // An own speed of 1.5 at scale 3 gives 0.5. Effects destroyed since the recording are skipped.
    if (fx && !fx->RealTime) fx->SimulationSpeed = ownSpeed * UndoneGameSpeed();
  }
}

REGISTER_COMPONENT(UIApplyColor);

void UIApplyColor::Declare(Fields& fields) {
  FIELDS(Target, ApplyColor);
  fields.On("ChangeColor", [this] { ChangeColor(); });
}

void UIApplyColor::OnCreate() {
  if (Button* button = Owner().Get<Button>()) button->OnClick.Add([this] { ChangeColor(); });
}

void UIApplyColor::ChangeColor() { Target->Color = ApplyColor; }

REGISTER_COMPONENT(UIGOActiveActor);

void UIGOActiveActor::RegistActor(Action enable, Action disable) {
  // Either action may be empty. One registered while the node is already active first runs at the
  // next change.
  if (enable) onEnable.Add(std::move(enable));
  if (disable) onDisable.Add(std::move(disable));
}

REGISTER_COMPONENT(ChangeObjectActivation);

void ChangeObjectActivation::Declare(Fields& fields) { FIELDS(TargetList); }

void ChangeObjectActivation::setTargets(bool isActive) {
  for (Node* target : TargetList) {
    if (target) target->SetActive(isActive);
  }
}

}  // namespace skarn
