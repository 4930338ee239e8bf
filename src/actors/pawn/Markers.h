#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace skarn {

// Empty components by which code finds a part of a template.

// The body of a wreck, troop or boss: what sinks or vanishes.
class PivotMarker : public Component {
 public:
  std::vector<std::string> Gaps() const override;
};

class DebrisMarker : public Component {};     // the rubble; a troop's or a prop's node also has a SpriteView
class FireSpawnMarker : public Component {};  // a muzzle
class ShadowMarker : public Component {};     // a beast's shadow, which stays on the ground under a flyer
class FXCircleMarker : public Component {};   // the root of a buff's circle, removed at the stage change
class FXCircleByAttackSpeedUpMaker : public FXCircleMarker {};
class MapBlockWreckSpawnSpot : public Component {};
class ContactorMarker : public Component {};

// The first node on or below `root` that carries the marker, shown or not; null when there is none.
template <class Marker>
Node* FindMarked(const Node& root) {
  const Marker* marker = root.GetInChildren<Marker>(Search::All);
  return marker ? &marker->Owner() : nullptr;
}

}  // namespace skarn
