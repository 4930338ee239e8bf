#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/scene/Ref.h"
#include "projectiles/ProjectileType.h"
#include "projectiles/skills/SkillType.h"

namespace engine {
class Node;
}

namespace skarn {

// What one beast kind's skill is and how strong.
struct BeastSkillAttr {
  // Derives the fields after `Constant` from `SkillType`.
  void SetRemainAttr(int beastID);
  bool IsGetSkillChance() const;          // one roll against `ActChance`
  std::string SkillHitSoundName() const;  // drawn anew each time; empty when the skill has none

  eSkillType SkillType = eSkillType::NoSkill;
  float ActChance = 0;
  float Constant = 0;  // the skill's strength
  eSkillActTermsType ActTermsType = eSkillActTermsType::None;
  eProjectileType ProjectileType = eProjectileType::None;
  Ref<Node> SkillFXPrefab;
  std::string SkillActiveSoundName;
};

}  // namespace skarn
