#pragma once

#include <memory>

#include "app/Prelude.h"
#include "data/records/RewardChance.h"
#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Node;
}

namespace skarn {

class ProjectilePlayer;

// The attributes of one shot. `GameData::GetProjectileAttr` fills in those of its type, the shooter the rest.
struct ProjectileAttr {
  // Ends the act. Only the first call does anything.
  void FinishAct() { std::exchange(OnActFinish, {})(); }

  Ref<Node> Owner;
  Ref<ProjectilePlayer> Player;
  Signal<> OnActFinish;
  std::function<void(ProjectilePlayer&)> OnProjectilePlayerDeath;
  Vec3 TargetPosition{};
  Vec2 FireDir{};            // not normalised
  float LimitMagnitude = 0;  // how near the target counts as reached
  float Force = 0;           // units a second
  float Spread = 0;          // of a parabolic launch's force
  float AffectAmount = 0;    // damage or healing of one hit
  float AffectRange = 0;     // the width that a hit covers
  float AffectPeriod = 0;    // seconds between hits
  int AffectCount = 0;
  float AffectDelay = 0;  // seconds before the first hit
  float CriRatio = 0;     // 0 when the hit is not critical
  float MoveDist = 0;     // how far it goes with no target
  skarn::RewardChance RewardChance;
};

using ProjectileAttrPtr = std::shared_ptr<ProjectileAttr>;

}  // namespace skarn
