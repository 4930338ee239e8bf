/*
 * Holds what reward rows share: the state of the collect button and the marks that tell the player
 * a reward is waiting. UIRewardItem recolours its button, while UIOneTimeReward shows or hides its
 * whole node. LightNotice and ClearNotice keep the main menu's mark in line with those of the
 * three tabs. UIRewardFollower is separate and just copies a position.
 */
#include "menus/quests/UIRewardItem.h"

#include "app/scenes/Scene_World.h"
#include "app/text/UIStringController.h"
#include "battle/GameHost.h"
#include "data/UserProperty.h"
#include "data/balance/Tuning.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"

namespace skarn {

void UIRewardItem::Declare(Fields& fields) { FIELDS(Name, GetButton, Reward); }

void UIRewardItem::SetEnableButton() {
  GetButton->Interactable = true;
  GetButton->Face()->Color = GameHost::Bind()->BaseEnableColorCandy;
}

void UIRewardItem::SetDisableButton() {
  GetButton->Interactable = false;
  GetButton->Face()->Color = GameHost::Bind()->BaseDisableColor;
}

// Below the unlock level the call is dropped and not remembered, so the row has to be reloaded
// after the level is reached.
void UIRewardItem::LightNotice(Node& notice) {
  if (UserProperty::AccountLevel.Value() < Tuning::RewardTabUnlockLevel) return;
  notice.SetActive(true);
  LobbyScene().RewardNoticeMain->SetActive(true);
}

// Turns the tab's mark off first, then works out the main mark from all three. It therefore stays
// lit if, say, the book's mark is still on when the quests' goes out.
void UIRewardItem::ClearNotice(Node& notice) {
  const SubScene_Lobby& lobby = LobbyScene();
  notice.SetActive(false);
  lobby.RewardNoticeMain->SetActive(lobby.RewardNoticeQuest->ActiveSelf() || lobby.RewardNoticeBook->ActiveSelf() ||
                                    lobby.RewardNoticeBoss->ActiveSelf());
}

void UIOneTimeReward::Declare(Fields& fields) {
  UIRewardItem::Declare(fields);
  FIELDS(EmphasisFX);
}

// Meant to be called once per reward, since every call adds a further click handler. An amount of
// 12500 is shown as "12,500".
void UIOneTimeReward::Offer(int candy, Action collect) {
  Reward->Text = Format("{0:#,###}", candy);
  GetButton->OnClick.Add(std::move(collect));
}

// Does not call the base version, so the button keeps its own colour and is not painted in the
// candy one.
void UIOneTimeReward::SetEnableButton() {
  GetButton->Interactable = true;
  Owner().SetActive(true);
  EmphasisFX->SetActive(true);
}

void UIOneTimeReward::SetDisableButton() {
  GetButton->Interactable = false;
  Owner().SetActive(false);
}

void UIRewardFollower::Declare(Fields& fields) { FIELDS(Redirect, Self); }

// Done late in the frame, so that it copies the position after the frame's ordinary updates.
void UIRewardFollower::OnLateFrame() { Redirect->SetAnchoredPosition(Self->AnchoredPosition()); }

}  // namespace skarn
