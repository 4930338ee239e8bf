#pragma once

#include <cstdint>
#include <memory>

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

  std::uint64_t Serial;
  int ID;
  bool IsLock;
  int GridX = 0;
  int GridY = 0;

 private:
  float stamina;
};

using BeastDataPtr = std::shared_ptr<BeastData>;

}  // namespace skarn
