#pragma once

#include <string>
#include <vector>

#include "app/Prelude.h"
#include "engine/scene/Ref.h"

namespace engine {
class Node;
}

namespace skarn {

class ProjectilePlayer;

// What all shots of one type share.
class ProjectileRes {
 public:
  // How a skill looks in the hands of one beast.
  struct Variant {
    int BeastID = 0;
    Ref<ProjectilePlayer> ProjectilePrefab;
    Ref<Node> EndPerformFXPrefab;
  };

  virtual ~ProjectileRes() = default;

  Ref<ProjectilePlayer> ProjectilePrefab;
  Ref<Node> ActiveFXPrefab;
  Ref<Node> EndPerformFXPrefab;  // played where it hits; may be empty
  std::vector<std::string> SoundFileNames;
  std::vector<Variant> Variants;

  std::string RandomSoundFileName() const;            // empty for silence
  void ChangeProjectilePrefabByBeastId(int beastID);  // holds for every later shot; other ids change nothing
};

// A normal attack, which takes on the look and the hit sounds of the beast whose pool was made last.
class ProjectileRes_Beast : public ProjectileRes {
 public:
  void SetProjectilePrefabByBeastID(int beastID);
  void SetSoundFileNameByBeastID(int beastID);
};

}  // namespace skarn
