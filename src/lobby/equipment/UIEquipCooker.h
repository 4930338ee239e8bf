#pragma once

#include "data/Kinds.h"

namespace skarn {

// Every random choice of an item, and the rules of cooking.
class UIEquipCooker {
 public:
  static int GetAllRandomEquipItemIgnoreStage(int minGrade);
  static int GetEquipItemByRole(eBeastRole role);
};

}  // namespace skarn
