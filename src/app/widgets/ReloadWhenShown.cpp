/*
 * Collapses requests made while hidden into one flag, so the next enable reloads just once.
 */
#include "app/widgets/ReloadWhenShown.h"

#include <utility>

#include "engine/scene/Node.h"

namespace skarn {

void ReloadWhenShown::Request() {
  stale = !IsActiveAndEnabled();
  if (!stale) Call(Reload);
}

void ReloadWhenShown::OnEnable() {
  if (std::exchange(stale, false)) Call(Reload);
}

}  // namespace skarn
