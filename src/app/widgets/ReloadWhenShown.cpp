#include "app/widgets/ReloadWhenShown.h"

#include <utility>

#include "engine/scene/Node.h"

namespace skarn {

void ReloadWhenShown::Request() { (IsActiveAndEnabled() ? due : stale) = true; }

void ReloadWhenShown::OnEnable() {
  if (std::exchange(stale, false)) Call(Reload);
}

void ReloadWhenShown::OnDisable() { stale |= std::exchange(due, false); }

void ReloadWhenShown::OnLateFrame() {
  if (std::exchange(due, false)) Call(Reload);
}

}  // namespace skarn
