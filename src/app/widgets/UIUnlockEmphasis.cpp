/*
 * Shows a particle burst for kShowSeconds; Play then hides the node for reuse, while OneTimePlay
 * destroys it.
 */
#include "app/widgets/UIUnlockEmphasis.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Fields.h"

namespace skarn {

namespace {

constexpr float kShowSeconds = 2;

}  // namespace

REGISTER_COMPONENT(UIUnlockEmphasis);

void UIUnlockEmphasis::Declare(Fields& fields) { FIELDS(FX); }

void UIUnlockEmphasis::Play() {
  Owner().SetActive(true);
  FX->Play();
  // A Stop still pending from an earlier Play would cut the new burst short.
  CancelCalls();
  CallLater(kShowSeconds, [this] { Stop(); });
}

void UIUnlockEmphasis::Stop() {
  FX->Clear();
  Owner().SetActive(false);
}

void UIUnlockEmphasis::OneTimePlay() {
  Owner().SetActive(true);
  FX->Play();
  Owner().Destroy(kShowSeconds);
}

}  // namespace skarn
