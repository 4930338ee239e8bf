/*
 * Checks the game's balance formulas on the data tables alone, without a battle. A test writes
 * rows and player levels, then asks the database for the result. Values built up from several
 * tables change only after ReloadStatusValues, whereas prices and powers follow the player's level
 * at once. Many IDs and stage properties depend on the current stage, which must be set before
 * they are asked for.
 */
#include <gtest/gtest.h>

#include "data/DataTest.h"
#include "data/IDFinder.h"
#include "engine/core/Time.h"
#include "projectiles/ProjectileAttr.h"

namespace skarn {
namespace {

using Balance = DataTest;

TEST_F(Balance, DerivedValuesAddGoldCandyAndInventions) {
  EXPECT_EQ(DB().CreatorTime(), 10);
  EXPECT_EQ(DB().LobbyStatusDic[eLobbyStatus::DiscountComposite], 1);
  // The three sources add 1, 2 and 4, so the sum of 7 also tells which one is missing if it fails.
  // Each value sits in the row that matches the level set below. The creator's 25 percent cut
  // turns 10 into 7.5.
  DB().BattleFactorDic[2].AddPower = 1;
  DB().BattleFactorGemDic[3].AddPower = 2;
  DB().InventionDic[eInvent::AddAtk].Value[4].Factor = 4;
  DB().CreatorDic[1].ReduceTime = 25;
  Player::BattleFuncLevel[eBattleItem::GoldPower].SetValue(2);
  Player::BattleFuncLevel[eBattleItem::CandyPower].SetValue(3);
  Player::InventLevel[eInvent::AddAtk].Level = 4;
  Player::LobbyFuncLevel[eLobbyStatus::CreatorTime].SetValue(1);
  DB().ReloadStatusValues();
  EXPECT_EQ(DB().BattleStatusDic[eBattleStatus::Power], 7);
  EXPECT_FLOAT_EQ(DB().CreatorTime(), 7.5f);
}

// A falling building pays gold, meat and candy only once the matching invention has been learned; the table's row 0
// counts for nothing.
TEST_F(Balance, BuildingsDropLootOnlyOnceInventionsAllowIt) {
  const std::initializer_list<eInvent> breakInventions{eInvent::WreckBreakGoldChance, eInvent::WreckBreakMeatChance,
                                                       eInvent::WreckBreakCandyChance, eInvent::WreckBreakGoldRatio};
  // Row 0 belongs to an invention not yet learned. Its factor of 0.5 must not leak into the
  // chances.
  for (const eInvent type : breakInventions) DB().InventionDic[type].Value[0].Factor = 0.5f;
  DB().ReloadStatusValues();
  const WreckStatus building{.CrackTotalGold = 1000};
  EXPECT_EQ(building.DropChanceGold(), 0);
  EXPECT_EQ(building.DropChanceMeat(), 0);
  EXPECT_EQ(building.DropChanceCandy(), 0);
  EXPECT_EQ(building.DropGold(), 0);

  for (const eInvent type : breakInventions) {
    DB().InventionDic[type].Value[1].Factor = 0.25f;
    Player::InventLevel[type].Level = 1;
  }
  DB().ReloadStatusValues();
  // The same constant wreck now gives other results, so the chances come from the reloaded tables
  // and not from the wreck. A quarter of 1000 is 250.
  EXPECT_EQ(building.DropChanceGold(), 0.25f);
  EXPECT_EQ(building.DropChanceMeat(), 0.25f);
  EXPECT_EQ(building.DropChanceCandy(), 0.25f);
  EXPECT_EQ(building.DropGold(), 250);
}

TEST_F(Balance, OnlyEquippedItemsOfTheBeastsRoleCount) {
  BeastStatusDB& beast = DB().BeastDic[kFirstBeast];
  beast.Role = eBeastRole::Close;
  beast.BasePower = 45;
  beast.PowerPerLv = 1;
  beast.LvUpGoldSeedCost = 10;
  DB().EquipItemDic.Set(1, {.Role = eBeastRole::Close, .Power = 0.25f, .PowerPerLv = 0.125f});
  DB().EquipItemDic.Set(2, {.Role = eBeastRole::Fly, .Power = 9});
  // Each copy of item 1 at level 2 gives 0.25 + 2 x 0.125 = 0.5. Power doubles from 100 to 200, so
  // just two of the four copies count, and item 2 is left out for its role.
  for (const auto& [id, place] : {std::pair{1, 101}, {1, 110}, {1, 1}, {1, 801}, {2, 102}}) {
    Player::EquipList.push_back(std::make_shared<EquipData>(id, 2, place));
  }
  Player::BeastLevel[kFirstBeast].SetValue(10);
  // The base of 45 plus the sum of the levels 1 to 10, which is 55.
  EXPECT_EQ(DB().GetBeastRawPower(kFirstBeast), 100);
  EXPECT_EQ(DB().GetBeastPower(kFirstBeast), 200);
  EXPECT_EQ(DB().GetBeastDefense(kFirstBeast), 1);
  Player::BeastLevel[kFirstBeast].SetValue(20);
  EXPECT_EQ(DB().GetBeastLevelUpCost(kFirstBeast), 4200);
}

TEST_F(Balance, TheFirstMutantIsCertainFromLevel120OnceTheTutorialIsOver) {
  Player::BeastLevel[kFirstBeast].SetValue(170);
  EXPECT_EQ(DB().GetMutantChance(kFirstBeast), 0);
  Player::Tutorial = Tuning::kTutorialFinished;
  EXPECT_EQ(DB().NewbieID(), kFirstBeast + 1);
  // Once the newcomer has been discovered, level 170 gives only the ordinary small chance. One
  // level short of 120 there is none at all.
  Player::SetBeastDiscovery(kFirstBeast + 1);
  EXPECT_FLOAT_EQ(DB().GetMutantChance(kFirstBeast), 0.011f);
  Player::BeastLevel[kFirstBeast].SetValue(119);
  EXPECT_EQ(DB().GetMutantChance(kFirstBeast), 0);
}

TEST_F(Balance, SpeedBuffsAddUpAndAreAppliedOnlyOnAChange) {
  DB().IsActiveSupplyBoxSpeedUp = true;
  DB().RemainActiveSupplyBoxSpeedUpConut = 1;
  Player::ShopSpeedBuffFinishTime = Time::UtcNow() + TimeSpan::FromDays(1);
  Player::MaxClearStage.SetValue(100);
  Player::SetStartCoolTime(eCoolTime::ADSpeedBuff, false);
  DB().SetGameSpeedBuff();
  EXPECT_FLOAT_EQ(Time::Scale(), 2.9f);

  // Clearing the record shows what the second call does by itself: the speed is unchanged, so
  // nothing is retimed, but the icons are still set.
  link = {};
  DB().SetGameSpeedBuff();
  EXPECT_EQ(link.Retimings, 0);
  EXPECT_TRUE(link.SpeedIcons[eSpeedUpAcquirePath::AdsReward]);
  // Uses up the last stage of the supply box buff, which takes its 0.4 off the sum of 2.9.
  DB().UpdateSupplyBoxSpeedUpRemainStageCount();
  DB().SetGameSpeedBuff();
  EXPECT_FLOAT_EQ(Time::Scale(), 2.5f);
}

// Prices round half to even; only the union's meat is cut toward zero.
TEST_F(Balance, PricesRoundHalfToEvenButTheUnionTruncates) {
  BeastStatusDB& beast = DB().BeastDic[kFirstBeast];
  beast.LvUpGoldSeedCost = 10;
  // The cost is the seed times the sum of the levels, times a factor that grows with the level: 10
  // x 210 x 2 = 4200 at level 20 and 10 x 325 x 2.5 = 8125 at level 25.
  for (const auto& [level, cost] : {std::pair{0, 0.0}, {1, 10.0}, {20, 4200.0}, {25, 8125.0}}) {
    Player::BeastLevel[kFirstBeast].SetValue(level);
    EXPECT_EQ(DB().GetBeastLevelUpCost(kFirstBeast), cost) << level;
  }
  beast.LvUpGoldSeedCost = 1;
  EXPECT_EQ(DB().GetBeastLevelUpCost(kFirstBeast), 812);  // 325 x 2.5
  DB().LobbyStatusDic[eLobbyStatus::ReduceBeastLevelUpCost] = 0.5f;
  EXPECT_EQ(DB().GetBeastLevelUpCost(kFirstBeast), 406);  // 406.25

  beast.UnionCost = 7;
  DB().LobbyStatusDic[eLobbyStatus::DiscountComposite] = 0.9f;
  EXPECT_EQ(DB().GetBeastUnionCost(kFirstBeast), 6);

  for (const auto& [cost, rounded] : {std::pair{12.5, 12.0}, {13.5, 14.0}}) {
    DB().BattleFactorDic[0].Cost = cost;
    EXPECT_EQ(DB().GetBattleItemLevelUpCost(eBattleItem::GoldPower), rounded);
  }
  // The price of 2.5 rounds to 2, so exactly 2 candy is enough and nothing is left.
  DB().BattleFactorGemDic[0].Cost = 2.5;
  Player::Candy.SetValue(2);
  EXPECT_TRUE(Player::RequestBattleLevelUp(eBattleItem::CandyPower));
  EXPECT_EQ(Player::Candy.Value(), 0);
}

TEST_F(Balance, AHitTakesNoMoreThanTheWreckHolds) {
  WreckStatus wreck{.RemainGold = 100, .GoldPerDamage = 2};
  EXPECT_EQ(DB().GetBeastHitLootGold(kFirstBeast, std::nullopt, wreck, 10).Gold, 20);
  // The first hit left 80. This one would take 2000, is held to those 80 and is then raised by
  // half to 120, so the bonus comes on top of what the wreck held.
  const HitLoot raised = DB().GetBeastHitLootGold(kFirstBeast, 0.5f, wreck, 1000);
  EXPECT_EQ(raised.Gold, 120);
  EXPECT_TRUE(raised.IsBuffed);
  EXPECT_EQ(wreck.RemainGold, 0);
  EXPECT_FALSE(DB().GetBeastHitLootGold(kFirstBeast, 0.5f, wreck, 1000).IsBuffed);
}

TEST_F(Balance, GoldSaturatesInsteadOfWrapping) {
  // At this seed the gold fits in 64 bits but its double does not; at the next neither does.
  for (const double seed : {6e18 / GameData::GetRelevantWreckHP(2000), 1e6}) {
    DB().BuildingDic[2100300] = {.HPSeed = 1, .GoldSeed = seed};
    WreckStatus wreck = DB().GetRelevantWreckStatus(2100301, 2000);
    EXPECT_GT(wreck.CrackTotalGold, 0);
    EXPECT_EQ(wreck.RemainGold, INT64_MAX);
    EXPECT_EQ(DB().GetBeastHitLootGold(kFirstBeast, 4.0f, wreck, 1e30f).Gold, INT64_MAX);
    EXPECT_EQ(wreck.RemainGold, 0);
    EXPECT_GT(DB().GetRelevantBossStatus(4100301, 2000).RemainGold, 0);
  }
}

TEST_F(Balance, TheShippedTablesKeepEveryStagesGoldInRange) {
  for (int stage = 1; stage <= Tuning::kLastStage; ++stage) {
    // IsBossStage, ThemeID and RegionID take no stage and read the current one, so it has to be
    // set before the IDs are built.
    Player::CurrentStage.SetValue(stage);
    const int building = IDFinder::kWreckBase + IDFinder::ThemeID() + IDFinder::RegionID() + 1;
    const WreckStatus status = Player::IsBossStage()
                                   ? DB().GetRelevantBossStatus(IDFinder::FindCurrentStageBossID(stage), stage)
                                   : DB().GetRelevantWreckStatus(building, stage);
    // Zero or less would mean a wrapped amount, and the maximum itself would mean that the table
    // had run into saturation.
    ASSERT_GT(status.RemainGold, 0) << stage;
    ASSERT_LT(status.RemainGold, INT64_MAX) << stage;
  }
}

TEST_F(Balance, TroopsTimeAwayAndCooking) {
  EXPECT_NEAR(GameData::GetRelevantTroopTotalDPS(99), 99 / 4.201, 1e-3);
  EXPECT_NEAR(GameData::GetRelevantTroopTotalDPS(100), 100 / 4.2 + 30, 1e-3);
  EXPECT_EQ(GameData::GetRelevantTroopCount(7, eSpawnArea::FrontTroop), 17);
  EXPECT_EQ(GameData::GetRelevantTroopCount(20, eSpawnArea::BehindTroop), 6);
  EXPECT_EQ(DB().GetOfflineGold(100), 250);
  // At the rate of the line above this would be 36000, so long absences pay less than in
  // proportion.
  EXPECT_EQ(DB().GetOfflineGold(14400), 10800);
  // 2.5 and 3.5 minutes count as 2 and 4, as rounding half to even gives, at 10 candy each. 59
  // minutes would cost 590 and stop at 300.
  for (const auto& [minutes, candy] : {std::pair{2.5, 20}, {3.5, 40}, {59.0, 300}}) {
    EXPECT_EQ(GameData::GetCandyForCookTime(TimeSpan::FromMinutes(minutes)), candy);
  }
}

TEST_F(Balance, ShotsCarryTheRowAndAmountOfTheirType) {
  link.WreckHP = 800;
  const ProjectileAttrPtr meteor = DB().GetProjectileAttr(eProjectileType::SupplyBox_Meteor);
  EXPECT_EQ(meteor->AffectCount, 6);
  // The meteor's amount follows the wreck, here an eighth of its 800 HP.
  EXPECT_EQ(meteor->AffectAmount, 100);
  EXPECT_EQ(DB().GetProjectileAttr(eProjectileType::SupportFire_DropFire)->FireDir, Vec2(1, -1));
  EXPECT_EQ(DB().GetProjectileAttr(eProjectileType::None)->Force, 0);
  EXPECT_EQ(DB().GetProjectileTypeByBeastID(1000030), eProjectileType::Beast_Fly);
  EXPECT_EQ(DB().GetProjectileTypeByBeastID(1000321), eProjectileType::Beast_TankerAndClose_GodSeries);
}

TEST_F(Balance, IdsFollowTheStage) {
  // The thousands digit goes up with each 200 stages and becomes 0 for the last block, from 1801.
  // Stages 100, 200 and 2000 are boss stages and take IDs that begin with 31.
  for (const auto& [stage, map] : std::map<int, int>{{1, 3001101},
                                                     {4, 3001201},
                                                     {10, 3001301},
                                                     {11, 3001401},
                                                     {100, 3101301},
                                                     {200, 3101301},
                                                     {201, 3002401},
                                                     {1801, 3000401},
                                                     {2000, 3100301}}) {
    Player::CurrentStage.SetValue(stage);
    EXPECT_EQ(IDFinder::FindCurrentStageMapID(), map);
  }
  for (const auto& [stage, boss] :
       std::map<int, int>{{100, 4101302}, {1800, 4109301}, {1900, 4109302}, {2000, 4100301}}) {
    Player::CurrentStage.SetValue(stage);
    EXPECT_EQ(IDFinder::FindCurrentStageBossID(stage), boss);
  }
  EXPECT_EQ(GameData::GetMapTypeById(3002401), eMapType::LeaveCity);

  // Added from high to low but returned in ascending order. Of these, only 2409002 and 2409401 fit
  // stage 1851.
  for (const int id : {2409401, 2409100, 2409002, 2401001}) DB().ProbDic.Add(id, {});
  DB().TroopDBDic.Add(2309001, {.CoverageRegion = {eMapType::LeaveCity}});
  DB().TroopDBDic.Add(2309002, {.CoverageRegion = {eMapType::City}});
  // AnyWhere matches whatever region the stage has, while the City troop above is left out.
  DB().TroopDBDic.Add(2309003, {.Role = eTroopRole::Fly, .CoverageRegion = {eMapType::AnyWhere}});
  Player::CurrentStage.SetValue(1851);
  EXPECT_EQ(IDFinder::FindCurrentStageProbIDs(), (std::vector{2409002, 2409401}));
  EXPECT_EQ(IDFinder::FindCurrentStageTroopIDsByRole(eTroopRole::Ground), std::vector{2309001});
  EXPECT_EQ(IDFinder::FindCurrentStageTroopIDsByRole(eTroopRole::Fly), std::vector{2309003});
  EXPECT_EQ(IDFinder::FindRockTypeWreckIDs(), (std::vector{2100101, 2200101, 2200102, 2200201, 2200202}));
  Player::CurrentStage.SetValue(700);
  EXPECT_TRUE(IDFinder::FindRockTypeWreckIDs().empty());
}

}  // namespace
}  // namespace skarn
