#pragma once

#include <vector>

#include "data/records/EquipData.h"

namespace skarn {

// Every random choice of an item, and the rules of cooking. A pick is weighted by drop chance, reseeds the game's
// source of chance from the device clock, and gives kNoItem when it has no candidate.
class UIEquipCooker {
 public:
  static constexpr int kNoItem = -1;

  // Among the items that the player's best stage allows.
  static int GetAllRandomEquipItem() { return selectRandomEquipItem(kNoItem, kNoItem); }
  static int selectRandomEquipItem(int exceptA, int exceptB);

  // At any stage.
  static int GetAllRandomEquipItemIgnoreStage(int minGrade = 1);
  static int GetEquipItemByRole(eBeastRole role);

  static EquipDataPtr GetCookedItem(const EquipData& a, const EquipData& b);
  static float GetCookTime(const EquipData& a, const EquipData& b);  // minutes, before inventions

 private:
  static int getCookedItemID(const EquipData& a, const EquipData& b);
  static int getCookedItemLevel(const EquipData& a, const EquipData& b);
  static int selectRandomEquipItemFromSameRole(eBeastRole role, int grade, bool chanceToUpgrade);
  static int selectRandomEquipItemFromGrade(int grade, bool chanceToUpgrade);
  static int randomPickEquipItem(std::vector<int> candidates);
};

}  // namespace skarn
