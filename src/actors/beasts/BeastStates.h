#pragma once

#include "actors/beasts/Beast.h"
#include "projectiles/skills/BeastAfterSkillPattern.h"
#include "projectiles/skills/BeastSkillPattern.h"

namespace skarn {

// A fighting beast loops Move -> Skill -> Attack -> AfterAttack, then Skill again or, with its target gone, Idle and
// Move. All times are game seconds.

// Waits for the stage to start, and a random moment more.
class BeastStateBattle_Spawn : public StateOf<Beast> {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void Doing() override;

 private:
  float elapsedTime = 0;
};

// The pause before walking on, in which a skill cast at a wreck runs out.
class BeastStateBattle_Idle : public StateOf<Beast> {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void Doing() override;

 private:
  static constexpr float idiotTime = 0.4f;

  float elapedTime = 0;
  int delayCount = 0;
};

class BeastStateBattle_Move : public StateOf<Beast> {
 public:
  using StateOf::StateOf;
  void Enter() override { owner.SetEnterMoveState(); }
  void Doing() override;
  void Exit() override { owner.SetDisableAutoFaceMotion(); }

 private:
  enum class AttempMoveResult { Move, SkillSpotArrived, AttackSpotArrived };

  AttempMoveResult attempNextDoing();
};

// Chooses between the skill, a normal attack and walking on. Once the skill fires, its behaviour picks the next state.
class BeastStateBattle_Skill : public StateOf<Beast> {
 public:
  explicit BeastStateBattle_Skill(Beast& beast) : StateOf(beast), skillPattern(createSkillFSMState(beast)) {}
  void Enter() override;
  void Doing() override { skillPattern->DoingAction(); }
  void Exit() override { skillPattern->ExitAction(); }

 private:
  bool rollSkill() const;
  void startSkill();

  std::unique_ptr<BeastSkillPattern> skillPattern;
};

class BeastStateBattle_AfterSkill : public StateOf<Beast> {
 public:
  BeastStateBattle_AfterSkill(Beast& beast, eAfterSkillType type)
      : StateOf(beast), m_kBeastAfterSkillPattern(CreateAfterSkillFSMState(beast, type)) {}
  void Enter() override { m_kBeastAfterSkillPattern->EnterAction(); }
  void Doing() override { m_kBeastAfterSkillPattern->DoingAction(); }
  void Exit() override { m_kBeastAfterSkillPattern->ExitAction(); }

 private:
  std::unique_ptr<BeastAfterSkillPattern> m_kBeastAfterSkillPattern;
};

// Starts the attack's animation, whose hit event leads on.
class BeastStateBattle_Attack : public StateOf<Beast> {
 public:
  using StateOf::StateOf;
  void Enter() override;
};

class BeastStateBattle_AfterAttack : public StateOf<Beast> {
 public:
  using StateOf::StateOf;
  void Enter() override;
  void Doing() override;
  void Exit() override;

 private:
  bool isTargetAlive() const;
  void SetNextStateByAttackFinish();

  float elapsedTime = 0;
};

// Stands still until the stage changes.
class BeastStateBattle_ForceIdle : public StateOf<Beast> {
 public:
  using StateOf::StateOf;
  void Enter() override;
};

// Runs out of the view to the left, and waits at the escape spot.
class BeastStateBattle_Escape : public StateOf<Beast> {
 public:
  explicit BeastStateBattle_Escape(Beast& beast);
  void Enter() override;
  void Doing() override;
  void Exit() override { owner.SetDisableAutoFaceMotion(); }

 private:
  static constexpr float CAM_HALF_WIDTH_SIZE_BY_WHOLE_SCREEN_RATIO = 30;
  static constexpr float ESCAPE_OFFSET_X = 3;

  void finishEscape();

  Ref<Node> battleCamTrans;
  Vec3 defaultSpawnSpot;
  bool isEscapeComplete = false;
};

}  // namespace skarn
