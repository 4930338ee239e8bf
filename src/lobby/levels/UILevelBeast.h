#pragma once

#include <vector>

#include "app/Prelude.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace skarn {

class UILevelBeastItem;

// One kind's place in the list: a row for the normal form and one for the mutant, shown in turn.
class UILevelBeastTab : public Component {
 public:
  int NormalID = 0, MutantID = 0;
  Ref<UILevelBeastItem> ItemNormal, ItemMutant;
  Ref<Button> Normal, Mutant;
  Sprite MutantBasePanelSprite;
  Rgba ShownFormColor, OtherFormColor;  // of the two buttons

  void Initialize(int normalID);
  void ReloadInfo();

  void Declare(Fields& fields) override;

 private:
  void ShowForm(bool mutant);

  Ref<Node> NormalItemObj, MutantItemObj;
};

// The page on which gold raises the level of each kind of beast.
class UILevelBeast {
 public:
  OrderedMap<int, Ref<UILevelBeastItem>> ItemDic;  // by beast id, both forms
  std::vector<Ref<UILevelBeastTab>> TabList;

  void Initialize();
  void ReloadInfo();
};

}  // namespace skarn
