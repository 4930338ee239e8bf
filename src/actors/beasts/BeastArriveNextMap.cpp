/*
 * Keeps a broadcaster for each registered beast, found by the beast's address, so that an arrival
 * reaches only that beast's listeners.
 */
#include "actors/beasts/BeastArriveNextMap.h"

#include "actors/beasts/Beast.h"

namespace skarn {

void BeastArriveNextMap::Subscribe(Beast& beast, Broadcaster<>::Handler listener) {
  if (find(beast)) return;
  // The MIC is held by pointer, so it stays in place when the list grows, and what operator[]
  // returned remains valid until UnregisterBeast.
  onArriveNextMapMics.push_back({&beast, std::make_unique<Broadcaster<>::MIC>()});
  onArriveNextMapMics.back().MIC->Broadcaster().Subscribe(std::move(listener));
}

const Broadcaster<>* BeastArriveNextMap::operator[](const Beast& beast) const {
  const auto* mic = find(beast);
  return mic ? &mic->Broadcaster() : nullptr;
}

void BeastArriveNextMap::UnregisterBeast(const Beast& beast) {
  std::erase_if(onArriveNextMapMics, [&](const Entry& entry) { return entry.Key == &beast; });
}

void BeastArriveNextMap::ArriveNextMap(const Beast& beast) const {
  // The arrival of an unregistered beast passes without effect.
  if (const auto* mic = find(beast)) mic->Say();
}

const Broadcaster<>::MIC* BeastArriveNextMap::find(const Beast& beast) const {
  for (const Entry& entry : onArriveNextMapMics) {
    if (entry.Key == &beast) return entry.MIC.get();
  }
  return nullptr;
}

}  // namespace skarn
