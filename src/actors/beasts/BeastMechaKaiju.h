#pragma once

#include "actors/beasts/Beast.h"

namespace skarn {

class ProjectileRes;

// The last grade: its second attack is a breath that spreads the blow over several ticks.
class BeastMechaKaiju : public Beast {
 public:
  void Initialize() override;
  void OnAttackB(Vec3 contactPos) override;

 private:
  void OnDestroy() override;
  void InitializeBreathProjectile();
  void BreathHitToTarget(Vec2 contactPos);
  void ShootBreathProjectile(Vec2 contactPos);

  Ref<skarn::ProjectilePool> breathPool;
  Ref<ProjectilePlayer> m_kMechaKaijuBreathProjectile;  // kept for the beast's whole life
  ProjectileRes* m_kProjectileRes = nullptr;
  ProjectileAttrPtr m_kProjectileAttr;
};

}  // namespace skarn
