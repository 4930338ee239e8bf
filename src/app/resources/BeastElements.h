/*
 * Keeps beast templates and icons twice: as public lists, in the form content writes them, and as
 * private maps by id, which the getters read. InitializeElement copies the first into the second,
 * so a later change to the lists has no effect on the getters until it runs again.
 */
#pragma once

#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/resource/TemplateRef.h"

namespace skarn {

// The beasts' templates and icons. Asking for an id that it lacks fails.
class BeastElements : public Component {
 public:
  struct BeastSet {
    int ID = 0;
    TemplateRef Prefab;

    void Declare(Fields& fields);
  };
  struct BeastIconSet {
    int ID = 0;
    Sprite Icon;

    void Declare(Fields& fields);
  };

  std::vector<BeastSet> Beasts;
  std::vector<BeastIconSet> BeastIconList;
  Look LobbyMaterial;
  // Holds the ids from Beasts, not those from BeastIconList, so an id found here does not prove
  // that an icon exists.
  std::vector<int> KeyIDList;  // ascending

  void InitializeElement();
  // Gives the shared template itself, not a copy, so a change made to it would show in later
  // clones. The lobby getter returns the same node.
  Node& GetBattlePrefab(int id) const { return *prefabs[id]; }
  Node& GetLobbyPrefab(int id) const { return *prefabs[id]; }
  Sprite GetLobbyBeastIconSprite(int id) const { return icons[id]; }
  static Node* GetPartSpriteObj(const Node& target, std::string_view partName);

  void Declare(Fields& fields) override;

 private:
  OrderedMap<int, TemplateRef> prefabs;
  OrderedMap<int, Sprite> icons;
};

}  // namespace skarn
