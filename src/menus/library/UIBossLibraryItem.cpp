/*
 * Builds a boss's library row and keeps it in step with the player's progress. Initialize clones
 * the boss's template under the row, lets UIBossLibraryModel prepare the copy, keeps the resulting
 * animator and wires the buttons. ReloadInfo then looks up the clear record for the row's stage
 * and shows either the model or the mask. It does nothing until Initialize has run.
 */
#include "menus/library/UIBossLibraryItem.h"

#include <algorithm>

#include "app/text/UIStringController.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "menus/library/UIBookBossReward.h"
#include "menus/library/UIBossLibraryModel.h"
#include "menus/library/UIBossLibraryStoryWindow.h"

namespace skarn {
namespace {

constexpr int kMotionlessBoss = 4101301;

struct Exhibit {
  int ID = 0, Stage = -1;
  float Size = -1, X = 0, Y = 5;
};

constexpr Exhibit kExhibits[]{
    {4101301, 200, 120, 10, 5},    {4102301, 400, 120, 5, 5},     {4103301, 600, 110, -15, 3},
    {4104301, 800, 110, 10, 5},    {4105301, 1000, 120, -20, 10}, {4106301, 1200, 140, -25, 5},
    {4107301, 1400, 130, -15, 10}, {4108301, 1600, 100, -55, 5},  {4109301, 1800, 100, -60, 5},
    {4100301, 2000, 70, -25, -3},
};

// An id that is not in the table gets the default Exhibit: stage -1, size -1 and position (0, 5).
Exhibit ExhibitOf(int id) {
  const auto* found = std::ranges::find(kExhibits, id, &Exhibit::ID);
  return found == std::end(kExhibits) ? Exhibit{} : *found;
}

// Swaps the last three digits for 999: 4101301 - 301 + 999 = 4101999.
constexpr int StoryTextOf(int id) { return id - id % 1000 + 999; }

}  // namespace

REGISTER_COMPONENT(UIBossLibraryItem);

void UIBossLibraryItem::Declare(Fields& fields) {
  FIELDS(BossParent, MotionButton, BossReward, Name, StageText, StoryPopupButton, UnknownMask);
}

int UIBossLibraryItem::GetBossStage(int id) { return ExhibitOf(id).Stage; }
float UIBossLibraryItem::GetBossSize(int id) { return ExhibitOf(id).Size; }
Vec2 UIBossLibraryItem::GetPosition(int id) { return {ExhibitOf(id).X, ExhibitOf(id).Y}; }

void UIBossLibraryItem::Initialize(int id) {
  BossParent->SetAnchoredPosition(GetPosition(id));
  model = &GameData::Instance().BossDic[id]->Clone(BossParent);
  model->SetLocalScale(GetBossSize(id));
  model->SetLocalPosition({});
  auto& display = model->Add<UIBossLibraryModel>();
  display.Initialize();
  BossAnim = display.Animator;

  Name->ChangeStringID(id);
  BossStage = GetBossStage(id);
  StageText->Text = std::to_string(BossStage);
  StoryPopupButton->OnClick.Add([id] { LobbyScene().BossLibraryWindow->ShowWindow(id, StoryTextOf(id)); });
  // This boss gets no click handler, and ReloadInfo skips its idle animation too, so the two tests
  // must stay in step.
  if (id != kMotionlessBoss) MotionButton->OnClick.Add([this] { playAttack(); });
  initialized = true;
}

void UIBossLibraryItem::playAttack() {
  BossAnim->SetLayerWeight(BossAnim->FindLayer("Library"), 1);
  BossAnim->Play("Lib_Attack");
}

// The last record with this stage decides, so a later false overrides an earlier true. With no
// matching record the boss counts as not cleared.
bool UIBossLibraryItem::IsClearedBoss() const {
  bool isCleared = false;
  for (const BossClear& record : UserProperty::BossClearInfos) {
    if (record.Stage == BossStage) isCleared = record.IsClear;
  }
  return isCleared;
}

void UIBossLibraryItem::ReloadInfo(int id) {
  if (!initialized) return;
  const bool isCleared = IsClearedBoss();
  model->SetActive(isCleared);
  UnknownMask->SetActive(!isCleared);
  // The animator was left disabled by the model's setup and is switched off again by OnDisable.
  // This is the one place in the class that enables it, so a row that comes back on screen needs
  // another ReloadInfo to move.
  BossAnim->SetEnabled(isCleared);
  if (isCleared && id != kMotionlessBoss) BossAnim->Play("Lib_Idle");
  BossReward->ReloadInfo(id, isCleared);
}

void UIBossLibraryItem::OnDisable() {
  // The row can be disabled before Initialize has run, when there is no animator yet.
  if (BossAnim) BossAnim->SetEnabled(false);
}

}  // namespace skarn
