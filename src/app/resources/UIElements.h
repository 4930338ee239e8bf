#pragma once

#include <string>
#include <vector>

#include "app/text/CharStyleSet.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/resource/TemplateRef.h"
#include "engine/scene/Component.h"

namespace skarn {

// The interface's templates, icons and font styles, by role.
class UIElements : public Component {
 public:
  CharStyleSet DefaultFontStyleSet;
  TemplateRef AgreementKR, AgreementEU, Ending;  // shown seldom, so built when first shown
  Ref<Node> PopMsgElement, LockObj;
  Sprite GoldIcon, CandyIcon, MeatIcon;

  OrderedMap<eLang, CharStyleSet> FontStyleSetDic;
  OrderedMap<eLobbyStatus, Sprite> CreateIconDic;
  OrderedMap<eBattleItem, Sprite> BattleIconDic;
  OrderedMap<eInvent, Sprite> InventIconDic;
  OrderedMap<eQuest, Sprite> QuestIconDic;
  OrderedMap<std::string, Sprite> ShopIconDic;
  OrderedMap<int, Sprite> EquipIconDic;

  void InitializeElement();

  // Content writes the icon maps as they stand.
  void Declare(Fields& fields) override;

 private:
  std::vector<LangFontStyle> LanguageFontStyleSet;
};

}  // namespace skarn
