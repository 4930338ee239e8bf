/*
 * Breaks a block when a collider tagged Beast touches it, and restores it for a new map. Contact
 * asks the agent for dust and, after a delay, sends SetDestroySprite to the breaker's own node,
 * where the block changes its picture. SetNewMap sends SetNewTown down the agent's whole tree, and
 * both block and breaker answer it. They meet only through these message names, which must match
 * as text.
 */
#include "battle/map/MapBlockTown.h"

#include "app/effects/DeactiveFXPool.h"
#include "battle/GameHost.h"
#include "engine/core/Random.h"
#include "engine/input/Collider.h"
#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(MapBlockElements);
REGISTER_COMPONENT(MapBlockTown);
REGISTER_COMPONENT(MapAgent);
REGISTER_COMPONENT(MapBlockTownBreaker);

namespace {

constexpr float kCollapseDelay = 0.2f;  // until the dust hides the change
constexpr int kLastCommonBlock = 7;
constexpr float kRareBlockRedrawChance = 0.7f;

void SendDownwards(Node& node, std::string_view message) {
  node.Send(message);
  for (Node* child : node.Children()) SendDownwards(*child, message);
}

}  // namespace

void MapBlockElements::Declare(Fields& fields) { FIELDS(BlockDefaultColor, TownNList, TownDList, EmptyTown); }

void MapBlockTown::Declare(Fields& fields) {
  FIELDS(SelfRenderer, MapDB, TownType);
  fields.On("SetDestroySprite", [this] { SelfRenderer->Picture = destroySprite; });
  fields.On("SetNewTown", [this] { show(selfTypeID); });
}

void MapBlockTown::SetEmptyBlock() { SelfRenderer->Picture = MapDB->EmptyTown; }

void MapBlockTown::SetNormalBlock() { show(static_cast<int>(TownType)); }

void MapBlockTown::SetRandomBlock() {
  const int count = static_cast<int>(MapDB->TownNList.size());
  int typeID = Random::Range(0, count);
  // Types above 7 are usually drawn again, and the second draw stands even if it is rare too. With
  // ten pictures the first draw is rare 20% of the time, and the result 0.2 * 0.3 + 0.2 * 0.7 *
  // 0.2 = 8.8%.
  if (typeID > kLastCommonBlock && Random::Value() < kRareBlockRedrawChance) typeID = Random::Range(0, count);
  show(typeID);
}

void MapBlockTown::show(int typeID) {
  selfTypeID = typeID;
  // Both lists need an entry for the type, as at() throws on a missing one.
  normalSprite = MapDB->TownNList.at(typeID);
  destroySprite = MapDB->TownDList.at(typeID);
  SelfRenderer->Picture = normalSprite;
  SelfRenderer->Color = MapDB->BlockDefaultColor;
}

void MapAgent::OnBreakTown(Vec3 position) { GameHost::TownBreakFXPool().PopObj(position); }

void MapAgent::SetNewMap() { SendDownwards(Owner(), "SetNewTown"); }

void MapBlockTownBreaker::Declare(Fields& fields) {
  FIELDS(Agent);
  fields.On("SetNewTown", [this] {
    // A collapse still waiting would put the destroyed picture on the restored block.
    CancelCalls();
    isBroken = false;
  });
}

void MapBlockTownBreaker::OnCreate() {
  auto& collider = Owner().Require<Collider>();
  collider.ContactTag = "Beast";
  collider.OnContact.Add([this](Collider&) { breakOnce(); });
}

void MapBlockTownBreaker::breakOnce() {
  // The exchange returns the old flag, so later contacts do nothing until SetNewTown clears it.
  if (std::exchange(isBroken, true)) return;
  Agent->OnBreakTown(Owner().Position());
  CallLater(
      kCollapseDelay, [this] { Owner().Send("SetDestroySprite"); }, "RequestChangeSprite");
}

}  // namespace skarn
