#pragma once

#include <memory>

#include "data/Kinds.h"

namespace skarn {

// Where an item of equipment can lie.
namespace EquipPlace {
inline constexpr int kFirstInventory = 1, kLastInventory = 20;
inline constexpr int kFirstSet = 101, kLastSet = 110;  // equipped
inline constexpr int kTrash = 444;
inline constexpr int kCooked = 800, kPlateA = 801, kPlateB = 802;
inline constexpr int kEmergency = 999;

constexpr bool IsInventory(int place) { return place >= kFirstInventory && place <= kLastInventory; }
constexpr bool IsSet(int place) { return place >= kFirstSet && place <= kLastSet; }
constexpr bool Exists(int place) {
  return IsInventory(place) || IsSet(place) || place == kTrash || (place >= kCooked && place <= kPlateB) ||
         place == kEmergency;
}
}  // namespace EquipPlace

// One owned item of equipment. Its id reads 19GKKxx: grade G, kind KK.
class EquipData {
 public:
  static constexpr int kBaseID = 1900000;
  static constexpr int kGradeStep = 10000;  // from an id to the same item one grade higher
  static constexpr int kMaxGrade = 5;

  EquipData(int id, int level, int place) : ID(id), Level(level), Place(place), grade(GetGrade(id)) {}

  static constexpr int GetGrade(int id) { return id % kBaseID / kGradeStep; }
  static constexpr int GetKind(int id) { return id % kBaseID % kGradeStep / 100; }
  static eBeastRole GetRole(int id);
  static bool IsSameKind(const EquipData& a, const EquipData& b);
  // By grade, then by level; `a` on a tie.
  static const EquipData& GetBetterItem(const EquipData& a, const EquipData& b);

  eBeastRole Role() const { return GetRole(ID); }
  int Grade() const { return grade; }
  bool IsMaxGrade() const { return grade == kMaxGrade; }

  int ID;
  int Level;
  int Place;

 private:
  int grade;
};

using EquipDataPtr = std::shared_ptr<EquipData>;

}  // namespace skarn
