/*
 * Maps beasts, footstep types and skills to sound file names and plays the footstep and attack
 * sounds. The constant tables hold the data by grade, and Initialize spreads them into the lookup
 * maps, writing each grade's row under both the normal and the mutant id. A footstep takes two
 * lookups, from beast to step type and from type to names, while an attack goes from beast
 * straight to its names. Initialize must run before a play method, since the maps are filled
 * nowhere else here.
 */
#include "actors/beasts/BeastSound.h"

#include "actors/RandomChoice.h"
#include "app/sound/EffectPlayer.h"
#include "battle/GameHost.h"
#include "data/GameData.h"

namespace skarn {

namespace {

using Names = BeastSound::Names;
using enum BeastSound::eFootStepType;

// Three takes, numbered between `stem` and `suffix`.
Names Takes(const std::string& stem, const std::string& suffix = {}) {
  // Takes("Battle_Beast_FootStep_D", "_KingCalamity") gives Battle_Beast_FootStep_D1_KingCalamity,
  // then the same with 2 and 3. Without a suffix the number ends the name, as in
  // Battle_Beast_Attack1.
  return {stem + "1" + suffix, stem + "2" + suffix, stem + "3" + suffix};
}

// One row per grade. The name lists are held by reference, so many rows share one list, and a row
// must refer to a list that lives as long as the table, such as the constants below.
struct GradeSounds {
  int Grade;
  const Names &Attack, &Hit;
  BeastSound::eFootStepType FootStep;
};

// The lists that follow serve as pools to pick from, unless PlayAttackSFX finds that the beast has
// a sound per hand. Then the position in the list decides.
const Names kMelee = Takes("Battle_Beast_Attack");
const Names kLongA = Takes("Battle_Beast_LongAttack_A");
const Names kLongB = Takes("Battle_Beast_LongAttack_B");
const Names kLongC = Takes("Battle_Beast_LongAttack_C");
const Names kLongD = Takes("Battle_Beast_LongAttack_D");
// Where the beast has a sound per hand, the order here is the order of the eAttackHand values.
// Swapping two names would then swap the sounds of two attacks, and a hand whose value is 2 or
// more would make at() throw.
const Names kDrillAndPunches = {"Battle_Beast_Attack_GodTaren_1_Drill", "Battle_Beast_Attack_GodTaren_2_ThreePunch"};
const Names kDrillAndPunch = {"Battle_Beast_Attack_GodMagic_1_Drill", "Battle_Beast_Attack_GodMagic_2_Punch"};
const Names kPlanet = {"Battle_Beast_Fly_Attack_Planet"};
const Names kMecha = {"Battle_Beast_Attack1", "Battle_Beast_Skill_B"};
const Names kNoHit = {""};
const Names kHitA = Takes("Battle_Beast_LongAttack_Hit_A");
const Names kHitB = Takes("Battle_Beast_LongAttack_Hit_B");
const Names kHitC = Takes("Battle_Beast_LongAttack_Hit_C");
const Names kPlanetHit = {"Battle_Beast_Fly_Hit_Planet"};

// A kind and its mutant sound alike.
const GradeSounds kGradeSounds[] = {
    {1, kMelee, kNoHit, FootStepA},
    {2, kMelee, kNoHit, FootStepA},
    {3, kLongA, kHitA, FlappingA},
    {4, kLongB, kHitA, FootStepB},
    {5, kMelee, kNoHit, FootStepA},
    {6, kLongA, kHitA, FlappingA},
    {7, kMelee, kNoHit, FootStepA},
    {8, kLongB, kHitA, FootStepB},
    {9, kMelee, kNoHit, FootStepA},
    {10, kMelee, kNoHit, FootStepA},
    {11, kLongC, kHitB, FootStepB},
    {12, kLongA, kHitA, FlappingB},
    {13, kMelee, kNoHit, FootStepA},
    {14, kMelee, kNoHit, FootStepA},
    {15, kLongA, kHitA, FlappingA},
    {16, kLongC, kHitB, FootStepB},
    {17, kMelee, kNoHit, FootStepA},
    {18, kMelee, kNoHit, FootStepA},
    {19, kLongA, kHitA, FlappingA},
    {20, kLongD, kHitC, FootStepB},
    {21, kMelee, kNoHit, FootStepC},
    {22, kMelee, kNoHit, FootStepC},
    {23, kLongB, kHitA, FootStepC},
    {24, kLongA, kHitA, FlappingA},
    {25, kMelee, kNoHit, FootStepC},
    {26, kLongB, kHitA, FootStepB},
    {27, kLongA, kHitB, FlappingA},
    {28, kMelee, kNoHit, FootStepA},
    {29, kLongD, kHitC, FootStepD_KingCalamity},
    {30, kMelee, kNoHit, FootStepE_KingGrave},
    {31, kDrillAndPunches, kNoHit, FootStepF_GodTaren},
    {32, kDrillAndPunch, kNoHit, FootStepG_GodMagic},
    {33, kPlanet, kPlanetHit, FlappingA},
    {34, kLongD, kHitC, FootStepD_KingCalamity},
    {35, kMecha, kNoHit, FootStepA},
};

// Each step type named in kGradeSounds needs a row here, because PlayFootStepSFX looks the type up
// without testing whether it is there. None has no row and is filtered out before the lookup.
const std::pair<BeastSound::eFootStepType, Names> kFootSteps[] = {
    {FootStepA, Takes("Battle_Beast_FootStep_A")},
    {FootStepB, Takes("Battle_Beast_FootStep_B")},
    {FootStepC, Takes("Battle_Beast_FootStep_C")},
    {FootStepD_KingCalamity, Takes("Battle_Beast_FootStep_D", "_KingCalamity")},
    {FootStepE_KingGrave, Takes("Battle_Beast_FootStep_E", "_KingGrave")},
    {FootStepF_GodTaren, Takes("Battle_Beast_FootStep_F", "_GodTaren")},
    {FootStepG_GodMagic, Takes("Battle_Beast_FootStep_G", "_GodMagic")},
    {FlappingA, Takes("Battle_Beast_Flapping_A")},
    {FlappingB, Takes("Battle_Beast_Flapping_B")},
};

// The first string is the sound of the skill itself and the optional list holds the sounds of its
// hits. Rush gives only the first, so its hit list is empty, while ThrowRock has a single hit
// sound and SonicBoom has three takes. A skill with several variants needs a row for each, even
// where they share a file, as BeamRainNo and BeamRainMu do.
const std::pair<eSkillType, SkillSoundSet> kSkillSounds[] = {
    {eSkillType::Rush, {"Battle_Beast_Skill_A"}},
    {eSkillType::AttackGoldUp, {"Battle_Beast_Skill_Goldup"}},
    {eSkillType::AttackGoldUpWhole, {"Battle_Beast_Skill_Goldup"}},
    {eSkillType::OffensePowerUp, {"Battle_Beast_Skill_Attackup"}},
    {eSkillType::OffensePowerUpWhole, {"Battle_Beast_Skill_Attackup"}},
    {eSkillType::AttackSpeedUp, {"Battle_Beast_Skill_Speedup"}},
    {eSkillType::AttackSpeedUpWhole, {"Battle_Beast_Skill_Speedup"}},
    {eSkillType::HealSelf, {"Battle_Beast_Skill_Heal"}},
    {eSkillType::HealWhole, {"Battle_Beast_Skill_Heal2"}},
    {eSkillType::SonicBoom, {"Battle_Beast_Skill_B", Takes("Battle_Beast_Skill_Hit_A")}},
    {eSkillType::ThunderDrop, {"Battle_Beast_Skill_Electric2"}},
    {eSkillType::Cyclone, {"Battle_Beast_Skill_Wind", Takes("Battle_Beast_Skill_Hit_B")}},
    {eSkillType::ThrowBolt, {"Battle_Beast_Skill_C", Takes("Battle_Beast_Skill_Hit_A")}},
    {eSkillType::CarpetBoming, {"Battle_Beast_Skill_01Z"}},
    {eSkillType::ElectricWave, {"Battle_Beast_Skill_Electric"}},
    {eSkillType::ThrowRock, {"Battle_Beast_Skill_Husler", {"Battle_Beast_Skill_Hit_Stone"}}},
    {eSkillType::PowerWave, {"Battle_Beast_Skill_Mr.9", Takes("Battle_Beast_Skill_Hit_A")}},
    {eSkillType::LaserBeam, {"Battle_Beast_Skill_Gaze"}},
    {eSkillType::StrongFist, {"Battle_Beast_Skill_A"}},
    {eSkillType::FireMissile, {"Battle_Beast_Skill_Missile", {"Battle_Beast_Skill_Hit_Missile"}}},
    {eSkillType::HealSelf_OnAttack, {"Battle_Beast_Skill_Heal2"}},
    {eSkillType::BoneRain, {"Battle_Beast_Skill_Ice"}},
    {eSkillType::PrickleRise, {"Battle_Beast_Skill_PrickleRise"}},
    {eSkillType::PrickleDrop, {"Battle_Beast_Skill_PrickleRise"}},
    {eSkillType::BatCyclone, {"Battle_Beast_Skill_Wind"}},
    {eSkillType::TurtlePrickle, {"Battle_Beast_Skill_Ice"}},
    {eSkillType::BuckshotMissileNo, {"Battle_Beast_Skill_Buckshot"}},
    {eSkillType::BuckshotMissileMu, {"Battle_Beast_Skill_Buckshot"}},
    {eSkillType::BeamRainNo, {"Battle_Beast_Skill_BeamRain"}},
    {eSkillType::BeamRainMu, {"Battle_Beast_Skill_BeamRain"}},
    {eSkillType::GatlingGunNo, {"Battle_Beast_Skill_GatlingGun"}},
    {eSkillType::GatlingGunMu, {"Battle_Beast_Skill_GatlingGun"}},
    {eSkillType::SlashNo, {"Battle_Beast_Skill_SlashNo"}},
    {eSkillType::SlashMu, {"Battle_Beast_Skill_SlashMu"}},
    {eSkillType::ThunderRadiationNo, {"Battle_Beast_Skill_ThunderRadiation"}},
    {eSkillType::ThunderRadiationMu, {"Battle_Beast_Skill_ThunderRadiation"}},
    {eSkillType::SwordFlappingNo, {"Battle_Beast_Skill_SwordFlapping"}},
    {eSkillType::SwordFlappingMu, {"Battle_Beast_Skill_SwordFlapping"}},
    {eSkillType::EnergyWave, {"Battle_Beast_Skill_EnergyWave"}},
    {eSkillType::RushAttack, {"Battle_Beast_Skill_A"}},
};

}  // namespace

// Turns the tables into maps. The row for grade 12, for example, is stored under the id of that
// grade and again under its mutant's id, so both get the LongAttack_A sounds and FlappingB. A new
// grade needs a row in kGradeSounds before its beast can make a sound.
void BeastSound::Initialize() {
  for (const GradeSounds& row : kGradeSounds) {
    for (const int id : {BeastIDOfGrade(row.Grade), MutantBeastID(BeastIDOfGrade(row.Grade))}) {
      attackFileNames.Set(id, row.Attack);
      attackHitFileNames.Set(id, row.Hit);
      footSteps.Set(id, row.FootStep);
    }
  }
  for (const auto& [type, names] : kFootSteps) footStepFileNames.Set(type, names);
  for (const auto& [type, sounds] : kSkillSounds) skillSetFileNames.Set(type, sounds);
}

void BeastSound::PlayFootStepSFX(int beastID) const {
  const eFootStepType type = footSteps[beastID];
  // The type is tested first because footStepFileNames has no entry for None. Steps are played at
  // low priority, below the normal priority of attacks.
  if (type != None) GameHost::PlaySFX(eSFX_Priority::Low, PickOne(footStepFileNames[type]));
}

// A beast with a sound per hand gets the name at the index of attackHand: value 0 plays the first
// name and value 1 the second. For the others the hand is ignored and one of the names is picked.
// The list must therefore have a name for each hand such a beast can use, since at() throws on an
// index past the end.
void BeastSound::PlayAttackSFX(int beastID, eAttackHand attackHand) const {
  const Names& names = attackFileNames[beastID];
  const bool hasSoundPerHand = GameData::isTankerOrCleseTypeByGodSeries(beastID);
  GameHost::PlaySFX(eSFX_Priority::Normal,
                    hasSoundPerHand ? names.at(static_cast<std::size_t>(attackHand)) : PickOne(names));
}

}  // namespace skarn
