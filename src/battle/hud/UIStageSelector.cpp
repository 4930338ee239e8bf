/*
 * Runs the buttons that jump between stages and the popups around them. A click goes straight to
 * the stage changer unless a time attack is being recorded, in which case the player must first
 * confirm in a popup. `CheckMovableStage` decides which buttons show, and it runs when a battle is
 * prepared and again on every stage change.
 */
#include "battle/hud/UIStageSelector.h"

#include "app/App.h"
#include "app/ui/UIService.h"
#include "battle/GameHost.h"
#include "battle/SubScene_Battle.h"
#include "battle/hud/UITimeAttack.h"
#include "battle/stage/StageChanger.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"

namespace skarn {

REGISTER_COMPONENT(UIStageSelector);

namespace {

constexpr int kCloseText = 13, kHelpTitle = 91000000, kHelpText = 91000001;
constexpr int kMoveTitle = 91000010, kMoveText = 91000011, kMoveButtonText = 91000012;
constexpr int kPopupWidth = 165, kHelpHeight = 135, kMoveHeight = 150;

void OnlyClose() {}

// Fills in what both popups share: no left button, and a back action that does nothing further.
// The right button is left for each caller to set.
UIWindowInfo RunPopup(int titleID, std::string content, int height) {
  UIWindowInfo info;
  info.WidthSize = kPopupWidth;
  info.HeightSize = height;
  info.Title = Localize::Word(titleID);
  info.Content = std::move(content);
  info.LBActive = false;
  info.BackAction = OnlyClose;
  return info;
}

}  // namespace

void UIStageSelectorPopup::ShowPopupRecordHelp(std::int64_t minStage, std::int64_t maxStage) {
  UIWindowInfo info = RunPopup(kHelpTitle, Format(Localize::Word(kHelpText), minStage, maxStage), kHelpHeight);
  info.RBttnText = Localize::Word(kCloseText);
  info.RBttnAction = OnlyClose;
  App::Instance().UI->ShowPopupWindow(std::move(info));
}

// Only the right button carries `move`; the middle button and the back action leave the stage and
// the running time attack as they are.
void UIStageSelectorPopup::ShowPopupStageMove(Action move, std::int64_t minStage, std::int64_t maxStage) {
  UIWindowInfo info = RunPopup(kMoveTitle, Format(Localize::Word(kMoveText), minStage, maxStage), kMoveHeight);
  info.MBActive = true;
  info.MBttnText = Localize::Word(kCloseText);
  info.MBttnAction = OnlyClose;
  info.RBttnText = Localize::Word(kMoveButtonText);
  info.RBttnAction = std::move(move);
  App::Instance().UI->ShowPopupWindow(std::move(info));
}

void UIStageSelector::Declare(Fields& fields) { FIELDS(m_kForwardButton, m_kBackwardButton); }

// Each call adds another pair of click listeners, so it belongs in the one-time setup and not in
// the work done for each stage.
void UIStageSelector::Initialize() {
  m_kForwardButton->OnClick.Add([] { TryMoveStage(eBattleStageState::JumpForward); });
  m_kBackwardButton->OnClick.Add([] { TryMoveStage(eBattleStageState::JumpBackward); });
}

// Two conditions apply: the whole selector waits for the record to reach `ACTIVE_CLEAR_STAGE`, and
// the forward button also needs the ending buff.
void UIStageSelector::CheckMovableStage() {
  Owner().SetActive(UserProperty::MaxClearStage.Value() >= ACTIVE_CLEAR_STAGE);
  // Switches the button's parent node, so everything else under that parent appears and disappears
  // with it.
  m_kForwardButton->Owner().Parent()->SetActive(UserProperty::HasEndingBuff());
}

// A jump asked while a stage change is under way would be dropped, yet still cancel a running time attack; so the
// buttons do nothing until the curtain has opened again.
void UIStageSelector::TryMoveStage(eBattleStageState state) {
  if (GameHost::IsStageChanging()) return;
  // The test is repeated because the popup may stay open for a while, and a stage change can begin
  // before the player confirms. `state` is captured by value since the action outlives this call.
  const auto move = [state] {
    if (!GameHost::IsStageChanging()) GameHost::StageChanger().CheckStageChange(state);
  };
  const UITimeAttack& clock = *GameHost::Battle().TimeAttack;
  if (!clock.IsRecording()) return move();
  UIStageSelectorPopup::ShowPopupStageMove(move, clock.ActiveMinStage(), clock.ActiveMaxStage());
}

}  // namespace skarn
