#pragma once

#include <span>

#include "app/Prelude.h"
#include "engine/scene/Ref.h"

namespace skarn {

class FXDestroySelf;
class FXElements;

enum class EBossSkillType { Attack_A, Attack_B, Attack_C };

struct BossSkillData {
  EBossSkillType SkillType;
  float BeforeDelay, Interval, AfterDelay;  // seconds
  const char* SFX;
  Ref<FXDestroySelf> FXElements::*HitFXObject;

  const char* AnimationName() const;  // a trigger
};

struct BossSkillDataManager {
  // In the order of their types. Fails for a boss that has none.
  static std::span<const BossSkillData> GetSkillDataSet(int bossId);
};

}  // namespace skarn
