#pragma once

#include "actors/beasts/Beast.h"
#include "actors/wrecks/BattleWreckGenerator.h"
#include "battle/GameHost.h"
#include "support/GameTest.h"

namespace skarn {

// The running world with an empty lane, and short cuts for staging a fight in it.
class StreetTest : public GameTest {
 protected:
  void SetUp() override;

  void GoToStage(int stage);  // through a real stage change
  // A beast at full stamina that stands by in its spawn state.
  Beast& Enlist(int id, int slot = 0, int level = 1);
  static int BeastWithSkill(eSkillType type);
  // The leftmost wreck, made too tough to fall.
  static Wreck& Anvil();
  static void PlaceAt(Pawn& pawn, float x);
  static void PlaceInReach(Beast& beast);  // of the leftmost wreck
  static void RemoveTroops();
};

}  // namespace skarn
