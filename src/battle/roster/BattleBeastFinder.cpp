/*
 * Answers position and role queries by walking the roster afresh on each call, so a result holds
 * only until beasts move, change state or leave. Three shared walks serve them: the first match,
 * the rightmost match, and a full list that RightToLeft may sort; the leftmost search has its own
 * loop. "Closest" means the rightmost match, not the one nearest to a bound. The on-screen query
 * needs Initialize first, for its camera and width.
 */
#include "battle/roster/BattleBeastFinder.h"

#include <algorithm>

#include "actors/beasts/Beast.h"
#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "data/records/BeastID.h"

namespace skarn {

namespace {

using Beasts = BattleBeastFinder::Beasts;

float X(const Beast* beast) { return beast->Position().x; }
bool IsWithin(const Beast* beast, float min, float max) { return min <= X(beast) && X(beast) <= max; }
bool IsFurtherRight(const Beast* a, const Beast* b) { return X(a) > X(b); }

Beasts RightToLeft(Beasts beasts) {
  std::stable_sort(beasts.begin(), beasts.end(), IsFurtherRight);
  return beasts;
}

// Every troop asks this way every frame, so it makes no list. Of equals, the earliest in the roster wins.
template <class Test>
Beast* RightmostFighter(const std::vector<Ref<Beast>>& roster, Test test) {
  Beast* best = nullptr;
  for (Beast* beast : roster) {
    if (!beast->IsEscaping() && test(beast) && (!best || IsFurtherRight(beast, best))) best = beast;
  }
  return best;
}

// Stops at the first match in roster order. The generator shuffles that order at a stage change,
// so the pick says nothing about position.
template <class Test>
Beast* FirstFighter(const std::vector<Ref<Beast>>& roster, Test test) {
  for (Beast* beast : roster) {
    if (!beast->IsEscaping() && test(beast)) return beast;
  }
  return nullptr;
}

bool Any(const Beast*) { return true; }

}  // namespace

template <class Test>
Beasts BattleBeastFinder::where(Test test) const {
  // Escaping beasts are not dropped here; a query that wants them out must say so in its test.
  Beasts found;
  for (Beast* beast : generateBeasts) {
    if (test(beast)) found.push_back(beast);
  }
  return found;
}

void BattleBeastFinder::Initialize() {
  battleCamTrans = GameHost::GameScreen().BattleCameraT;
  screenHalfWidth = GameHost::GameScreen().BattleWorldWidth();
}

Beast* BattleBeastFinder::FindAliveBeast() const { return FirstFighter(generateBeasts, Any); }

Beasts BattleBeastFinder::FindAliveBeasts() const {
  return where([](const Beast* beast) { return !beast->IsEscaping(); });
}

Beasts BattleBeastFinder::FindBeastOrderByDescRightSide() const { return RightToLeft(FindAliveBeasts()); }

Beast* BattleBeastFinder::FindOnBattleFlyOrLongRoleBeast() const {
  return FirstFighter(generateBeasts, [](const Beast* beast) { return beast->IsRoleByFlyOrLong(); });
}

Beast* BattleBeastFinder::FindMostRightSideBeast() const { return RightmostFighter(generateBeasts, Any); }

Beast* BattleBeastFinder::FindClosestBeast(float rangeMin, float rangeMax) const {
  // For a range of 0 to 10 and fighters at x 0, 4 and 12 this gives the one at 4.
  return RightmostFighter(generateBeasts,
                          [=](const Beast* beast) { return rangeMin < X(beast) && X(beast) <= rangeMax; });
}

Beast* BattleBeastFinder::FindClosestGroundBeast(float rangeMin, float rangeMax) const {
  return RightmostFighter(
      generateBeasts, [=](const Beast* beast) { return IsWithin(beast, rangeMin, rangeMax) && !beast->IsRoleByFly(); });
}

Beasts BattleBeastFinder::FindClosestTankerOrCloseRoleBeasts(float rangeMin, float rangeMax) const {
  return RightToLeft(where([=](const Beast* beast) {
    return !beast->IsEscaping() && !beast->IsRoleByFlyOrLong() && IsWithin(beast, rangeMin, rangeMax);
  }));
}

Beasts BattleBeastFinder::ClosestBeastsInScreen() const {
  // Only the left side is bounded, so beasts ahead of the view count too. A camera at x 10 and a
  // width of 18 put the edge at -8.
  const float leftEdge = battleCamTrans->Position().x - screenHalfWidth;
  return RightToLeft(where([leftEdge](const Beast* beast) {
    return X(beast) >= leftEdge && beast->CurrentState() != ePawnState::Battle_Spawn;
  }));
}

Beast* BattleBeastFinder::FindMostLeftSideBeast(const Beast& ignored) const {
  Beast* best = nullptr;
  for (Beast* beast : generateBeasts) {
    // The ignored beast is told by Serial. It may be the only one in the roster, and then the
    // result is null; of equals the earliest stays.
    if (beast->SelfData->Serial != ignored.SelfData->Serial && (!best || IsFurtherRight(best, beast))) best = beast;
  }
  return best;
}

Beasts BattleBeastFinder::FindBeastsInRange(float rangeMin, float rangeMax) const {
  return where([=](const Beast* beast) { return IsWithin(beast, rangeMin, rangeMax); });
}

Beasts BattleBeastFinder::FindLeftSideBeastsByPos(Vec3 position) const {
  // Strict here and in the right-side query, so a beast exactly at position.x is in neither list.
  return where([position](const Beast* beast) { return X(beast) < position.x; });
}

Beasts BattleBeastFinder::FindRightSideBeastsByPos(Vec3 position) const {
  return where([position](const Beast* beast) { return X(beast) > position.x; });
}

bool BattleBeastFinder::IsMutant(int beastID) { return IsMutantID(beastID); }

}  // namespace skarn
