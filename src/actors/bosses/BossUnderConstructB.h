#pragma once

#include <vector>

#include "actors/bosses/Boss.h"

namespace skarn {

class Troop;

// The building site. It never attacks; its escort of flying troops does, and falls only with it.
class BossUnderConstructB : public Boss {
 public:
  std::vector<Ref<Troop>> BossSubTroops;

  void Initialize() override;
  void InitializeFSMStates() override;
  void PrepareBossPower() override;
  void DestorySubTroops();

 private:
  void OnDestroy() override;
  void initSubTroops();
};

}  // namespace skarn
