/*
 * Fills, places and sizes the item tooltip, then hides it after a few seconds. ShowItemInfo drives
 * it all: it picks the pivot from the slot's position, sets the texts, has FitOnScreen measure
 * them and starts the HideLater countdown. The panel's own node is what gets moved, resized and
 * switched on and off.
 */
#include "lobby/equipment/UIEquipItemInfo.h"

#include <algorithm>
#include <cmath>

#include "app/text/Localize.h"
#include "data/GameData.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/equipment/UIEquip.h"

namespace skarn {
namespace {

constexpr int kDescriptText = 1900000, kStatText = 1900001;
constexpr Rgba kStatNameColor{1, 0.8f, 0.7f, 1}, kStatValueColor{0.8f, 0.8f, 1, 1};
constexpr float kShowSeconds = 3.5f;

constexpr float kPageMiddleY = 21, kSlotGap = 1.3f;  // world units

constexpr Vec2 margin{4, 5};  // canvas units, as are the rest
constexpr float kScreenMargin = 5, kLineHeight = 17.5f, kMinWidth = 1;

}  // namespace

REGISTER_COMPONENT(UIEquipItemInfo);

void UIEquipItemInfo::Declare(Fields& fields) { FIELDS(ItemName, ItemDescript); }

std::string UIEquipItemInfo::GetItemDescript(int itemID, int level) {
  const EquipItemDB& row = GameData::Instance().EquipItemDic[itemID];
  // The inner call puts the stat text into the description, so that placeholders it brings along
  // are filled by the outer call. The value is shown times 100 with at most two decimals: 0.125
  // becomes 12.5.
  return Format(Format(Localize::Word(kDescriptText), Localize::Word(kStatText)), ColorTagHex(kStatNameColor),
                Localize::Word(row.GetStatNameID()), ColorTagHex(kStatValueColor),
                Format("{0:#,##0.##}", row.GetStatValue(level) * 100));
}

void UIEquipItemInfo::ShowItemInfo(Vec3 position, int itemID, int level) {
  const bool isLeftPivot = position.x <= 0, hangsBelow = position.y > kPageMiddleY;
  Node& panel = Owner();
  panel.SetPivot({isLeftPivot ? 0 : 1, hangsBelow ? 1 : 0});
  panel.SetPosition({position.x, position.y + (hangsBelow ? -kSlotGap : kSlotGap), panel.Parent()->Position().z});

  ItemName->Text = UIEquip::GetItemFullNameSet(itemID, level);
  ItemName->Color = UIEquip::GetLevelColor(level);
  ItemDescript->Text = GetItemDescript(itemID, level);
  // Needs the pivot, the position and both texts already set, because it measures from them.
  FitOnScreen(isLeftPivot);

  // Ends the countdown of an earlier tooltip, which would otherwise hide this one too soon.
  StopAllRoutines();
  panel.SetActive(true);
  StartRoutine(HideLater());
}

// A description that would leave the screen wraps, by whole lines.
void UIEquipItemInfo::FitOnScreen(bool isLeftPivot) {
  const float boarder = LobbyScene().CanvasRect->Size().x / 2 - kScreenMargin - margin.x;
  const float x = Owner().AnchoredPosition().x;
  // The space from the pivot to the screen edge on the side where the panel opens. The lower bound
  // keeps it above zero for the division below.
  const float room = std::max(boarder - margin.x - (isLeftPivot ? x : -x), kMinWidth);
  const float wanted = std::ceil(ItemDescript->SizeWithin(0).x);
  const float width = std::min(std::max(wanted, std::ceil(ItemName->SizeWithin(0).x)), room);
  // With a room of 200, a wanted width of 300 gives floor(0.5) + 2 = 2 lines, and 450 gives 3. An
  // exact multiple gets one line to spare: 400 also gives 3.
  const float lines = wanted > room ? std::floor((wanted - room) / room) + 2 : 1;

  Node& descript = ItemDescript->Owner();
  ItemName->Owner().SetSize({width, kLineHeight});
  descript.SetSize({width, lines * kLineHeight});
  Owner().SetSize({width + 2 * margin.x, std::abs(descript.AnchoredPosition().y) + lines * kLineHeight + margin.y});
}

Routine UIEquipItemInfo::HideLater() {
  for (float shown = 0; shown < kShowSeconds;) {
    co_await NextFrame();
    // Counts real time, but frames spent in a pause add nothing.
    if (!IsGamePaused()) shown += Time::RealDelta();
  }
  Owner().SetActive(false);
}

// So that it does not come back with its page.
void UIEquipItemInfo::OnDisable() { Owner().SetActive(false); }

}  // namespace skarn
