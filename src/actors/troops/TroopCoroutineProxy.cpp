/*
 * Bursts the troops in a range one after another, in random order. The targets are chosen when the
 * chain starts, so later arrivals are left out.
 */
#include "actors/troops/TroopCoroutineProxy.h"

#include "actors/troops/BattleTroopGenerator.h"
#include "battle/GameHost.h"
#include "data/RandomPicks.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(TroopCoroutineProxy);

void TroopCoroutineProxy::Initialize() { troopGenerator = &GameHost::BattleTroopGenerator(); }

void TroopCoroutineProxy::BurstTroopInRangeByDelayTime(RangeXInfo rangeInfo) { StartRoutine(burstChain(rangeInfo)); }

// The gaps widen along the chain.
Routine TroopCoroutineProxy::burstChain(RangeXInfo rangeInfo) {
  std::vector<Ref<Troop>> troops = troopGenerator->FindTroopsInRange(rangeInfo.StartX, rangeInfo.EndX);
  Sorter::RandomSort(troops);
  float delay = 0;
  for (const Ref<Troop>& troop : troops) {
    // If each step were 0.1, the waits would be 0, 0.1 and 0.2, with bursts at 0, 0.1 and 0.3
    // seconds.
    co_await Wait(delay);
    // The troop may have been destroyed during the wait.
    if (troop) GameHost::DestroyTroop(*troop);
    delay += Random::Range(0.05f, 0.12f);
  }
}

}  // namespace skarn
