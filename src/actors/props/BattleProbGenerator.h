#pragma once

#include <vector>

#include "actors/props/Prob.h"

namespace skarn {

class BattleProbGenerator {
 public:
  std::vector<Ref<Prob>> GenerateProbs;
  std::vector<Ref<Prob>> ReserveDestroyProbs;  // whoever bursts a prop moves it here

  void Initialize();
  void PrepareProbs();
  void ListenToStageChangeEvent();

  std::vector<Ref<Prob>> FindProbInRange(float startX, float endX) const;  // intact ones, ends included
  std::vector<Ref<Prob>> ClosestProbs() const;                             // left to right

 private:
  Ref<Node> probParent;
};

}  // namespace skarn
