/*
 * Carries out the short cuts for staging a fight through the running world's own generators and
 * user data. Their effects are therefore seen by everything else in that world, and the calls
 * build on each other: reach a stage first, then enlist, place or remove.
 */
#include "actors/StreetTest.h"

#include "actors/troops/BattleTroopGenerator.h"
#include "battle/roster/BattleBeastGenerator.h"
#include "battle/stage/StageChangeInfo.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/input/Collider.h"
#include "lobby/lanes/SlotMessages.h"

namespace skarn {

void StreetTest::SetUp() { EnterWorldPastTutorial(); }

void StreetTest::GoToStage(int stage) {
  // Starts one stage short and clears it: for 200 the stage is set to 199 first. The stage before
  // the wanted one thus counts as cleared.
  UserProperty::CurrentStage.SetValue(stage - 1);
  GameHost::StageChange(eStageChangeType::Clear);
  ASSERT_TRUE(RunUntil([] { return !GameHost::IsStageChanging(); }, 20));
}

Beast& StreetTest::Enlist(int id, int slot, int level) {
  // Set before the stamina is looked up, since that call is given only the id.
  UserProperty::BeastLevel[id].SetValue(level);
  const float stamina = GameData::Instance().GetBeastMaxStamina(id);
  BattleBeastGenerator& generator = GameHost::BattleBeastGenerator();
  generator.EnterTheBattle({slot, std::make_shared<BeastData>(id, ++UserProperty::SerialBeast, false, stamina)});
  // The newest beast is the last in the list.
  Beast& beast = *generator.GenerateBeasts().back();
  beast.PlayStat.IsStandBy = true;
  return beast;
}

int StreetTest::BeastWithSkill(eSkillType type) {
  for (const auto& [id, skill] : GameData::Instance().SkillDic) {
    if (skill.Type == type) return id;
  }
  Fail("no beast has that skill");
}

Wreck& StreetTest::Anvil() {
  Wreck& wreck = *GameHost::BattleWreckGenerator().FindMostLeftSideLiveWreck();
  wreck.Stat.HP = wreck.Stat.MaxHP = 1e30f;
  return wreck;
}

// Moves by the difference in x, so height and depth stay as they were.
void StreetTest::PlaceAt(Pawn& pawn, float x) { pawn.Owner().Translate({x - pawn.Position().x, 0, 0}); }

void StreetTest::PlaceInReach(Beast& beast) {
  const Wreck& wreck = *GameHost::BattleWreckGenerator().FindMostLeftSideLiveWreck();
  // Range is measured from the wreck's left edge. With the edge at 100 and a range of 20 the beast
  // stands at 80.01, just inside.
  PlaceAt(beast, wreck.Coll2D()->Bounds().Min.x - beast.PlayStat.AttackRange + 0.01f);
}

void StreetTest::RemoveTroops() {
  // The generator's list is emptied first, so it holds no troop that is being destroyed and the
  // loop walks a list of its own.
  for (const Ref<Troop>& troop : std::exchange(GameHost::BattleTroopGenerator().GenerateTroops, {})) {
    troop->Owner().Destroy();
  }
}

}  // namespace skarn
