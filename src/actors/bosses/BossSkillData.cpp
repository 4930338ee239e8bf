/*
 * Keeps a fixed table of boss skills and finds a boss's pair by its id. The caller gets a view
 * into the table, not a copy, and it stays valid for the whole run.
 */
#include "actors/bosses/BossSkillData.h"

#include "app/resources/FXElements.h"
#include "engine/core/Errors.h"

namespace skarn {

namespace {

using enum EBossSkillType;

struct SkillSet {
  int BossId;
  BossSkillData Skills[2];
};

// A row gives the type, the three times in the order before, interval and after, the sound, and a
// pointer to a member of `FXElements`, which needs an `FXElements` object to be read.
constexpr SkillSet m_dicBossSkillData[] = {
    {4108301,
     {{Attack_A, 1, 0.2f, 1, "Boss_1600_Attack_1", &FXElements::BossGreenLightHit1FX},
      {Attack_B, 1.5f, 0.25f, 2, "Boss_1600_Attack_2", &FXElements::BossGreenLightHit2FX}}},
    {4109301,
     {{Attack_A, 1, 0.24f, 0.6f, "Boss_1800_Attack_1", &FXElements::BossEvilKingHit1FX},
      {Attack_B, 1, 0.21f, 0.9f, "Boss_1800_Attack_2", &FXElements::BossEvilKingHit2FX}}},
    {4100301,
     {{Attack_A, 1.2f, 0.26f, 0.7f, "Boss_2000_Attack_1", &FXElements::BossLastHit1FX},
      {Attack_B, 1.5f, 0.45f, 2, "Boss_2000_Attack_2", &FXElements::BossLastHit2FX}}},
};

}  // namespace

const char* BossSkillData::AnimationName() const {
  // Indexed by the enum's value, so the names must keep the order of `EBossSkillType`.
  constexpr const char* kNames[] = {"Attack_A", "Attack_B", "Attack_C"};
  return kNames[static_cast<int>(SkillType)];
}

std::span<const BossSkillData> BossSkillDataManager::GetSkillDataSet(int bossId) {
  for (const SkillSet& set : m_dicBossSkillData) {
    if (set.BossId == bossId) return set.Skills;
  }
  Fail("boss " + std::to_string(bossId) + " has no skills");
}

}  // namespace skarn
