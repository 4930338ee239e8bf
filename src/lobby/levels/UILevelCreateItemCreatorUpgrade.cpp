/*
 * Sells the creator's upgrade and names the beast of the present level and that of the next. The
 * level leads through CreatorUpgradeDic to a grade, and the grade to a beast id. The button opens
 * only when the player knows a beast with a higher id than the present one, and a successful
 * purchase brings out the selector and its tutorial.
 */
#include "lobby/levels/UILevelCreateItemCreatorUpgrade.h"

#include "app/text/UIStringController.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/creator/UIBeastCreateSelector.h"
#include "lobby/creator/UIBeastCreatorSelectorTutorial.h"

namespace skarn {

REGISTER_COMPONENT(UILevelCreateItemCreatorUpgrade);

void UILevelCreateItemCreatorUpgrade::Declare(Fields& fields) {
  UILevelCreateItem::Declare(fields);
  FIELDS(MaxBeastName, DeactiveMask);
}

int UILevelCreateItemCreatorUpgrade::GetMaxBeastID(int level) {
  const GameData& db = GameData::Instance();
  // The table's BeastID is a number of grades to add, not an id. With a default beast of grade 1
  // and an entry of 2, the result is the beast of grade 3.
  return BeastIDOfGrade(GradeOfBeast(db.DefaultNewBeastID) + db.CreatorUpgradeDic[level].BeastID);
}

void UILevelCreateItemCreatorUpgrade::InitializeStrings() { ShowNextBeast(); }

void UILevelCreateItemCreatorUpgrade::ShowNextBeast() {
  const int next = FunctionLevel() + 1;
  // The last level has no next entry in the table, and the text then stays as it was.
  if (GameData::Instance().CreatorUpgradeDic.Contains(next)) Next->ChangeStringID(GetMaxBeastID(next));
}

void UILevelCreateItemCreatorUpgrade::InitializeButton() {
  LevelUp->OnClick.Add([this] {
    const bool isBought = UserProperty::RequestCreateLevelUp(ItemType);
    RunLevelUpFX();
    // A refused purchase must not switch the upgrade on or bring out the tutorial.
    if (!isBought) return;
    UserProperty::ActiveCreatorUpgrade = true;
    const SubScene_Lobby& scene = LobbyScene();
    scene.TutorialCreatorSelector->ShowTutorial();
    scene.BeastCreateSelector->SetShowSelector();
    scene.BeastCreateSelector->SetUpgradeIcon();
  });
}

void UILevelCreateItemCreatorUpgrade::ReloadInfo() {
  const GameData& db = GameData::Instance();
  const std::int64_t price = db.GetLobbyStatusLevelUpCost(ItemType);
  const int beastID = GetMaxBeastID(FunctionLevel());
  Level->Text = std::to_string(FunctionLevel());
  Cost->Text = Format("{0:#,###}", price);
  MaxBeastName->ChangeStringID(beastID);
  ShowNextBeast();

  // The comparison is strict: with a present beast of id 5, a highest known id of 5 keeps the row
  // locked and 6 opens it.
  const bool isUnlocked = beastID < UserProperty::BeastKnownMaxID;
  const bool isLast = db.IsLobbyStatusMaxLevel(ItemType);
  DeactiveMask->SetActive(!isUnlocked);
  // The lock goes before the last level, so the two masks are never on together.
  MaxLevelMask->SetActive(isUnlocked && isLast);
  if (isUnlocked && !isLast) {
    SetButtonStateCandy(price);
  } else {
    SetDisableLevelButton();
  }
}

}  // namespace skarn
