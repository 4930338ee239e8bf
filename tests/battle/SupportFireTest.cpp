/*
 * Calls in support through its buttons or its handler and checks its effect on wrecks and beasts,
 * how long it stays and when it can be called again. The fixture enters a world where the support
 * is unlocked and the street has no troops. Durations run in battle time through Run, while long
 * cool times are passed with GoAway, and the use counter shows whether a tap was accepted.
 */
#include "actors/StreetTest.h"
#include "actors/beasts/InGameAffect.h"
#include "actors/wrecks/Wreck.h"
#include "battle/GameScreen.h"
#include "battle/SubScene_Battle.h"
#include "battle/hud/UISupportFires.h"
#include "battle/support/SupportFireBattler.h"
#include "battle/support/SupportFireHandler.h"
#include "data/UserProperty.h"
#include "engine/ui/Controls.h"

namespace skarn {
namespace {

constexpr int kHatchling = 1000010;
constexpr char kBomb[] = "SupportFires/DropFire/Button", kHealer[] = "SupportFires/Healer/Button";
constexpr char kAttacker[] = "SupportFires/Attacker/Button", kShield[] = "SupportFires/Invincible/Button";

class SupportFireTest : public StreetTest {
 protected:
  void SetUp() override {
    EnterWorldPastTutorial([] {
      UserProperty::AccountLevel.SetValue(35);
      using enum eBattleItem;
      for (const auto item : {GoldSupportPowerA, GoldSupportPowerB, GoldSupportPowerC}) {
        UserProperty::BattleFuncLevel[item].SetValue(1);
      }
    });
    RemoveTroops();
  }

  static Wreck& Sturdy() {
    Wreck& wreck = *GameHost::BattleWreckGenerator()[0];
    // HP and maximum are raised together, so the rate starts at 1 and a single hit is enough to
    // bring it below 1 without destroying the wreck.
    wreck.Stat.HP = wreck.Stat.MaxHP = 1e6f;
    return wreck;
  }
  static SupportFireBattler& Healer() { return GameHost::SupportFireHandler().FlyHealer(); }
  static int Uses() { return UserProperty::UseSupportFireCount.Value(); }
};

TEST_F(SupportFireTest, TheBombHitsTheWreckInViewAndADoubleTapDropsOne) {
  const Wreck& wreck = Sturdy();
  GameHost::GameScreen().BattleCameraT->Translate({wreck.Position().x - 8, 0, 0});
  Step();
  Tap(kBomb);
  // The second tap falls into the cool time that the first one started, so it must not count as a
  // use.
  Tap(kBomb);
  EXPECT_TRUE(RunUntil([&] { return wreck.Stat.HPRate() < 1; }));
  EXPECT_EQ(Uses(), 1);
}

TEST_F(SupportFireTest, TheUnitsWaitForABeastThenHealAndShootAndLeaveInTime) {
  const Wreck& wreck = Sturdy();
  Beast& beast = Enlist(kHatchling);
  beast.Stat->SetStamina(1);
  Tap(kHealer);
  Tap(kAttacker);
  // With no beast in reach the healer is still in its Spawn state after 3 seconds. Its time is
  // over by the last check, while the attacker's buff is still showing.
  Run(3);
  EXPECT_EQ(Healer().CurrentState(), eSupportFireBattlerState::Spawn);

  PlaceInReach(beast);
  Run(25);
  EXPECT_GT(beast.Stat->Stamina(), 1);
  EXPECT_LT(wreck.Stat.HPRate(), 1);
  Run(20);
  EXPECT_FALSE(Healer().IsActivate);
  EXPECT_FALSE(IsVisible("Buffs/HealerBuff"));
  EXPECT_TRUE(IsVisible("Buffs/AttackerBuff"));
}

TEST_F(SupportFireTest, CallingAUnitThatIsStillOutGivesItItsFullTimeAgain) {
  GameHost::SupportFireHandler().ListenToSupportFire2ButtonEvent();
  Run(30);
  GameHost::SupportFireHandler().ListenToSupportFire2ButtonEvent();
  // This is 69 seconds after the first call but only 39 after the second. The healer leaves
  // between 39 and 41 seconds, so the second call must have started its time afresh.
  Run(39);
  EXPECT_TRUE(Healer().IsActivate);
  EXPECT_TRUE(IsVisible("Buffs/HealerBuff"));
  Run(2);
  EXPECT_FALSE(Healer().IsActivate);
  EXPECT_FALSE(IsVisible("Buffs/HealerBuff"));
}

TEST_F(SupportFireTest, ACoolTimeKeepsItsFinishAcrossARestart) {
  Tap(kBomb);
  const DateTime finish = UserProperty::CoolTimeFinishDic[eCoolTime::BattleAssistA];
  Run(20);
  EnterWorld();
  // The finish is stored as a point in time, so reloading must neither restart nor shorten the
  // wait. The tap right after the reload is therefore still refused.
  EXPECT_NEAR((UserProperty::CoolTimeFinishDic[eCoolTime::BattleAssistA] - finish).TotalSeconds(), 0, 1);
  const int uses = Uses();
  Tap(kBomb);
  EXPECT_EQ(Uses(), uses);
  GoAway(2.8);
  Step(2);
  Tap(kBomb);
  EXPECT_EQ(Uses(), uses + 1);
}

TEST_F(SupportFireTest, EveryTimerGoesOnAfterTheBattleWasHidden) {
  Tap(kHealer);
  GameHost::Battle().Owner().SetActive(false);
  Run(1);
  GameHost::Battle().Owner().SetActive(true);
  // Hidden and visible time add up to 43 seconds, more than the healer's stay. A timer stopped by
  // hiding would leave it out for good.
  Run(42);
  EXPECT_FALSE(Healer().IsActivate);
  EXPECT_FALSE(IsVisible("Buffs/HealerBuff"));
  GoAway(4.5);
  Step(2);
  Tap(kHealer);
  EXPECT_EQ(Uses(), 2);
}

TEST_F(SupportFireTest, TheHiddenButtonBuysEightSecondsOfInvincibility) {
  EXPECT_FALSE(IsVisible(kShield));
  Button& button = *GameHost::Battle().UISupportFires->Buttons[UISupportFires::kInvincibility];
  button.Owner().Parent()->SetActive(true);
  // One short of the price of 200 keeps the button disabled. At 250 the purchase goes through and
  // leaves 50.
  UserProperty::Candy.SetValue(199);
  EXPECT_FALSE(button.Interactable);
  UserProperty::Candy.SetValue(250);
  Tap(kShield);
  EXPECT_EQ(UserProperty::Candy.Value(), 50);
  Run(7.5f);
  EXPECT_TRUE(InGameAffect::Instance().IsInvincibility());
  Run(1);
  EXPECT_FALSE(InGameAffect::Instance().IsInvincibility());
}

}  // namespace
}  // namespace skarn
