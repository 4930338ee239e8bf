/*
 * Supplies the summoning action for the timed switch in UIAutoFunc. Each period it either summons
 * a beast at a random free place or tells the player why it could not.
 */
#include "lobby/automation/UIAutoCreator.h"

#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/scene/Fields.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/creator/UIBeastCreator.h"

namespace skarn {

namespace {
constexpr int kSummonedText = 51300040, kNoStackText = 51300041, kNoRoomText = 51300042;
constexpr float kFenceMargin = 3;
}  // namespace

REGISTER_COMPONENT(UIAutoCreator);

void UIAutoCreator::SummonAnywhere(bool showWarning) {
  const Vec2 place = LobbyScene().GetRandomPosInsideFence(kFenceMargin);
  LobbyScene().BeastCreator->SummonBeast(place.x, place.y, showWarning, /*forceSummon=*/false);
}

// Returned by reference, because the base class flips the saved flag through it.
bool& UIAutoCreator::IsSwitchedOn() const { return UserProperty::ActiveAutoCreate; }

void UIAutoCreator::Act() {
  // An empty stack is reported ahead of a full lobby when both apply.
  if (UserProperty::CreatorStack.Value() <= 0) return ShowStateText(kNoStackText);
  if (!GameData::Instance().HasEmptyRoomLobby()) return ShowStateText(kNoRoomText);
  SummonAnywhere(/*showWarning=*/true);
  ShowStateText(kSummonedText);
}

}  // namespace skarn
