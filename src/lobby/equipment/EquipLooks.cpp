// How the page names, colours and pictures an item.
#include "app/App.h"
#include "app/resources/UIElements.h"
#include "app/text/Localize.h"
#include "data/balance/Tuning.h"
#include "engine/core/Format.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/equipment/UIEquip.h"

namespace skarn {
namespace {

constexpr int kFullNameText = 1900003;
constexpr int kFallbackIconID = 1910101;

}  // namespace

std::string ColorTagHex(Rgba color) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string hex;
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    // Clamping keeps the value within 0 to 255, so both digit indexes stay below 16. A channel of
    // 0.8 gives 204, which is written as CC.
    const int byte = RoundToInt(Clamp01(channel) * 255);
    hex += {kDigits[byte / 16], kDigits[byte % 16]};
  }
  return hex;
}

std::string UIEquip::GetItemFullNameSet(int itemID, int level) {
  // The order of the arguments is a contract with the localized text, whose placeholders pick them
  // by position: grade colour, level colour, name, level, role colour.
  return Format(Localize::Word(kFullNameText), ColorTagHex(GetGradeColor(EquipData::GetGrade(itemID))),
                ColorTagHex(GetLevelColor(level)), Localize::Word(itemID), level,
                ColorTagHex(GetRoleColor(EquipData::GetRole(itemID))));
}

// Grades count from 1, so grade 3 reads entry 2.
Rgba UIEquip::GetGradeColor(int grade) { return LobbyScene().EquipGradeColors.at(grade - 1); }

Rgba UIEquip::GetLevelColor(int level) {
  // The cast keeps the fraction, as whole numbers would give 0 for each level below the maximum.
  return LobbyScene().EquipLevelColors.Evaluate(float(level) / Tuning::EquipItemMaxLevel);
}

Rgba UIEquip::GetRoleColor(eBeastRole role) { return LobbyScene().RoleColorDic[role]; }

Sprite UIEquip::GetItemIcon(int itemID) {
  const auto& icons = App::Instance().UIElements->EquipIconDic;
  // The fallback is not looked up first, so the dictionary has to contain it.
  return icons[icons.Contains(itemID) ? itemID : kFallbackIconID];
}

}  // namespace skarn
