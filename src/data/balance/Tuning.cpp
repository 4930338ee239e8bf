/*
 * Builds the tables of balance values that the program carries in its code: skills by beast ID,
 * draw weights, unlock levels and stages, cooldowns and boss rewards. The constructor gets
 * SkillDic from SkillRows during member initialisation, then fills the other maps in its body,
 * partly through SetChances, SetUnlocks and SetCoolTimes, which share the Fill helper. The two
 * delays at the end are not stored but drawn at random on each call.
 */
#include "data/balance/Tuning.h"

#include "engine/core/Random.h"

namespace skarn {
namespace {

// Key and T are deduced from the map alone, because a nested braced pair takes no part in
// deduction. That lets a row such as {AddAtk, 100} become a pair of eInvent and float without
// naming its types.
template <class Key, class T>
void Fill(OrderedMap<Key, T>& map, std::initializer_list<std::pair<Key, T>> entries) {
  for (const auto& [key, value] : entries) map.Add(key, value);
}

// Spreads the grade table into rows by beast ID. A grade yields two rows, the normal beast's and
// then the mutant's, so 35 grades make 70.
OrderedMap<int, SkillDB> SkillRows() {
  using enum eSkillType;
  // The two skills of a grade are independent: grade 1 has StrongFist for the normal beast and
  // Rush for the mutant, while grade 2 has ElectricWave for both, at chances of 0.15 and 0.2.
  struct Grade {
    SkillDB Normal, Mutant;
  };
  // A row's position is its grade, and the numbers at the row ends are only labels. Inserting or
  // removing a row in the middle would hand the skills of the later grades to other beasts, so a
  // new grade belongs at the end. The values are type, chance and Value, which GameData passes on
  // as the skill's Constant.
  static constexpr Grade kGrades[]{
      {{StrongFist, 0.15f, 2}, {Rush, 0.25f, 0}},                             // 1
      {{ElectricWave, 0.15f, 3}, {ElectricWave, 0.2f, 3}},                    // 2
      {{HealSelf, 0.1f, 0.1f}, {HealSelf, 0.1f, 0.15f}},                      // 3
      {{OffensePowerUp, 0.2f, 2}, {CarpetBoming, 0.03f, 10}},                 // 4
      {{PowerWave, 0.4f, 1}, {AttackGoldUpWhole, 0.3f, 0.75f}},               // 5
      {{AttackSpeedUp, 0.1f, 3}, {AttackSpeedUp, 0.2f, 2.25f}},               // 6
      {{SonicBoom, 0.25f, 2}, {SonicBoom, 0.2f, 2.5f}},                       // 7
      {{ThrowBolt, 0.4f, 1.6f}, {ThrowBolt, 0.2f, 2.5f}},                     // 8
      {{AttackSpeedUp, 0.1f, 3.5f}, {AttackSpeedUp, 0.5f, 1.6f}},             // 9
      {{ThrowRock, 0.25f, 4}, {AttackGoldUpWhole, 0.5f, 0.5f}},               // 10
      {{FireMissile, 0.25f, 2}, {FireMissile, 0.1f, 5.5f}},                   // 11
      {{OffensePowerUp, 0.1f, 3}, {OffensePowerUp, 0.15f, 3}},                // 12
      {{StrongFist, 0.1f, 3.5f}, {StrongFist, 0.6f, 1.5f}},                   // 13
      {{HealSelf_OnAttack, 0.05f, 0.3f}, {HealSelf_OnAttack, 0.75f, 0.02f}},  // 14
      {{Cyclone, 0.3f, 2}, {Cyclone, 0.25f, 2.5f}},                           // 15
      {{AttackSpeedUp, 0.35f, 1.8f}, {AttackSpeedUp, 0.45f, 1.7f}},           // 16
      {{HealWhole, 0.11f, 0.06f}, {OffensePowerUpWhole, 0.06f, 1.8f}},        // 17
      {{ThunderDrop, 0.2f, 2.5f}, {ThunderDrop, 0.5f, 1.8f}},                 // 18
      {{BoneRain, 0.08f, 5}, {BoneRain, 0.15f, 4.25f}},                       // 19
      {{LaserBeam, 0.05f, 8}, {LaserBeam, 0.05f, 10}},                        // 20
      {{PrickleRise, 0.2f, 2.5f}, {PrickleDrop, 0.2f, 3}},                    // 21
      {{ThrowRock, 0.3f, 4}, {Rush, 0.3f, 0}},                                // 22
      {{BatCyclone, 0.05f, 8.5f}, {BatCyclone, 0.1f, 6}},                     // 23
      {{TurtlePrickle, 0.15f, 3}, {TurtlePrickle, 0.1f, 5}},                  // 24
      {{AttackGoldUp, 0.3f, 4}, {OffensePowerUpWhole, 0.1f, 4}},              // 25
      {{BuckshotMissileNo, 0.1f, 6.5f}, {BuckshotMissileMu, 0.2f, 4}},        // 26
      {{BeamRainNo, 0.15f, 4.5f}, {BeamRainMu, 0.1f, 7}},                     // 27
      {{HealSelf_OnAttack, 0.15f, 0.12f}, {HealWhole, 0.1f, 0.1f}},           // 28
      {{GatlingGunNo, 0.07f, 9}, {GatlingGunMu, 0.1f, 7.5f}},                 // 29
      {{SlashNo, 0.05f, 30}, {SlashMu, 0.03f, 60}},                           // 30
      {{OffensePowerUpWhole, 0.08f, 5}, {AttackGoldUpWhole, 0.4f, 1}},        // 31
      {{ThunderRadiationNo, 0.2f, 5}, {ThunderRadiationMu, 0.3f, 5.5f}},      // 32
      {{SwordFlappingNo, 0.25f, 4}, {SwordFlappingMu, 0.25f, 5}},             // 33
      {{AttackSpeedUpWhole, 0.1f, 1.5f}, {AttackSpeedUpWhole, 0.05f, 3.5f}},  // 34
      {{EnergyWave, 0.35f, 3.5f}, {RushAttack, 0.33f, 2}},                    // 35
  };
  OrderedMap<int, SkillDB> rows;
  int grade = 0;
  for (const Grade& skills : kGrades) {
    // The increment comes first, so the first row is grade 1, not 0.
    const int id = BeastIDOfGrade(++grade);
    rows.Add(id, skills.Normal);
    rows.Add(MutantBeastID(id), skills.Mutant);
  }
  return rows;
}

// The numbers here are on different scales. The loot chances are fractions of 1, so 0.05 is one in
// 20 and 0.0005 one in 2000, while the two maps before them hold far larger numbers that do not
// add up to 100.
void SetChances(Tuning& tuning) {
  using enum eInvent;
  // The weights add up to 1420. With all of them in the draw, AddAtk at 100 has a share of about 7
  // percent and AddUpgradeChance at 10 about 0.7, and a further entry would lower the share of the
  // rest.
  Fill(tuning.InventPickBasePercentDic, {{AddAtk, 100},
                                         {AddStageRecovery, 100},
                                         {WreckHitGoldChance, 100},
                                         {WreckHitGoldRatio, 50},
                                         {WreckHitMeatChance, 30},
                                         {OfflineGold, 100},
                                         {WreckBreakGoldChance, 100},
                                         {WreckBreakGoldRatio, 100},
                                         {WreckBreakCandyChance, 75},
                                         {WreckBreakMeatChance, 75},
                                         {AddUpgradeChance, 10},
                                         {AddSupplyBoxChance, 50},
                                         {ReduceUnionCost, 50},
                                         {ReduceSupportSkillCooltimeA, 100},
                                         {ReduceSupportSkillCooltimeB, 100},
                                         {ReduceSupportSkillCooltimeC, 100},
                                         {ReduceCookTIme, 50},
                                         {AddMutantChance, 20},
                                         {AddCriRatio, 100},
                                         {ReduceBeastLevelUpCost, 10}});

  using enum eSupplyBoxType;
  // These add up to 173, so they are not percentages of one draw: Meat at 25 is about 14.5 percent
  // of the total and SuperGold at 3 about 1.7.
  Fill(tuning.SupplyBoxItemChanceDic, {{Gold, 20},
                                       {SuperGold, 3},
                                       {Meat, 25},
                                       {Candy, 10},
                                       {BeastHeal, 25},
                                       {BeastSuperHeal, 15},
                                       {SpeedUp, 25},
                                       {Meteo, 25},
                                       {Ads, 25}});

  // 1 is a hit on a wreck, 2 a union, 4 any level-up; half of the beast level-ups count as 5.
  Fill(tuning.LootChanceEquipSituationDic, {{1, 0.0009f}, {2, 0.05f}, {3, 0.001f}, {4, 0.0005f}, {5, 0.005f}});
}

// The first three maps give account levels and the last two give stages, so the same number stands
// for different progress in each group. A 0 asks for no progress at all.
void SetUnlocks(Tuning& tuning) {
  using enum eQuest;
  Fill(tuning.QuestActiveDic, {{SumBeastLevel, 0},
                               {BeastSpace, 0},
                               {CreateBeast, 3},
                               {NewBeast, 3},
                               {Stage, 5},
                               {UnionBeast, 8},
                               {AccountLevel, 10},
                               {UseSupport, 15},
                               {EquipFind, 20},
                               {EquipCook, 20},
                               {InventProgress, 30},
                               {NewMutant, 35}});

  using enum eLobbyStatus;
  Fill(tuning.CreateFuncActiveDic, {{Space, 0},
                                    {CreatorMaxCount, 4},
                                    {CreatorTime, 7},
                                    {AutoUnion, 12},
                                    {AutoCreate, 14},
                                    {CreatorUpgrade, 30},
                                    {UnionUpgradeChance, 50},
                                    // Above the last account level, so the row is built but never shown.
                                    {OverClock, Tuning::kOverClockAccountLevel}});

  using enum eBattleItem;
  Fill(tuning.BattleFuncActiveDic, {{GoldPower, 0},
                                    {GoldSupportPowerA, 6},
                                    {CandyPower, 8},
                                    {GoldCriChance, 10},
                                    {CandyCriChance, 10},
                                    {GoldCriRatio, 15},
                                    {CandyCriRatio, 15},
                                    {GoldSupportPowerB, 20},
                                    {CandyRecoveryLobby, 25},
                                    {GoldSupportPowerC, 35},
                                    {CandyRecoveryBattle, 40},
                                    {GoldLootRatio, 60},
                                    {CandyLootRatio, 60}});

  // The stages rise with the slot numbers, so a slot does not open before the one numbered below
  // it.
  Fill(tuning.SetSlotUnlockStageDic, {{101, 0},
                                      {102, 0},
                                      {103, 60},
                                      {104, 80},
                                      {105, 100},
                                      {106, 120},
                                      {107, 150},
                                      {108, 200},
                                      {109, 300},
                                      {110, 400}});
  // Lanes count from 0, with one entry for each of the kLaneSlotCount lanes, so that constant and
  // this list have to change together.
  Fill(tuning.LaneSlotUnlockStageDic, {{0, 0}, {1, 2}, {2, 5}, {3, 10}, {4, 20}});
}

void SetCoolTimes(Tuning& tuning) {
  using enum eCoolTime;
  // A pointer to the static function, which keeps the rows short; auto can deduce it only while
  // FromMinutes has no overloads.
  const auto minutes = TimeSpan::FromMinutes;
  Fill(tuning.CoolTimeDic, {{ADSpeedBuff, minutes(20)},
                            {ADGoldBuff, minutes(20)},
                            {ADCandy, minutes(10)},
                            {ADRecovery, minutes(20)},
                            {BattleAssistA, minutes(3)},
                            {BattleAssistB, minutes(5)},
                            {BattleAssistC, minutes(7)},
                            {BattleAssistD, TimeSpan::FromSeconds(11)},
                            {EquipCook, minutes(60)}});
}

}  // namespace

// The helpers called below write into *this, which works because the members are all constructed
// before the body starts.
Tuning::Tuning() : MeatRewardQuest{eQuest::NewBeast, eQuest::NewMutant}, SkillDic(SkillRows()) {
  // The reward grows by 400 a row, from 400 to 4000. The rows are not in numerical order: 4100301
  // is the lowest ID but stands last with the highest reward, so sorting by ID would not sort by
  // reward.
  Fill(BossReward, {{4101301, 400},
                    {4102301, 800},
                    {4103301, 1200},
                    {4104301, 1600},
                    {4105301, 2000},
                    {4106301, 2400},
                    {4107301, 2800},
                    {4108301, 3200},
                    {4109301, 3600},
                    {4100301, 4000}});
  // Copied from the map, so the list and the rewards name the same bosses. It has to follow the
  // Fill above, or the list would stay empty.
  for (const auto& [id, candy] : BossReward) BossKeyIDList.push_back(id);
  // Each helper writes to maps that the others leave alone, so these three calls may run in any
  // order.
  SetChances(*this);
  SetUnlocks(*this);
  SetCoolTimes(*this);
}

// A caller that needs the same delay twice has to keep the result, as the next call draws another.
float Tuning::GetBeastSpawnDelay() { return Random::Range(0.0f, 1.5f); }
float Tuning::GetTroopAttackDelay() { return Random::Range(1.5f, 2.5f); }

}  // namespace skarn
