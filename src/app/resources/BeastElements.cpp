/*
 * Declares the lists that content fills, and turns them into maps keyed by id. InitializeElement
 * must run after the lists are filled and before the getters are used.
 */
#include "app/resources/BeastElements.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace skarn {

REGISTER_COMPONENT(BeastElements);

void BeastElements::BeastSet::Declare(Fields& fields) { FIELDS(ID, Prefab); }

void BeastElements::BeastIconSet::Declare(Fields& fields) { FIELDS(ID, Icon); }

void BeastElements::Declare(Fields& fields) { FIELDS(Beasts, BeastIconList, LobbyMaterial); }

void BeastElements::InitializeElement() {
  prefabs.Clear();
  icons.Clear();
  // Emptied along with the maps, so that a second call rebuilds the ids instead of doubling them.
  KeyIDList.clear();
  for (const BeastSet& beast : Beasts) {
    prefabs.Add(beast.ID, beast.Prefab);
    KeyIDList.push_back(beast.ID);
  }
  // The content may list beasts in whatever order, but users of KeyIDList rely on it ascending.
  std::ranges::sort(KeyIDList);
  for (const BeastIconSet& icon : BeastIconList) icons.Add(icon.ID, icon.Icon);
}

Node* BeastElements::GetPartSpriteObj(const Node& target, std::string_view partName) {
  return target.FindDescendant(partName);
}

}  // namespace skarn
