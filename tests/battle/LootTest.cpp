/*
 * Drives the running game with direct calls and screen taps, then checks what drops and supply
 * boxes add to the player's wallets. The loot tests request a drop, let game time pass and read
 * the balance again, because coins pay only after they have come to rest. The supply box tests
 * share a fixture that prepares a box, waits until it is active near the camera and taps it there.
 * Wallets are shared static state, so gains are mostly measured against a balance read beforehand.
 */
#include <limits>

#include "actors/StreetTest.h"
#include "actors/wrecks/Wreck.h"
#include "app/ui/UIService.h"
#include "battle/GameScreen.h"
#include "battle/SubScene_Battle.h"
#include "battle/hud/UIBuffIconsHandler.h"
#include "battle/pickups/CoinObjectPool.h"
#include "battle/supply/BattleSupplyBox.h"
#include "battle/supply/BattleSupplyBoxGenerator.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "playtest/Sight.h"

namespace skarn {
namespace {

constexpr int kHatchling = 1000010;
constexpr Vec2 kMidAir{0, 50};
constexpr std::int64_t kMostGold = std::numeric_limits<std::int64_t>::max();

using LootTest = StreetTest;

// Damage varies from hit to hit, hence the twenty rounds. A plain hit lands between 21.87 and
// 26.57 and a critical one between 43.74 and 53.14, so the bands cannot be confused.
TEST_F(LootTest, AHitIsDividedByDefenceAndOnlyAPlainOneCanBeCritical) {
  Wreck& wreck = Anvil();
  wreck.Stat.Def = 4;
  for (int i = 0; i < 20; ++i) {
    EXPECT_NEAR(GameHost::SendDamageToWreck(100, -1, {}, false), 24.22, 2.35);
    EXPECT_NEAR(GameHost::SendDamageToWreck(100, 2, {}, false), 48.44, 4.7);
    EXPECT_NEAR(GameHost::SendDamageToWreck(&wreck, {}, 100, 2, true), 24.22, 2.35);
  }
  wreck.SetCurrentState(ePawnState::Battle_Death);
  EXPECT_EQ(GameHost::SendDamageToWreck(&wreck, {}, 100, 2, false), 0);
}

TEST_F(LootTest, GoldSplitsIntoCoinsThatPayAfterTheyRest) {
  // A drop is cut into equal whole coins: 1501 becomes two of 750, which pays 1500 and loses the
  // odd unit. In the third row the finished game doubles 1500 to 3000, spread over four coins.
  const struct {
    std::int64_t Amount;
    eGoldDrop Kind;
    bool IsBuff, HasEnding;
    int Coins;
    double Paid;
  } cases[] = {
      {1000, eGoldDrop::Hit, false, false, 1, 1000},       {1501, eGoldDrop::Hit, false, false, 2, 1500},
      {1500, eGoldDrop::Hit, true, true, 4, 3000},         {1500, eGoldDrop::Destruction, true, false, 2, 1500},
      {150, eGoldDrop::FieldObject, false, false, 2, 150}, {0, eGoldDrop::Hit, true, false, 0, 0}};
  for (const auto& drop : cases) {
    UserProperty::ClearAllStage = drop.HasEnding ? 1 : -1;
    const double before = UserProperty::Gold.Value();
    GameHost::RequestGoldDrop(kMidAir, drop.Amount, drop.Kind, 0, drop.IsBuff);
    // After 0.4 seconds the coins are out but not yet collected, so they can be counted. The
    // longer run then empties the field for the next row.
    Run(0.4f);
    EXPECT_EQ(GameHost::GoldCoinPool().ActiveCount(), drop.Coins) << drop.Amount;
    Run(4);
    EXPECT_EQ(UserProperty::Gold.Value() - before, drop.Paid) << drop.Amount;
  }
}

TEST_F(LootTest, DoublingTheLargestCoinSaturates) {
  UserProperty::ClearAllStage = 1;
  // Doubling the largest 64-bit value would wrap to -2 in plain integer arithmetic. The limit is
  // about 9.22e18, so a balance above 9.2e18 shows that it stopped there.
  GameHost::RequestGoldDrop(kMidAir, kMostGold, eGoldDrop::Destruction, 1);
  Run(4);
  EXPECT_GT(UserProperty::Gold.Value(), 9.2e18);
}

TEST_F(LootTest, EveryPickupPaysOnceThroughOverflowPauseAndStageChange) {
  const std::int64_t before = UserProperty::Meat.Value();
  // Only 40 pieces stay out at a time, so 100 requests push out 60, and those pay at once: 1 to
  // 60, or 1830. The rest, 61 to 100, are worth 3220 and bring the total to 5050.
  for (int amount = 1; amount <= 100; ++amount) GameHost::RequestMeatDrop(kMidAir, amount);
  EXPECT_EQ(UserProperty::Meat.Value() - before, 60 * 61 / 2);  // the oldest
  app().RequestPauseGame();
  Run(4);
  EXPECT_EQ(GameHost::MeatPool().ActiveCount(), 40);
  // The clear arrives during the pause and a real stage change follows it, so a piece collected by
  // both would be paid twice.
  GameHost::MeatPool().OnStageClear();
  app().RequestResumeGame();
  GoToStage(2);
  EXPECT_EQ(UserProperty::Meat.Value() - before, 100 * 101 / 2);
  EXPECT_EQ(GameHost::MeatPool().ActiveCount(), 0);
}

TEST_F(LootTest, ExperienceCanRaiseSeveralLevelsAndStopsAtTheLast) {
  const auto& levels = GameHost::GameDB().AccountDic;
  const int level = UserProperty::AccountLevel.Value();
  // One grant has to pass two levels and carry the remainder of 1 over. At level 999 that 1 stays,
  // however much is added.
  GameHost::AddExp(levels[level].EXP + levels[level + 1].EXP + 1);
  EXPECT_EQ(UserProperty::AccountLevel.Value(), level + 2);
  EXPECT_EQ(UserProperty::AccountEXP, 1);
  UserProperty::AccountLevel.SetValue(999);
  GameHost::AddExp(1e30);
  EXPECT_EQ(UserProperty::AccountEXP, 1);
}

TEST_F(LootTest, TheGoldRateMovesOnceAMinuteAndLeavesOutTheSpeedBuff) {
  UserProperty::BeastGoldPerMinute = 100;
  GameHost::GameDB().GameSpeedBuffRatioCached = 20;
  app().LastLootGoldTime = Time::UtcNow() - TimeSpan::FromSeconds(30);
  GameHost::CalcAverageGoldPerMinute(3000);
  EXPECT_EQ(UserProperty::BeastGoldPerMinute, 100);
  app().LastLootGoldTime = Time::UtcNow() - TimeSpan::FromMinutes(2);
  GameHost::CalcAverageGoldPerMinute(1000);
  EXPECT_NEAR(UserProperty::BeastGoldPerMinute, 99 + 10, 1e-6);
}

class SupplyBoxTest : public StreetTest {
 protected:
  static BattleSupplyBox& Box() { return GameHost::BattelSupplyBoxGenerator().SupplyBox(); }
  static bool IsBoxInView() { return std::abs(Box().Owner().Position().x - CameraNode().Position().x) < 5; }
  static Node& CameraNode() { return *GameHost::GameScreen().BattleCameraT; }

