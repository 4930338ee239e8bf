#pragma once

#include <string>
#include <vector>

#include "actors/beasts/AttackHand.h"
#include "engine/core/OrderedMap.h"
#include "projectiles/skills/SkillType.h"

namespace skarn {

struct SkillSoundSet {
  std::string SkillActiveFileName;
  std::vector<std::string> SkillHitFileName;  // may be empty
};

// Which sounds each beast and each skill makes. An unknown beast id fails.
class BeastSound {
 public:
  enum class eFootStepType {
    FootStepA,
    FootStepB,
    FootStepC,
    FootStepD_KingCalamity,
    FootStepE_KingGrave,
    FootStepF_GodTaren,
    FootStepG_GodMagic,
    FlappingA,
    FlappingB,
    None
  };
  using Names = std::vector<std::string>;

  void Initialize();

  void PlayFootStepSFX(int beastID) const;
  void PlayAttackSFX(int beastID, eAttackHand attackHand) const;
  const Names& GetNormalAttackHitSFXName(int beastID) const { return attackHitFileNames[beastID]; }
  const SkillSoundSet* GetSkillSoundSet(eSkillType skillType) const { return skillSetFileNames.Find(skillType); }

 private:
  OrderedMap<int, eFootStepType> footSteps;
  OrderedMap<eFootStepType, Names> footStepFileNames;
  OrderedMap<int, Names> attackFileNames;
  OrderedMap<int, Names> attackHitFileNames;  // empty names where a hit makes no sound of its own
  OrderedMap<eSkillType, SkillSoundSet> skillSetFileNames;
};

}  // namespace skarn
