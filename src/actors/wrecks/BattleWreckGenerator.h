#pragma once

#include <cstdint>
#include <vector>

#include "actors/wrecks/Wreck.h"

namespace skarn {

// Builds each stage's bollards and its building, and answers the battle's questions about them.
class BattleWreckGenerator {
 public:
  std::vector<Ref<Wreck>> GenerateWrecks;  // left to right; the boss generator appends the boss

  void Initialize();
  void PrepareWrecks();
  void ListenToStageChangeEvent();

  Wreck* operator[](int index) const;  // null past the end
  int WreckCount() const;              // without the boss
  std::int64_t GetCrackTotalGoldByWreck() const;

  // A falling wreck is still found by these.
  Wreck* FindMostLeftSideLiveWreck();  // the common target
  Wreck* FindWreckInRange(float startX, float endX) const;
  bool IsWreckInRange(float rangeStartX, float rangeEndX) const { return FindWreckInRange(rangeStartX, rangeEndX); }
  bool IsCollisionWreck(float attackerPosX, float range);
  static bool IsCollisionWreck(const Wreck* targetWreck, float comparePosX);

  bool IsAllDeath() const;       // none has hit points
  bool IsAllDeathState() const;  // all have finished falling

 private:
  void placeWreck(const std::vector<int>& candidates);

  Ref<Wreck> mostLeftSideLiveWreck;
  Ref<Node> wreckParent;
};

}  // namespace skarn
