#pragma once

#include <vector>

#include "projectiles/ProjectileAttr.h"
#include "projectiles/skills/BeastSkillAttr.h"
#include "projectiles/skills/SkillTrySpotInfo.h"

namespace skarn {

// One battle beast's skill and whether it is running.
class BeastSkill {
 public:
  BeastSkill(BeastSkillAttr attr, std::vector<SkillTrySpotInfo> trySpotInfos)
      : Attribute(std::move(attr)), TrySpots(std::move(trySpotInfos)) {}

  void ForceRelease();  // cuts off the channelled shot, if there is one
  bool IsRunning(eSkillType type) const { return IsSkillOn && Attribute.SkillType == type; }

  BeastSkillAttr Attribute;
  ProjectileAttrPtr ProjectileAttr;  // the channelled shot
  bool IsSkillOn = false;            // the only guard against casting it again
  Action OnSkillFinish;
  std::vector<SkillTrySpotInfo> TrySpots;
};

// A beast's wait after an attack, in seconds, which the attack-speed skills shorten.
class AttackSpeedUpEntity {
 public:
  AttackSpeedUpEntity() = default;
  AttackSpeedUpEntity(float fWaitTime, const BeastSkillAttr& kSkillAttribute)
      : m_fWaitTime(fWaitTime), m_fWaitTimeRatio(kSkillAttribute.Constant), m_fOriginWaitTime(fWaitTime) {}

  float WaitTime() const { return m_fWaitTime; }
  void ApplyValue() { ApplyValue(*this); }
  void ApplyValue(const AttackSpeedUpEntity& kEntityData) {
    m_fWaitTime = m_fOriginWaitTime * (1 / kEntityData.m_fWaitTimeRatio);
  }
  void ResetValue() { m_fWaitTime = m_fOriginWaitTime; }

 private:
  float m_fWaitTime = 0;
  float m_fWaitTimeRatio = 1;
  float m_fOriginWaitTime = 0;
};

}  // namespace skarn
