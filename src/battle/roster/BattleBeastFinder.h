#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace skarn {

class Beast;

// Answers where the battle's beasts are. With nothing to report a query gives null or an empty list.
// Beasts of equal x keep their roster order.
class BattleBeastFinder {
 public:
  using Beasts = std::vector<Beast*>;

  explicit BattleBeastFinder(const std::vector<Ref<Beast>>& roster) : generateBeasts(roster) {}
  void Initialize();

  // These leave out escaping beasts. Sorted lists run from right to left.
  Beast* FindAliveBeast() const;
  Beasts FindAliveBeasts() const;  // in roster order
  Beasts FindBeastOrderByDescRightSide() const;
  Beast* FindOnBattleFlyOrLongRoleBeast() const;
  Beast* FindMostRightSideBeast() const;
  Beast* FindClosestBeast(float rangeMin, float rangeMax) const;  // the only range that excludes its minimum
  Beast* FindClosestGroundBeast(float rangeMin, float rangeMax) const;
  Beasts FindClosestTankerOrCloseRoleBeasts(float rangeMin, float rangeMax) const;

  // These count them.
  Beasts ClosestBeastsInScreen() const;  // sorted, and without those still spawning
  Beast* FindMostLeftSideBeast(const Beast& ignored) const;
  Beasts FindBeastsInRange(float rangeMin, float rangeMax) const;
  Beasts FindLeftSideBeastsByPos(Vec3 position) const;
  Beasts FindRightSideBeastsByPos(Vec3 position) const;

  static bool IsMutant(int beastID);

 private:
  template <class Test>
  Beasts where(Test test) const;

  const std::vector<Ref<Beast>>& generateBeasts;
  Ref<Node> battleCamTrans;
  float screenHalfWidth = 0;  // in fact the whole unzoomed width
};

}  // namespace skarn
