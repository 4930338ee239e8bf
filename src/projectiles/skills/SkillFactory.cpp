// Which behaviour carries out each skill.

#include "actors/beasts/Beast.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "engine/core/Errors.h"
#include "projectiles/skills/BuffSkills.h"
#include "projectiles/skills/RushSkills.h"
#include "projectiles/skills/ShotSkills.h"

namespace skarn {
namespace {

using enum ePawnState;
using Aim = ShotPlan::Aim;
using Origin = ShotPlan::Origin;
using std::make_unique;

// These constants are plans for ShotSkill, not classes, despite sharing the prefix. An empty one
// takes the defaults: aim at the target wreck, start at the contact point, go on to Battle_Attack,
// with no range test and no camera call.
constexpr ShotPlan BeastSkillState_SonicBoom{};
constexpr ShotPlan BeastSkillState_StrongFist{};
constexpr ShotPlan BeastSkillState_FireMissile{};
constexpr ShotPlan BeastSkillState_BuckshotMissile{};
constexpr ShotPlan BeastSkillState_GatlingGun{};
constexpr ShotPlan BeastSkillState_ThunderRadiation{};
constexpr ShotPlan BeastSkillState_Slash{.CameraLead = 1};
// Start and aim are the same point here, since both take the wreck's position or else the contact
// point.
constexpr ShotPlan BeastSkillState_ThunderDrop{.From = Origin::Target};
constexpr ShotPlan BeastSkillState_PrickleRise{.From = Origin::Target};
constexpr ShotPlan BeastSkillState_TurtlePrickle{.From = Origin::Target};
// The shot starts 2.7 above the wreck and aims at the wreck itself. Without a wreck, start and aim
// are both the contact point, with no lift.
constexpr ShotPlan BeastSkillState_BoneRain{.From = Origin::AboveTarget};
constexpr ShotPlan BeastSkillState_BeamRain{.From = Origin::AboveTarget};
constexpr ShotPlan BeastSkillState_SwordFlapping{.From = Origin::AboveTarget, .CameraLead = 1};
// Keeps the contact point's x and z and takes only the height from the street.
constexpr ShotPlan BeastSkillState_Cyclone{.From = Origin::StreetBelowContact};
constexpr ShotPlan BeastSkillState_BatCyclone{.From = Origin::StreetBelowContact};
constexpr ShotPlan BeastSkillState_ThrowRock{.At = Aim::MoveDistAhead, .Next = Battle_Idle};
// Needs no target at all: a beast at 10 with a MoveDist of 15 starts the wave at 12 and aims it at
// 25.
constexpr ShotPlan BeastSkillState_PowerWave{
    .At = Aim::MoveDistAhead, .From = Origin::StreetAhead, .Next = Battle_Move};
// A copy of the whole plan, so a change to PowerWave's changes this one too.
constexpr ShotPlan BeastSkillState_EnergyWave = BeastSkillState_PowerWave;
constexpr ShotPlan BeastSkillState_LaserBeam{.At = Aim::AffectRangeAhead, .Next = Battle_Idle, .IsChannelled = true};
constexpr ShotPlan BeastSkillState_ElectricWave{
    .At = Aim::AffectRangeAhead, .Next = Battle_Idle, .IsChannelled = true, .NeededWreckRange = 25};

// Passes straight on to the attack without a cast, so no animation is started and no skill
// callbacks are set.
class BeastSkillState_NoSkill : public BeastSkillPattern {
 public:
  void EnterAction() override { owner->SetCurrentState(Battle_Attack); }
};

// Adds nothing to the base and serves where there is nothing to do after the skill, so that
// CreateAfterSkillFSMState always has an object to return.
class BeastAfterSkillState_None : public BeastAfterSkillPattern {};

std::unique_ptr<BeastSkillPattern> MakeBehaviour(eSkillType type, int beastID) {
  using enum eSkillType;
  // There is no default case, so a compiler can warn when a new skill type is left out. Each type
  // listed in eSkillType has a case that returns a behaviour.
  switch (type) {
    case NoSkill: return make_unique<BeastSkillState_NoSkill>();
    case RushAttack:
      // Any other beast lacks the after-skill behaviour and would stand for ever, so it only rushes.
      if (beastID == BattleBeastGenerator::MECHA_KAIJU_MUTANT_ID) return make_unique<BeastSkillState_RushAttack>();
      [[fallthrough]];
    case Rush: return make_unique<BeastSkillState_Rush>();

    case AttackGoldUp: return make_unique<BeastSkillState_AttackGoldUp>();
    case AttackGoldUpWhole: return make_unique<BeastSkillState_AttackGoldUpWhole>();
    case OffensePowerUp: return make_unique<BeastSkillState_OffensePowerUp>();
    case OffensePowerUpWhole: return make_unique<BeastSkillState_OffensePowerUpWhole>();
    // The behaviour does not tell the two apart; both end in the same call to the owner's
    // AttackSpeedUp.
    case AttackSpeedUp:
    case AttackSpeedUpWhole: return make_unique<BeastSkillState_AttackSpeedUp>();
    case HealSelf: return make_unique<BeastSkillState_HealSelf>();
    case HealSelf_OnAttack: return make_unique<BeastSkillState_HealSelfOnAttack>();
    case HealWhole: return make_unique<BeastSkillState_HealWhole>();

    case CarpetBoming: return make_unique<BeastSkillState_CarpetBoming>();
    case PrickleDrop: return make_unique<BeastSkillState_PrickleDrop>();
    // The mutant slash has its own class because it overrides the camera calls, while SlashNo
    // below needs only a plan. The other No and Mu pairs share one plan for both forms.
    case SlashMu: return make_unique<BeastSkillState_SlashMu>();
    case SonicBoom: return make_unique<ShotSkill>(BeastSkillState_SonicBoom);
    case ThunderDrop: return make_unique<ShotSkill>(BeastSkillState_ThunderDrop);
    case Cyclone: return make_unique<ShotSkill>(BeastSkillState_Cyclone);
    case ThrowBolt:
    case ThrowRock: return make_unique<ShotSkill>(BeastSkillState_ThrowRock);
    case ElectricWave: return make_unique<ShotSkill>(BeastSkillState_ElectricWave);
    case PowerWave: return make_unique<ShotSkill>(BeastSkillState_PowerWave);
    case LaserBeam: return make_unique<ShotSkill>(BeastSkillState_LaserBeam);
    case StrongFist: return make_unique<ShotSkill>(BeastSkillState_StrongFist);
    case FireMissile: return make_unique<ShotSkill>(BeastSkillState_FireMissile);
    case BoneRain: return make_unique<ShotSkill>(BeastSkillState_BoneRain);
    case PrickleRise: return make_unique<ShotSkill>(BeastSkillState_PrickleRise);
    case BatCyclone: return make_unique<ShotSkill>(BeastSkillState_BatCyclone);
    case TurtlePrickle: return make_unique<ShotSkill>(BeastSkillState_TurtlePrickle);
    case BuckshotMissileNo:
    case BuckshotMissileMu: return make_unique<ShotSkill>(BeastSkillState_BuckshotMissile);
    case BeamRainNo:
    case BeamRainMu: return make_unique<ShotSkill>(BeastSkillState_BeamRain);
    case GatlingGunNo:
    case GatlingGunMu: return make_unique<ShotSkill>(BeastSkillState_GatlingGun);
    case SlashNo: return make_unique<ShotSkill>(BeastSkillState_Slash);
    case ThunderRadiationNo:
    case ThunderRadiationMu: return make_unique<ShotSkill>(BeastSkillState_ThunderRadiation);
    case SwordFlappingNo:
    case SwordFlappingMu: return make_unique<ShotSkill>(BeastSkillState_SwordFlapping);
    case EnergyWave: return make_unique<ShotSkill>(BeastSkillState_EnergyWave);
  }
  // Only a value outside the enumerators gets this far. Stopping here keeps a missing behaviour
  // from reaching the CacheValues call in createSkillFSMState.
  Fail("a beast has a skill of no known type");
}

}  // namespace

std::unique_ptr<BeastSkillPattern> createSkillFSMState(Beast& beast) {
  // The beast's Skill and Stat must be in place by now. The type is read only here, so changing
  // the attribute later does not change a behaviour already made.
  auto behaviour = MakeBehaviour(beast.Skill->Attribute.SkillType, beast.Stat->ID());
  // The behaviour's owner, skill and attribute pointers start out null, and its actions use them
  // unchecked, so this has to come before the first EnterAction.
  behaviour->CacheValues(beast);
  return behaviour;
}

std::unique_ptr<BeastAfterSkillPattern> CreateAfterSkillFSMState(Beast& beast, eAfterSkillType type) {
  // Starts from the empty behaviour and replaces it for RushAttack alone, so any other type gets
  // one that does nothing of its own.
  std::unique_ptr<BeastAfterSkillPattern> behaviour = make_unique<BeastAfterSkillState_None>();
  if (type == eAfterSkillType::RushAttack) behaviour = make_unique<BeastAfterSkillState_RushAttack>();
  behaviour->CacheValues(beast);
  return behaviour;
}

}  // namespace skarn
