/*
 * Builds one tab for each normal beast, with a row for either form, and reloads them all together.
 * A mutant found in BeastDic gets no tab of its own, because the tab of its normal form derives
 * the mutant's id and clones the row for it. ItemDic holds both rows of each tab, so a reload also
 * reaches the form that is hidden.
 */
#include "lobby/levels/UILevelBeast.h"

#include "app/pools/GameObjectCreator.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/levels/UILevelBeastItem.h"

namespace skarn {

REGISTER_COMPONENT(UILevelBeastTab);

void UILevelBeastTab::Initialize(int normalID) {
  NormalID = normalID;
  MutantID = MutantBeastID(normalID);
  NormalItemObj = &ItemNormal->Owner();
  // Cloned before either row is bound, so that each Bind starts from the plain row and adds its
  // own id and click handler.
  MutantItemObj = &NormalItemObj->Clone(&Owner());
  MutantItemObj->SetAsFirstSibling();
  MutantItemObj->SetName("MutantItem");
  ItemMutant = &MutantItemObj->Require<UILevelBeastItem>();
  ItemMutant->BasePanel->Picture = MutantBasePanelSprite;
  ItemNormal->Bind(NormalID);
  ItemMutant->Bind(MutantID);

  for (const bool mutant : {false, true}) {
    (mutant ? Mutant : Normal)->OnClick.Add([this, mutant] {
      PlayUISound("Lobby_MenuClick");
      ShowForm(mutant);
    });
  }
  ShowForm(false);
}

// Exactly one form is active after this, and its button has ShownFormColor.
void UILevelBeastTab::ShowForm(bool mutant) {
  NormalItemObj->SetActive(!mutant);
  MutantItemObj->SetActive(mutant);
  Normal->Face()->Color = mutant ? OtherFormColor : ShownFormColor;
  Mutant->Face()->Color = mutant ? ShownFormColor : OtherFormColor;
}

// The normal form's level decides for the whole tab: at level 0 the mutant's row is hidden with
// it.
void UILevelBeastTab::ReloadInfo() { Owner().SetActive(UserProperty::BeastLevel[NormalID].Value() > 0); }

void UILevelBeastTab::Declare(Fields& fields) {
  FIELDS(ItemNormal, Normal, Mutant, MutantBasePanelSprite, ShownFormColor, OtherFormColor);
}

void UILevelBeast::Initialize() {
  Node& sample = LobbyScene().LevelBeastTab->Owner();
  for (const auto& [id, row] : GameData::Instance().BeastDic) {
    if (IsMutantID(id)) continue;
    auto& tab = GameObjectCreator::MakeBro(sample).Require<UILevelBeastTab>();
    tab.Owner().SetName("BeastTab_" + std::to_string(id));
    tab.Initialize(id);
    TabList.emplace_back(&tab);
    // Both ids and the mutant's row are set by Initialize, so they can be listed only after it.
    ItemDic.Add(tab.NormalID, tab.ItemNormal);
    ItemDic.Add(tab.MutantID, tab.ItemMutant);
  }
  sample.SetActive(false);
}

// Each coin that lands reloads the rows while they show; the equipment is summed once for all of them.
void UILevelBeast::ReloadInfo() {
  for (const auto& tab : TabList) tab->ReloadInfo();
  const EquipBonuses equipment = GameData::Instance().GetEquipBonuses();
  for (const auto& [id, item] : ItemDic) item->ReloadInfo(equipment);
}

}  // namespace skarn
