#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "data/Kinds.h"

namespace skarn {

// One owned beast. The lobby, the lane slots and the battle share the same record, so it is never copied.
class BeastData {
 public:
  BeastData(int id, std::uint64_t serial, bool isLock, float stamina)
      : Serial(serial), ID(id), IsLock(isLock), stamina(stamina) {}
  BeastData(const BeastData&) = delete;
  BeastData& operator=(const BeastData&) = delete;

  float Stamina() const { return stamina; }
  void SetStamina(float value);  // refreshes the lane slots' gauges when this beast sits in one
  bool IsBattleMember() const;
  eBeastRole Role() const;
  void SetGrid(int x, int y) {
    GridX = x;
    GridY = y;
  }

  // While the lobby holds the beast back (in a falling cage, or while a machine asks about it), it is locked so that no
  // union takes it. The player's own choice comes back on release, and is what a save in between records.
  void HoldLocked();
  void ReleaseHold();  // does nothing when the beast is not held
  bool OwnLock() const { return ownLock.value_or(IsLock); }

  std::uint64_t Serial;
  int ID;
  bool IsLock;
  int GridX = 0;
  int GridY = 0;

 private:
  float stamina;
  std::optional<bool> ownLock;  // set while held
};

using BeastDataPtr = std::shared_ptr<BeastData>;

}  // namespace skarn
