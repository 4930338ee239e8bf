#pragma once

#include <vector>

namespace skarn {

// Whether the boss of one stage has been beaten.
struct BossClear {
  int Stage = 0;
  bool IsClear = false;

  // The ten main bosses, after the first sub-boss.
  static std::vector<BossClear> CreateBossClearContainer() {
    return {{100}, {200}, {400}, {600}, {800}, {1000}, {1200}, {1400}, {1600}, {1800}, {2000}};
  }
};

}  // namespace skarn
