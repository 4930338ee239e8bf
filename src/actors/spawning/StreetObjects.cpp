/*
 * Sets props and troops on their lanes and shows the rubble they leave. The sorting orders in the
 * two functions depend on each other.
 */
#include "actors/spawning/StreetObjects.h"

#include "actors/RandomChoice.h"
#include "app/App.h"
#include "app/resources/FXElements.h"
#include "battle/GameHost.h"
#include "battle/roster/BattleLaneHandler.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Node.h"

namespace skarn {

void PlaceOnLane(Node& thing, Node& body, float x, int lane, float height) {
  constexpr float kScale = 10;
  thing.SetPosition({x, GameHost::BattleLaneHandler()[lane].y + height, 0});
  thing.SetLocalScale(kScale);
  // Lanes 0 to 4 get -1 to -5, which leaves -6 for rubble behind them all. A body without a
  // SortingGroup keeps its order.
  if (auto* group = body.Get<SortingGroup>()) group->Order = -1 - lane;
}

void ShowRubble(Node& debris) {
  constexpr int kBehindEveryLane = -6;
  auto& debrisRenderer = debris.Require<SpriteView>();
  debrisRenderer.Picture = PickOne(App::Instance().FXElements->ProbDebris);
  debrisRenderer.Order = kBehindEveryLane;
  debris.SetActive(true);
}

}  // namespace skarn
