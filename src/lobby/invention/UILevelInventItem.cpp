/*
 * Fills in one invention's row and flashes it after a pick. SetItemType comes first, because the
 * strings, the level and the effect are all found through ItemType. The flash ends through a
 * separate component, which listens for an animation event.
 */
#include "lobby/invention/UILevelInventItem.h"

#include "app/App.h"
#include "app/resources/UIElements.h"
#include "app/text/UIStringController.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace skarn {

REGISTER_COMPONENT(UILevelInventItem);
REGISTER_COMPONENT(UILevelInventPickAnimation);

void UILevelInventItem::Declare(Fields& fields) {
  UILevelItem::Declare(fields);
  FIELDS(ItemDescript, NoHaveMask, PickedFXObj);
}

void UILevelInventItem::SetItemType(eInvent type) {
  ItemType = type;
  Icon->Picture = App::Instance().UIElements->InventIconDic[type];
}

void UILevelInventItem::InitializeStrings() {
  ItemName->ChangeStringID(static_cast<int>(ItemType));
  // The enum value doubles as a string ID: a type of value 500 takes its name from 500 and its
  // description from 501.
  ItemDescript->ChangeStringID(static_cast<int>(ItemType) + 1);
}

void UILevelInventItem::ReloadInfo() {
  const GameData& db = GameData::Instance();
  const int level = UserProperty::InventLevel[ItemType].Level;
  const bool isLearned = level > 0;
  NoHaveMask->SetActive(!isLearned);
  // A factor of 0.05 shows as 5. Level 0 shows 0 without reading the effect table.
  ItemDescript->SetValue(isLearned ? db.InventionDic[ItemType].Value[level].Factor * 100 : 0);
  Level->Text = isLearned && db.IsInventMaxLevel(ItemType) ? "MAX" : std::to_string(level);
}

void UILevelInventItem::ShowPickItemFX() {
  PickedFXObj->SetActive(false);  // so that a flash under way starts over
  PickedFXObj->SetActive(true);
}

void UILevelInventPickAnimation::Declare(Fields& fields) {
  fields.On("OnFinishAnimation", [this] { OnFinishAnimation(); });
}

void UILevelInventPickAnimation::OnFinishAnimation() { Owner().SetActive(false); }

}  // namespace skarn
