/*
 * Drives one slider from a cool time kept in UserProperty: starting marks it there, each frame
 * copies the remaining rate to the slider, and the first frame after it ends fills the slider and
 * reports back. No timer is held here. Initialize has to come first, as it chooses the cool time
 * to poll.
 */
#include "battle/hud/UISupportFireCoolTime.h"

#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "data/UserProperty.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"

namespace skarn {

REGISTER_COMPONENT(UISupportFireCoolTime);

namespace {
constexpr float kCoolingBrightness = 1.2f;
}

void UISupportFireCoolTime::Declare(Fields& fields) { FIELDS(Fill); }

void UISupportFireCoolTime::Initialize(eCoolTime type, Action onFinish) {
  coolTimeType = type;
  onFinishCoolTime = std::move(onFinish);
  setRunning(false);
}

void UISupportFireCoolTime::StartCoolTime(bool initialize) {
  if (!initialize) UserProperty::SetStartCoolTime(coolTimeType, true);
  setRunning(true);
}

void UISupportFireCoolTime::setRunning(bool value) {
  isRunning = value;
  Fill->Material = GameHost::Battle().HUDMaterial;
  if (!isRunning) return;
  Fill->Material.Chroma = 0;
  Fill->Material.Brightness = kCoolingBrightness;
}

void UISupportFireCoolTime::OnFrame() {
  if (!isRunning) return;
  if (!slider) slider = &Owner().Require<Slider>();
  if (UserProperty::IsUnderCoolTime(coolTimeType)) {
    return slider->SetValue(UserProperty::GetRemainCoolTimeRate(coolTimeType));
  }
  slider->SetValue(1);
  // Cleared before the callback, so that a callback which starts the next cool time is not undone.
  setRunning(false);
  Call(onFinishCoolTime);
}

}  // namespace skarn
