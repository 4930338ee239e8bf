/*
 * Binds the interface's content to its members, then indexes the font styles by language.
 * InitializeElement has to run after the content is read.
 */
#include "app/resources/UIElements.h"

#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(UIElements);

void UIElements::Declare(Fields& fields) {
  FIELDS(DefaultFontStyleSet, LanguageFontStyleSet, AgreementKR, AgreementEU, PopMsgElement, LockObj, Ending);
  FIELDS(GoldIcon, CandyIcon, MeatIcon);
  FIELDS(CreateIconDic, BattleIconDic, InventIconDic, QuestIconDic, ShopIconDic, EquipIconDic);
}

void UIElements::InitializeElement() {
  // This map is not a declared field but is derived from the list, so it is emptied and rebuilt as
  // a whole.
  FontStyleSetDic.Clear();
  for (const LangFontStyle& style : LanguageFontStyleSet) FontStyleSetDic.Add(style.Language, style.StyleSet);
}

}  // namespace skarn
