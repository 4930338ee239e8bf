#pragma once

#include <functional>

#include "app/pools/PositionObjectPool.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleEffect;
}

namespace skarn {

class BeastSpirit;

// The cage in which a summoned beast falls to the floor.
class ItemBeastCage : public Component {
 public:
  static inline bool IsCheatMode = false;  // delivers at once

  Ref<Node> CageObj;
  Ref<ParticleEffect> LandingFX;
  std::function<void(ItemBeastCage&)> OnFinish;

  // The beast waits hidden and held locked (BeastData::HoldLocked); it is shown and released when the cage lands.
  void DropCage(BeastSpirit& beast, Vec2 landingPos);

  void Declare(Fields& fields) override;

 protected:
  void OnDisable() override;

 private:
  Routine Fall();
  void Release(Vec2 position);

  Ref<BeastSpirit> Beast;
  float LandingY = 0;
};

// Its cages come back by themselves.
class BeastCagePool : public PositionObjectPool<ItemBeastCage> {
 public:
  ItemBeastCage& PopObj(Vec2 spawnPos) override;
};

}  // namespace skarn
