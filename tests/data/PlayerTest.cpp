/*
 * Drives the player's and the phone's static functions against the shipped tables and reads the
 * outcome from shared static fields, from what the link recorded and from files in the data
 * folder. Both test groups are other names for one fixture, whose set-up gives each test a new
 * player and an empty link. Within a test the state carries over: later steps rely on the purse,
 * clock or stored file that earlier ones left, so their order matters.
 */
#include <gtest/gtest.h>

#include "data/DataTest.h"
#include "data/device/PhoneInfo.h"
#include "engine/core/Time.h"
#include "engine/system/Device.h"
#include "engine/system/Storage.h"

namespace skarn {
namespace {

using Requests = DataTest;

// The request names the mutant, one ID above its kind, but the level is kept under the kind's own
// ID. One gold short must change nothing: the single loot roll at the end belongs to the paid
// request alone.
TEST_F(Requests, AMutantLevelsItsKindForExactlyThePrice) {
  const double cost = DB().GetBeastLevelUpCost(kFirstBeast);
  Player::Gold.SetValue(cost - 1);
  EXPECT_FALSE(Player::RequestBeastLevelUp(kFirstBeast + 1));
  Player::Gold.SetValue(cost);
  EXPECT_TRUE(Player::RequestBeastLevelUp(kFirstBeast + 1));
  EXPECT_EQ(Player::BeastLevel[kFirstBeast].Value(), 2);
  EXPECT_EQ(Player::GetSumBeastLevel(), 2);
  EXPECT_EQ(Player::Gold.Value(), 0);
  EXPECT_EQ(link.LootRolls.size(), 1u);
}

TEST_F(Requests, EveryLadderCanBeClimbedToItsEndAndNoFurther) {
  // The purse is refilled before each request, so only the end of a ladder can stop the climb. The
  // last request is therefore a refused one made with a full purse, and the checks on candy and
  // gold show that it took nothing.
  const auto climb = [](auto type, const IntEnc& level, auto request) {
    do {
      Player::Gold.SetValue(1e19);
      Player::Candy.SetValue(1'000'000);
    } while (request(type));
    // A ladder whose last level is negative is expected to stay at level 0.
    EXPECT_EQ(level.Value(), std::max(0, DB().LastLevel(type))) << EnumName(type);
    EXPECT_EQ(Player::Candy.Value(), 1'000'000);
    EXPECT_GE(Player::Gold.Value(), 0.99999999e19);
  };
  for (const auto& [type, level] : Player::LobbyFuncLevel) climb(type, level, Player::RequestCreateLevelUp);
  for (const auto& [type, level] : Player::BattleFuncLevel) climb(type, level, Player::RequestBattleLevelUp);
  // With these ladders at their ends, the derived values are worked out from the last levels,
  // where a lookup one row too far would throw.
  EXPECT_NO_THROW(DB().ReloadStatusValues());

  while (Player::RequestEquipInvenSlotUnlock()) continue;
  EXPECT_EQ(Player::EquipUnlockInvenSlotCount.Value(), EquipPlace::kLastInventory);
  for (const eQuest quest : EnumValues<eQuest>()) {
    while (Player::RequestGetQuestReward(quest)) continue;
    // A factor of -1 marks the row on which a quest rests once its rewards have run out.
    EXPECT_EQ(DB().GetQuestLevelValue(quest).Factor, -1);
  }
  Player::BeastLevel[kFirstBeast].SetValue(Tuning::BeastMaxLevel);
  EXPECT_FALSE(Player::RequestBeastLevelUp(kFirstBeast));

  Player::SaveData(true);
  // Starting again also empties the link, so a notice found afterwards can only come from this
  // load.
  Start();
  EXPECT_TRUE(link.Notices.empty()) << "the save of a finished game must load";
}

// The first refusal has candy enough but no invention to draw, and must cost nothing. Two picks
// then take 299 to 199 and 99, which is too little for a third. Drawing the same invention twice
// lists it once.
TEST_F(Requests, AnInventionIsPaidOnlyWhenOneIsDrawn) {
  Player::Candy.SetValue(299);
  EXPECT_FALSE(Player::RequestInventPickUp());
  link.NextInvention = eInvent::OfflineGold;
  EXPECT_TRUE(Player::RequestInventPickUp()->IsFirstPick);
  EXPECT_FALSE(Player::RequestInventPickUp()->IsFirstPick);
  EXPECT_FALSE(Player::RequestInventPickUp());
  EXPECT_EQ(Player::Candy.Value(), 99);
  EXPECT_EQ(Player::GetInventListTimeOrder(), std::vector{eInvent::OfflineGold});
}

TEST_F(Requests, TheShopRepeatsItsLastRowsAndExtendsARunningBuff) {
  DB().MeatEggDic[DB().MeatEggDic.Count() - 1] = {.MeatAmount = 7, .Cost = 3};
  DB().MeatGoldDic[DB().MeatGoldDic.Count()] = {.MeatAmount = 20, .Cost = 50};
  DB().ShopDic.Set("day", {.Time = 1, .Price = 10});
  // So many purchases lie far past the end of both tables, so the rows set above decide price and
  // amount. Of the 25 candy the first purchase takes 3, and two buffs at 10 leave 2, which ends
  // the loop below. The meat is the 5 of a new player plus 7 and 20.
  Player::BuyGoodsCountMeatEgg = Player::BuyGoodsCountMeatGold = 100000;
  Player::Candy.SetValue(25);
  EXPECT_TRUE(Player::RequestShopBuyMeatEgg());
  EXPECT_TRUE(Player::RequestShopBuyMeatGold());
  EXPECT_FALSE(Player::RequestShopBuyMeatGold());
  EXPECT_EQ(Player::Meat.Value(), 5 + 7 + 20);
  while (Player::RequestShopBuySpeedBuff("day")) continue;
  // The second purchase adds its day to the one still running instead of starting the time over.
  EXPECT_EQ(Player::GetRemainShopSpeedBuffTime(), TimeSpan::FromDays(2));
  EXPECT_FLOAT_EQ(Time::Scale(), 1.5f);
}

TEST_F(Requests, AClockSetBackCapsCoolTimesAndLowersTheStack) {
  Player::SetStartCoolTime(eCoolTime::EquipCook, false);
  EXPECT_EQ(Player::EquipLastCookTotalTime, 20 * 60);
  EXPECT_TRUE(Player::IsStartCook);
  // Counted from the recorded start, 10 hours and 20 minutes would now remain; the answer is held
  // to one hour.
  Time::SimulateUtc(Time::UtcNow() - TimeSpan::FromHours(10));
  EXPECT_EQ(Player::GetRemainCoolTime(eCoolTime::EquipCook), TimeSpan::FromHours(1));
  Player::AddBeastStackForSleepTime();
  EXPECT_EQ(Player::CreatorStack.Value(), 0);

  Time::SimulateUtc(Time::UtcNow() + TimeSpan::FromHours(1));
  // The clock is still nine hours before the original start, so this holds only if the cap was
  // stored and not merely reported.
  EXPECT_FALSE(Player::IsUnderCoolTime(eCoolTime::EquipCook));
  Player::AddBeastStackForTime(TimeSpan::FromSeconds(25));
  EXPECT_EQ(Player::CreatorStack.Value(), 2);
  // This is about 63 billion seconds, beyond a 32-bit integer, and the stack must still end at its
  // maximum, not at a wrapped number.
  Player::AddBeastStackForTime(TimeSpan::FromDays(365 * 2000));
  EXPECT_EQ(Player::CreatorStack.Value(), DB().CreatorMaxStack());
}

// The loose record equals the one in the slot in all four values, yet changing it must not reach
// the gauges: what counts is being the same object, not an equal one.
TEST_F(Requests, OnlyTheVeryRecordInASlotRefreshesTheGauges) {
  Player::BeastSlots.Add(0, std::make_shared<BeastData>(kFirstBeast, 1, false, 10));
  BeastData(kFirstBeast, 1, false, 10).SetStamina(5);
  EXPECT_EQ(link.StaminaReloads, 0);
  Player::BeastSlots[0]->SetStamina(5);
  EXPECT_EQ(link.StaminaReloads, 1);
}

using Phone = DataTest;

TEST_F(Phone, OptionsKeepTheirLinesAndSurviveDamage) {
  Player::Options = {.BGM = 3, .SFX = 4, .Frame = 0, .PreventSleep = true, .DidRating = true, .PushNotice = false};
  // With no file yet, the first call returns the options in memory and writes them out; the call
  // after the file check reads them back from it.
  EXPECT_EQ(PhoneInfo::OptionData(), Player::Options);
  EXPECT_EQ(DataFolder::Read("Config.data"), "3\n4\n0\nTrue\nFalse\nTrue\nTrue\n");
  EXPECT_EQ(PhoneInfo::OptionData(), Player::Options);

  // A line that is absent or unreadable falls back to its own default without spoiling the others:
  // -5 gives 0, and the lower-case "true" on the fourth line still counts.
  for (const auto& [text, read] : std::map<std::string, OptionData>{
           {"", {}}, {"2\r\n7", {.BGM = 2, .SFX = 7}}, {"-5\n99\nx\ntrue\n\xff\n", {.BGM = 0, .PreventSleep = true}}}) {
    data.Write("Config.data", text);
    EXPECT_EQ(PhoneInfo::OptionData(), read) << text;
  }
  // Not split into a million lines: far too long to be options, so they are written anew.
  data.Write("Config.data", std::string(1 << 20, '\n'));
  EXPECT_EQ(PhoneInfo::OptionData(), Player::Options);
  EXPECT_EQ(DataFolder::Read("Config.data"), "3\n4\n0\nTrue\nFalse\nTrue\nTrue\n");
}

TEST_F(Phone, TheStoredLanguageBeatsTheSystemsUnlessItIsUnknown) {
  for (const auto& [locale, language] : std::map<std::string, eLang>{{"ko_KR", eLang::KR},
                                                                     {"zh_TW", eLang::ZhHant},
                                                                     {"zh_CN", eLang::ZhHans},
                                                                     {"pt_BR", eLang::PT},
                                                                     {"ja", eLang::JP},
                                                                     {"nl_NL", eLang::EN},
                                                                     {"", eLang::EN}}) {
    // Drops the language held in memory, so that the next question goes to the file. The text
    // written below is not accepted as a language, so the locale decides and the file is rewritten
    // with the result.
    PhoneInfo::Reset();
    Device::SetLocale(locale);
    data.Write("Language.data", "DE\n");
    EXPECT_EQ(PhoneInfo::Language(), language) << locale;
    EXPECT_EQ(DataFolder::Read("Language.data"), EnumName(language));
  }
  // The locale is still zh_TW, the last key in the map's order, so TH can only come from the file.
  PhoneInfo::SetLanguage(eLang::TH);
  PhoneInfo::Reset();
  EXPECT_EQ(PhoneInfo::Language(), eLang::TH);
}

TEST_F(Phone, AnUnknownCountryCountsAsEuropeanAndConsentCanBeWithdrawnOnlyThere) {
  link.Country = "empty";
  link.LocaleCountry = "CH";
  // While the country is "empty" the locale's country decides. This false answer is not kept, as
  // the next call shows.
  EXPECT_FALSE(PhoneInfo::IsEUCountry());
  link.LocaleCountry = "empty";
  EXPECT_TRUE(PhoneInfo::IsEUCountry());
  link.Country = "us";
  EXPECT_TRUE(PhoneInfo::IsEUCountry());

  // Acceptance comes first so that the second round is a real withdrawal: the European consent
  // follows it, the Korean one stays given.
  for (const bool accepted : {true, false}) {
    PhoneInfo::SetKRAgreementAccepted(accepted);
    PhoneInfo::SetEUAgreementAccepted(accepted);
    EXPECT_TRUE(PhoneInfo::IsKRAgreementAccepted());
    EXPECT_EQ(PhoneInfo::IsEUAgreementAccepted(), accepted);
  }
  // The quotation marks are part of the text that has to match.
  EXPECT_TRUE(PhoneInfo::IsInDeveloperZone("\"vantorel\""));
  EXPECT_FALSE(PhoneInfo::IsInDeveloperZone("vantorel"));
}

// The shape follows from height over width: on a width of 1080, 1440 gives 4:3, 1728 gives 16:10,
// 1920 gives 16:9 and 2160 gives 18:9.
TEST_F(Phone, ScreensFallIntoFourShapes) {
  for (const auto& [height, type] : std::map<float, eScreenType>{{1440, eScreenType::Wide3_4},
                                                                 {1728, eScreenType::Wide16_10},
                                                                 {1920, eScreenType::Wide16_9},
                                                                 {2160, eScreenType::Wide18_9}}) {
    PhoneInfo::InitializeScreenInfo(1080, height);
    EXPECT_EQ(PhoneInfo::ScreenType(), type);
  }
}

}  // namespace
}  // namespace skarn
