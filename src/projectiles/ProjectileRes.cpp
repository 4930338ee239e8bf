/*
 * Adjusts a projectile descriptor to the beast that fires it. The general form swaps prefabs from
 * its own variants, while the beast form picks a template from the shared registry and takes its
 * hit sounds from the beast sound table. An id that matches no prefab leaves the current one in
 * place.
 */
#include "projectiles/ProjectileRes.h"

#include <algorithm>

#include "actors/RandomChoice.h"
#include "actors/beasts/BeastSound.h"
#include "app/App.h"
#include "battle/GameHost.h"
#include "projectiles/ProjectilePlayerElements.h"

namespace skarn {

// With no sounds the name is empty and PickOne is not called.
std::string ProjectileRes::RandomSoundFileName() const { return SoundFileNames.empty() ? "" : PickOne(SoundFileNames); }

void ProjectileRes::ChangeProjectilePrefabByBeastId(int beastID) {
  const auto variant = std::ranges::find(Variants, beastID, &Variant::BeastID);
  if (variant == Variants.end()) return;
  // The shot and its end effect change together, so that one variant's flight never ends in
  // another's effect.
  ProjectilePrefab = variant->ProjectilePrefab;
  EndPerformFXPrefab = variant->EndPerformFXPrefab;
}

void ProjectileRes_Beast::SetProjectilePrefabByBeastID(int beastID) {
  // Needs the app's template registry to be in place already.
  const ProjectilePlayerElements& shots = *App::Instance().ProjectilePlayerElements;
  const std::pair<Ref<ProjectilePlayer>, std::vector<int>> looks[] = {
      {shots.ProjectilePlayer_Beast_Fly_Poison, {1000030, 1000031, 1000150, 1000151}},
      {shots.ProjectilePlayer_Beast_Fly_Energy, {1000060, 1000061, 1000120, 1000121}},
      {shots.ProjectilePlayer_Beast_Fly_Fire, {1000190, 1000191, 1000240, 1000241, 1000270, 1000271}},
      {shots.ProjectilePlayer_Beast_Fly_Planet, {1000330}},
      {shots.ProjectilePlayer_Beast_Fly_Planet2, {1000331}},
      {shots.ProjectilePlayer_Beast_Long_Fire, {1000040, 1000041}},
      {shots.ProjectilePlayer_Beast_Long_Wind, {1000110, 1000111}},
      {shots.ProjectilePlayer_Beast_Long_Energy, {1000230, 1000231}},
      {shots.ProjectilePlayer_Beast_Long_Normal, {1000080, 1000081, 1000160, 1000161, 1000260, 1000261}},
      {shots.ProjectilePlayer_Beast_Long_Laser, {1000200, 1000291}},
      {shots.ProjectilePlayer_Beast_Long_Laser2, {1000201, 1000290}},
      {shots.ProjectilePlayer_Beast_Long_Laser3, {1000340, 1000341}},
      {shots.ProjectilePlayer_Beast_TankerAndClose_GodSeries, {1000310, 1000311}},
  };
  for (const auto& [shot, beastIDs] : looks) {
    // The loop doesn't stop at a match, so a later row would win, but each id stands in one row
    // only. For 1000291 just the first laser's row matches.
    if (std::ranges::count(beastIDs, beastID) > 0) ProjectilePrefab = shot;
  }
}

void ProjectileRes_Beast::SetSoundFileNameByBeastID(int beastID) {
  // Replaces the whole list, so RandomSoundFileName then picks only among this beast's sounds.
  SoundFileNames = GameHost::BeastSound().GetNormalAttackHitSFXName(beastID);
}

}  // namespace skarn
