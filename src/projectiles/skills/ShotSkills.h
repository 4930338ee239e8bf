#pragma once

#include "projectiles/skills/BeastSkillPattern.h"

namespace skarn {

// What tells one projectile skill from another. Whatever refers to the target wreck falls back on the contact point
// when the wreck is gone by the time the skill is let go.
struct ShotPlan {
  enum class Aim { Target, MoveDistAhead, AffectRangeAhead };
  enum class Origin { Contact, StreetBelowContact, StreetAhead, Target, AboveTarget };

  Aim At = Aim::Target;
  Origin From = Origin::Contact;
  ePawnState Next = ePawnState::Battle_Attack;
  bool IsChannelled = false;   // the shot is cut off when the beast escapes
  float NeededWreckRange = 0;  // if set, the skill is refused unless a wreck stands this near
  float CameraLead = 0;        // if set, the camera is called to this far ahead of the beast
};

// A skill that shoots. It is off again as soon as one of its shots has finished its act.
class ShotSkill : public BeastSkillPattern {
 public:
  explicit ShotSkill(const ShotPlan& plan) : plan(plan) {}

  void EnterAction() override;

 protected:
  void shoot(Vec3 contactPos) override;
  virtual void callCamera(Vec3 focus);

  ProjectileAttrPtr getProjectileAttr(Vec3 contactPos) const;
  void shootProjectile(const ProjectileAttrPtr& attr, Vec3 spawnPos, float startDelay) const;

 private:
  Vec3 aimPoint(const ProjectileAttr& attr, Vec3 contactPos) const;
  Vec3 spawnPoint(Vec3 contactPos) const;

  ShotPlan plan;
};

// A row of shots on the ground ahead, each a step farther and a moment later than the last.
class VolleySkill : public ShotSkill {
 protected:
  VolleySkill(const ShotPlan& plan, Vec3 offset) : ShotSkill(plan), offset(offset) {}

  int shootVolley(Vec3 contactPos) const;  // gives the number of shots

 private:
  Vec3 offset;
};

class BeastSkillState_CarpetBoming : public VolleySkill {
 public:
  BeastSkillState_CarpetBoming() : VolleySkill({}, {}) {}

 private:
  void shoot(Vec3 contactPos) override;
};

class BeastSkillState_PrickleDrop : public VolleySkill {
 public:
  BeastSkillState_PrickleDrop() : VolleySkill({.At = ShotPlan::Aim::AffectRangeAhead}, {2, -2, 0}) {}

 private:
  void shoot(Vec3 contactPos) override;
};

// The mutant's slash fills the street, so the camera backs away for it.
class BeastSkillState_SlashMu : public ShotSkill {
 public:
  BeastSkillState_SlashMu();

 private:
  void callCamera(Vec3 focus) override;
  void setOnFinishSkillAnimation(ePawnState state) override;
};

}  // namespace skarn