  // On the first stage, with the camera at its one wreck.
  void Summon(eSupplyBoxType type) {
    GameHost::BattelSupplyBoxGenerator().PrepareSupplyBox(type);
    // Translate takes an offset, so the current x is subtracted. A second Summon in the same test
    // then lands on the same spot.
    CameraNode().Translate({GameHost::BattleWreckGenerator()[0]->Position().x - 8 - CameraNode().Position().x, 0, 0});
    ASSERT_TRUE(RunUntil([] { return Box().SupplyBoxState == eSupplyBoxState::Active && IsBoxInView(); }));
  }
  void Open(eSupplyBoxType type) {
    Summon(type);
    finger.Tap(app().BattleCamera->WorldToScreen(Box().Owner().Position()));
    ASSERT_EQ(Box().SupplyBoxState, eSupplyBoxState::Touched);
  }
  // Opens one box and returns how much the wallet grew. Googletest's ASSERT macros need a function
  // returning void, so they stay in Summon and Open.
  template <class Wallet>
  double Gain(eSupplyBoxType type, const Wallet& wallet) {
    const auto before = wallet.Value();
    Open(type);
    Run(4);
    return static_cast<double>(wallet.Value() - before);
  }
};

TEST_F(SupplyBoxTest, TheChoiceWalksTheWeightsInTheirOrder) {
  const auto& weights = GameHost::GameDB().SupplyBoxItemChanceDic;
  EXPECT_EQ(BattleSupplyBoxGenerator::pickItem(weights, 0), eSupplyBoxType::Gold);
  EXPECT_EQ(BattleSupplyBoxGenerator::pickItem(weights, 100.0f / 173), eSupplyBoxType::SpeedUp);
  EXPECT_EQ(BattleSupplyBoxGenerator::pickItem(weights, 1), eSupplyBoxType::Ads);
  EXPECT_EQ(BattleSupplyBoxGenerator::pickItem({}, 0.5f), eSupplyBoxType::Meat);
}

TEST_F(SupplyBoxTest, ItsShowersPayAndHugeGoldSaturates) {
  // A reference into the live wreck, so each assignment changes what the next box pays: 136 gives
  // 952 give or take 272 for Gold and exactly 6800 for SuperGold. A tenth of the maximum times 50
  // must saturate.
  std::int64_t& wreckGold = GameHost::BattleWreckGenerator()[0]->Stat.CrackTotalGold;
  wreckGold = 8 * 17;
  EXPECT_NEAR(Gain(eSupplyBoxType::Gold, UserProperty::Gold), 7 * 8 * 17, 2 * 8 * 17);
  EXPECT_EQ(Gain(eSupplyBoxType::SuperGold, UserProperty::Gold), 50 * 8 * 17);
  EXPECT_NEAR(Gain(eSupplyBoxType::Meat, UserProperty::Meat), 250, 100);
  EXPECT_NEAR(Gain(eSupplyBoxType::Candy, UserProperty::Candy), 16.5, 7.5);
  wreckGold = kMostGold / 10;
  EXPECT_GT(Gain(eSupplyBoxType::SuperGold, UserProperty::Gold), 9.2e18);
}

TEST_F(SupplyBoxTest, ItHealsAndItsMeteorStrikes) {
  RemoveTroops();
  Beast& beast = Enlist(kHatchling);
  // Starting from a tenth, the plain heal adds a quarter of the maximum and ends at 0.35.
  beast.Stat->SetStamina(beast.Stat->MaxStamina() / 10);
  Open(eSupplyBoxType::BeastHeal);
  EXPECT_NEAR(beast.Stat->StaminaRate(), 0.35, 0.001);
  Open(eSupplyBoxType::BeastSuperHeal);
  EXPECT_NEAR(beast.Stat->StaminaRate(), 1, 0.001);

  PlaceInReach(beast);
  Open(eSupplyBoxType::Meteo);
  Run(6);
  EXPECT_NEAR(GameHost::BattleWreckGenerator()[0]->Stat.HPRate(), 0.27, 0.08);
}

TEST_F(SupplyBoxTest, ItsSpeedUpLastsFiveStages) {
  Enlist(kHatchling);
  Open(eSupplyBoxType::SpeedUp);
  // Each pass checks the stage it is on before moving to the next, so the buff is seen on stages 1
  // to 5 and must be gone on stage 6.
  for (int stage = 2; stage <= 6; ++stage) {
    EXPECT_FLOAT_EQ(Time::Scale(), 1.4f);
    EXPECT_TRUE(IsVisible("Buffs/BoxSpeedBuff"));
    GoToStage(stage);
  }
  Run(3);
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(IsVisible("Buffs/BoxSpeedBuff"));
}

TEST_F(SupplyBoxTest, ARefusedOfferRaisesTheNextWhichPaysForAVideo) {
  const std::int64_t before = UserProperty::Candy.Value();
  Open(eSupplyBoxType::Ads);
  EXPECT_TRUE(GameHost::GameDB().IsOpenedSupplyBoxAdsPopup);
  Tap("Popup/Left");
  Run(1);
  EXPECT_EQ(GameHost::GameDB().SupplyBoxADCancelCount, 1);

  Open(eSupplyBoxType::Ads);
  const double offered = app().UI->ShownPopup()->ResourceAmount;
  EXPECT_GE(offered, 60);
  Tap("Popup/Right");
  ASSERT_TRUE(RunUntil([before] { return UserProperty::Candy.Value() > before; }, 40));
  EXPECT_EQ(UserProperty::Candy.Value() - before, offered);
  EXPECT_EQ(GameHost::GameDB().SupplyBoxADCancelCount, 0);
  EXPECT_FALSE(GameHost::GameDB().IsOpenedSupplyBoxAdsPopup);
}

TEST_F(SupplyBoxTest, OfflineAnOfferGivesItsFallback) {
  Device::SetNetworkReachable(false);
  Open(eSupplyBoxType::Ads);
  EXPECT_EQ(app().UI->ShownPopup(), nullptr);
}

TEST_F(SupplyBoxTest, ItWaitsOutAPauseThenLeavesUnopened) {
  Summon(eSupplyBoxType::Candy);
  app().RequestPauseGame();
  // The box leaves between 10 and 18 seconds after the pause ends. Had the 16 paused seconds
  // counted, it would already be gone at the first check.
  Run(16);
  EXPECT_TRUE(IsBoxInView());
  app().RequestResumeGame();
  Run(10);
  EXPECT_EQ(Box().SupplyBoxState, eSupplyBoxState::Active);
  Run(8);
  EXPECT_EQ(Box().SupplyBoxState, eSupplyBoxState::ArrivedFinishPos);
  EXPECT_EQ(GameHost::CandyPool().ActiveCount(), 0);
}

}  // namespace
}  // namespace skarn
