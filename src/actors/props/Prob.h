#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace skarn {

class SpawnUnit;
struct SpawnArea;

// Street furniture that bursts once. The template sets PivotObj, the intact body, and holds a DebrisMarker.
class Prob : public Component {
 public:
  bool IsDestroyed = false;
  Ref<Node> PivotObj;
  Ref<Node> DebrisObj;

  void Initialize();
  void InitializeTransform(const SpawnUnit& spawnUnit, const SpawnArea& spawnArea);
  void Burst();
  void DestroyObject() { Owner().Destroy(); }
  Vec3 Position() const { return Owner().Position(); }

  void Declare(Fields& fields) override;
  std::vector<std::string> Gaps() const override;
};

}  // namespace skarn
