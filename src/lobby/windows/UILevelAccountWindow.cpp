/*
 * Fills the level-up window, lists what the reached level opens, and pays out that level's unlocks
 * when the window closes. ShowWindow stores the level first, because both the list and the bonuses
 * read it from currentUILv. The list takes two steps: AddNewFunc queues entries, and CombineText
 * turns the queue into label texts and empties it.
 */
#include "lobby/windows/UILevelAccountWindow.h"

#include "app/text/Localize.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/hud/UISupportFires.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/beasts/BeastSpirit.h"
#include "lobby/equipment/UIEquipCooker.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/machines/UIBeastTrash.h"

namespace skarn {
namespace {

constexpr int kGearTabText = 40000102, kRewardsTabText = 40000104, kShopTabText = 40000105;
constexpr int kCreatorPageText = 50300000, kBattlePageText = 50400000, kInventionPageText = 50500000;
constexpr int kDropFireText = 50410060, kHealerText = 50410070, kAttackerText = 50410080, kTrashText = 93000000;
constexpr int kTabLineText = 80000003, kFuncLineText = 80000004;
constexpr int kBonusLootSituation = 5;

struct SupportFire {
  eBattleItem Item;
  eSupportFire Type;
};
// ExecuteLevelUpBonus walks these pairs: the item gives the opening level and the stored level,
// the type says which battle button to switch on.
constexpr SupportFire kSupportFires[] = {{eBattleItem::GoldSupportPowerA, eSupportFire::DropFire},
                                         {eBattleItem::GoldSupportPowerB, eSupportFire::Healer},
                                         {eBattleItem::GoldSupportPowerC, eSupportFire::Attacker}};

int OpeningLevel(eBattleItem item) { return GameData::Instance().BattleFuncActiveDic[item]; }

// An item for the first slotted beast's role; -1, which stands for any item, when no beast is slotted.
int FirstGearID() {
  for (const auto& [id, slot] : LobbyScene().LaneSlots) {
    if (slot->IsAssigned()) return UIEquipCooker::GetEquipItemByRole(slot->AssignedSpirit->SelfData->Role());
  }
  return -1;
}

}  // namespace

REGISTER_COMPONENT(UILevelAccountWindowSub);
REGISTER_COMPONENT(UILevelAccountWindow);

void UILevelAccountWindowSub::AddNewFunc(int tabID, int funcID) { Infos.push_back({tabID, funcID}); }

void UILevelAccountWindowSub::CombineText() {
  // Taking the queue out leaves Infos empty, so the next level starts its own list and does not
  // repeat these lines.
  const std::vector<ActiveInfo> infos = std::exchange(Infos, {});
  Owner().SetActive(!infos.empty());
  // The labels set the limit, not the entries: with 4 labels and 2 entries, labels 2 and 3 are
  // switched off, and an entry beyond the last label is not shown.
  for (std::size_t i = 0; i < InfoText.size(); ++i) {
    Label& line = *InfoText[i];
    line.Owner().SetActive(i < infos.size());
    if (i >= infos.size()) continue;
    line.Text = Format(Localize::Word(kTabLineText), Localize::Word(infos[i].TabID));
    // An entry without a function keeps the tab's sentence alone; the others get the function's
    // sentence after ">>".
    if (infos[i].FuncID == kNoFunc) continue;
    line.Text = Format("{0} >> {1}", line.Text, Format(Localize::Word(kFuncLineText), Localize::Word(infos[i].FuncID)));
  }
}

void UILevelAccountWindowSub::Declare(Fields& fields) { FIELDS(InfoText); }

void UILevelAccountWindow::ShowWindow(int lv, int candy, int meat, Action afterFadeIn) {
  currentUILv = lv;
  Level->Text = std::to_string(lv);
  CandyObj->SetActive(candy > 0);
  Candy->Text = Format("{0:#,##0}", candy);
  MeatObj->SetActive(meat > 0);
  Meat->Text = Format("{0:#,##0}", meat);
  ListNewFunctions();
  Open("Lobby_AccountLevelUp");
  FadeIn(std::move(afterFadeIn));
}

void UILevelAccountWindow::ListNewFunctions() {
  // The levels are compared for equality, so a row is listed just at the level that opens it.
  // Level 3, for example, queues at least the battle page and then the shop tab, in the order of
  // this table.
  const std::pair<int, int> textByLevel[] = {{GameData::RewardTabUnlockLevel, kRewardsTabText},
                                             {2, kCreatorPageText},
                                             {3, kBattlePageText},
                                             {3, kShopTabText},
                                             {OpeningLevel(eBattleItem::GoldSupportPowerA), kDropFireText},
                                             {GameData::EquipFindAllowAccountLevel, kGearTabText},
                                             {35, kInventionPageText},
                                             {OpeningLevel(eBattleItem::GoldSupportPowerB), kHealerText},
                                             {OpeningLevel(eBattleItem::GoldSupportPowerC), kAttackerText},
                                             {GameData::BeastDeleteUnlockLevel, kTrashText}};
  for (const auto& [level, text] : textByLevel) {
    if (level == currentUILv) SubWindow->AddNewFunc(text, UILevelAccountWindowSub::kNoFunc);
  }
  // Single functions follow the table's rows. They carry their page's text as the tab, so they
  // read as "page >> function".
  for (const auto& [function, level] : GameData::Instance().CreateFuncActiveDic) {
    if (level == currentUILv) SubWindow->AddNewFunc(kCreatorPageText, GameData::GetStringIDLobbyFuncItemName(function));
  }
  for (const auto& [item, level] : GameData::Instance().BattleFuncActiveDic) {
    if (level == currentUILv) SubWindow->AddNewFunc(kBattlePageText, GameData::GetStringIDBattleFuncItemName(item));
  }
  SubWindow->CombineText();
}

void UILevelAccountWindow::OnClosed() {
  // The bonuses must come first: the last call can show the next queued level, and ShowWindow then
  // overwrites the currentUILv that they depend on.
  ExecuteLevelUpBonus();
  onCloseWindowMIC.Say();
  Ruler().ShowAccountLevelUpWindow();
}

void UILevelAccountWindow::ExecuteLevelUpBonus() {
  // Equality ties the gear to one level. The checks below use >= instead, so they also make up for
  // an opening level that was passed earlier.
  if (currentUILv == GameData::EquipFindAllowAccountLevel) Ruler().LootEquipItem(kBonusLootSituation, FirstGearID());
  for (const SupportFire& fire : kSupportFires) {
    IntEnc& level = UserProperty::BattleFuncLevel[fire.Item];
    // A stored level other than 0 means the support fire is already owned. Without this test each
    // later level-up would set an upgraded one back to 1.
    if (currentUILv < OpeningLevel(fire.Item) || level.Value() != 0) continue;
    level.SetValue(1);
    GameHost::Battle().UISupportFires->SetActiveButtons(fire.Type, true, true);
  }
  if (currentUILv >= GameData::BeastDeleteUnlockLevel) LobbyScene().BeastTrash->Owner().SetActive(true);
}

void UILevelAccountWindow::Declare(Fields& fields) {
  UIRewardWindow::Declare(fields);
  FIELDS(Level, Candy, Meat, CandyObj, MeatObj, SubWindow);
}

}  // namespace skarn
