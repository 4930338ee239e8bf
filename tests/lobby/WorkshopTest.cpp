/*
 * Lets tests judge the lobby by what a save would hold, what the player sees at a point and what a
 * press there takes. The two picture checks walk the items in drawing order, so later entries lie
 * over earlier ones. The press check asks the widget picker and the router instead, so it may name
 * another beast than the one seen.
 */
#include "lobby/WorkshopTest.h"

#include <nlohmann/json.hpp>

#include "engine/input/Collider.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/WidgetPicker.h"

namespace skarn {

std::optional<bool> WorkshopTest::SavedLock(const BeastSpirit& beast) {
  const nlohmann::json record = nlohmann::json::parse(UserProperty::SaveRecordJson());
  for (const auto& saved : record["Beast_BeastLobby"]) {
    if (saved["Serial"] == beast.SelfData->Serial) return saved["IsLock"].get<bool>();
  }
  return std::nullopt;
}

const BeastSpirit* WorkshopTest::SeenAt(Vec2 world) {
  const BeastSpirit* seen = nullptr;
  DrawOrder order;
  for (const DrawOrder::Entry& entry : order.Collect(World::Root())) {
    const auto* beast = entry.Item->Owner().GetInParents<BeastSpirit>();
    if (!beast || entry.Item->UnderGroup || !entry.IsSeenBy(App::Instance().LobbyCamera)) continue;
    // Each hit replaces the one before, which leaves the beast drawn last.
    if (entry.Item->InksAt(world)) seen = beast;
  }
  return seen;
}

std::optional<float> WorkshopTest::CoverOver(const BeastSpirit& beast, Vec2 world) {
  std::optional<float> shown;  // of the beast's picture, what still shows
  DrawOrder order;
  for (const DrawOrder::Entry& entry : order.Collect(World::Root())) {
    if (!entry.IsSeenBy(App::Instance().LobbyCamera) || (entry.Clip && !entry.Clip->Contains(world))) continue;
    if (!entry.Item->InksAt(world, entry.World)) continue;
    if (entry.Item->Owner().GetInParents<BeastSpirit>() == &beast) {
      // A later picture of the same beast starts again at 1, as it lies over the earlier covers.
      // Two covers of alpha 0.5 after it leave 0.25, so the result is 0.75.
      if (!entry.Item->UnderGroup) shown = 1;
    } else if (shown && (dynamic_cast<const SpriteView*>(entry.Item) || dynamic_cast<const Image*>(entry.Item))) {
      *shown *= 1 - entry.Item->Color.a;
    }
  }
  if (!shown) return std::nullopt;
  return 1 - *shown;
}

const BeastSpirit* WorkshopTest::PressedAt(Vec2 screen) {
  const Collider* collider = PointerRouter::ColliderFor(screen, PickWidget(screen));
  return collider ? collider->Owner().Get<BeastSpirit>() : nullptr;
}

}  // namespace skarn
