#pragma once

#include "data/records/BeastData.h"

// What the lane slots tell the battle. A slot id is 0 to 4.
namespace skarn {

struct SlotEntryInfo {
  int SlotID = 0;
  BeastDataPtr EntryBeastData;  // the very record that the lobby keeps
};

struct SlotEjectInfo {
  int SlotID = 0;
};

struct SlotSwapInfo {
  int SlotID_A = 0;  // where the drag began
  int SlotID_B = 0;
};

}  // namespace skarn
