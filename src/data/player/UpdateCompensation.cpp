/*
 * Brings a loaded save up to date by paying for changed prices and rewards. DataModifyByUpdate
 * runs, oldest first, each step whose release is newer than the save; the steps work out their
 * sums from the live player's levels and pay through Refund, which also raises the notice. Gifts
 * differ: Offer only shows a notice, and its okay handler pays. The save at the end records at
 * least kFirstUncompensatedVersion, which keeps these steps from running for that record again.
 */
#include "data/player/UpdateCompensation.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/UserProperty.h"
#include "data/player/LoadingPopups.h"
#include "data/player/UpdateNotice.h"
#include "engine/core/Format.h"

// The arithmetic is what each release promised at the time, oddities included.
namespace skarn {
namespace {

using Player = UserProperty;

GameData& DB() { return GameData::Instance(); }

// A negative sum is dropped, not charged, so a player who once paid less than today's price loses
// nothing. With nothing to pay there is no notice either.
void Refund(std::int64_t candy, std::int64_t meat) {
  if (candy > 0) Player::Candy.Add(candy);
  if (meat > 0) Player::Meat.Add(meat);
  if (candy > 0 || meat > 0) showUpdateGuideWindow(candy > 0, meat > 0);
}

// Former prices, as runs of levels that start at 0.
struct PriceRun {
  int LastLevel, Price;
};
using FormerPrices = std::initializer_list<PriceRun>;

// What the player paid above today's price. A level that the former table lacks was not bought under it.
template <class Row>
std::int64_t Overpaid(eLobbyStatus function, FormerPrices former, const OrderedMap<int, Row>& today, int Row::*cost) {
  // Row n holds the price of going from level n to n + 1, so owning level 3 means that rows 0, 1
  // and 2 were paid.
  const int owned = Player::LobbyFuncLevel[function].Value();
  std::int64_t sum = 0;
  int level = 0;
  for (const PriceRun& run : former) {
    // `level` carries on from run to run, so no level counts twice. The differences are signed: a
    // level that costs more today lowers the sum.
    for (; level <= run.LastLevel && level < owned; ++level) sum += run.Price - today[level].*cost;
  }
  return sum;
}

std::int64_t DiscoveryRewardsClaimed() {
  return Player::QuestLevel[eQuest::NewBeast].Value() + Player::QuestLevel[eQuest::NewMutant].Value();
}

void UpdateReward26() {
  std::int64_t meat = 0;
  for (const eQuest quest : {eQuest::NewBeast, eQuest::NewMutant}) {
    // The terms are 270, 250, 210, 150, 70, then -30 and falling. Level 3 gives 730, level 5 the
    // peak of 950, and level 10 gives -600, which can also eat into the other quest's sum.
    for (std::int64_t i = 1; i <= Player::QuestLevel[quest].Value(); ++i) meat += 270 - 10 * i * (i - 1);
  }
  Refund(300, meat);
}

void UpdateReward31() {
  Refund(0, 200 * DiscoveryRewardsClaimed());
  if (Player::BeastGoldPerMinute > 1e11) Player::BeastGoldPerMinute = 9.9e10;
  // A reset, not a clamp: gold just over 1e14 drops to about 7.9e12, while exactly 1e14 stays.
  if (Player::Gold.Value() > 1e14) Player::Gold.SetValue(7865185000000);
}

void UpdateReward1012() { Refund(0, 1500 + 2500 * DiscoveryRewardsClaimed()); }

// Gives back the best beast, should it have been lost.
void UpdateReward1014() {
  // Adopt sets this through SetBeastKnownMaxID just before the compensation runs; 0 means that no
  // beast is known.
  const int best = Player::BeastKnownMaxID;
  if (best == 0) return;
  for (const BeastDataPtr& beast : Player::BeastInLobby) {
    if (beast->ID == best) return;
  }
  for (const auto& [slot, beast] : Player::BeastSlots) {
    if (beast->ID == best) return;
  }
  // The serial check in verifyData has already raised SerialBeast to the highest serial in the
  // save, so the next number is a fresh one.
  Player::BeastInLobby.push_back(
      std::make_shared<BeastData>(best, ++Player::SerialBeast, false, DB().GetBeastMaxStamina(best)));
}

// Adds up how far today's rewards exceed the former flat one for the rewards already claimed.
// Quest level 2 with firstRow 1 reads rows 1 and 2. A reward that has shrunk lowers the sum.
std::int64_t QuestRewardsAbove(int former, std::initializer_list<eQuest> quests, int firstRow) {
  std::int64_t sum = 0;
  for (const eQuest quest : quests) {
    for (int i = 0; i < Player::QuestLevel[quest].Value(); ++i)
      sum += DB().QuestDic[quest].Value[firstRow + i].Reward - former;
  }
  return sum;
}

void UpdateReward1034() {
  using enum eQuest;
  std::int64_t meat = QuestRewardsAbove(3000, {NewBeast, NewMutant}, 1);
  std::int64_t candy = QuestRewardsAbove(50, {AccountLevel, UseSupport, CreateBeast, EquipFind, SumBeastLevel}, 0) +
                       QuestRewardsAbove(100, {Stage, UnionBeast, EquipCook, InventProgress}, 0);
  for (int level = 2; level <= Player::AccountLevel.Value(); ++level) {
    const AccountDB& row = DB().AccountDic[level];
    // Floored level by level, unlike the quests: a reward of 40 at level 201 adds 0, not -10, and
    // 120 at level 200 adds 20.
    candy += std::max(0, row.CandyReward - (level % 100 == 0 ? 100 : 50));
    meat += std::max(0, row.MeatReward - (level % 100 == 0 ? 100 : 30));
  }
  Refund(candy, meat);
}

void UpdateReward1044() {
  // A single open-ended run is a flat 3000 for every level; the owned level ends the loop.
  Refund(Overpaid(eLobbyStatus::UnionUpgradeChance, {{INT32_MAX, 3000}}, DB().UpgradeChanceDic, &UpgradeChanceDB::Cost),
         0);
}

void RefundCreatorUpgrade(FormerPrices former) {
  Refund(Overpaid(eLobbyStatus::CreatorUpgrade, former, DB().CreatorUpgradeDic, &CreatorUpgradeDB::Cost), 0);
}

void UpdateReward1047() {
  RefundCreatorUpgrade({{0, 1000},
                        {1, 2000},
                        {2, 3000},
                        {3, 4500},
                        {4, 6000},
                        {5, 8000},
                        {6, 10000},
                        {7, 15000},
                        {8, 20000},
                        {9, 30000},
                        {10, 45000},
                        {11, 65000},
                        {12, 90000},
                        {13, 120000},
                        {14, 150000},
                        {15, 200000},
                        {16, 300000},
                        {17, 450000},
                        {18, 600000}});
}

void UpdateReward1048() {
  using enum eLobbyStatus;
  // A run priced 0 still counts: level 48 takes today's cost off the sum, whereas a level past the
  // last run adds nothing.
  const FormerPrices BeforeAutoCostDic{{45, 300}, {47, 5000}, {48, 0}};
  const FormerPrices BeforeCreatorStackCostDic{{34, 200}, {35, 0}};
  const FormerPrices BeforeCreatorTimeCostDic{{24, 300}, {29, 500}, {31, 1000}, {33, 2000}, {34, 3000}, {35, 0}};
  const FormerPrices BeforeLobbySpaceCostDic{{45, 200}};
  constexpr std::int64_t kFormerPickCost = 150;

  // Summed before the one Refund, so a price that rose offsets one that fell, and the player sees
  // a single notice.
  std::int64_t candy =
      Overpaid(CreatorMaxCount, BeforeCreatorStackCostDic, DB().CreatorDic, &CreatorTableDB::StackCountCost) +
      Overpaid(CreatorTime, BeforeCreatorTimeCostDic, DB().CreatorDic, &CreatorTableDB::ReduceTimeCost) +
      Overpaid(AutoCreate, BeforeAutoCostDic, DB().CreatorAutoDic, &CreatorAutoDB::Cost) +
      Overpaid(AutoUnion, BeforeAutoCostDic, DB().CreatorAutoDic, &CreatorAutoDB::Cost) +
      Overpaid(Space, BeforeLobbySpaceCostDic, DB().LobbySpaceDic, &LobbySpaceDB::Cost);
  for (const auto& [type, invention] : Player::InventLevel)
    candy += invention.Level * (kFormerPickCost - Tuning::InventPickCost);
  Refund(candy, 0);
}

void UpdateReward1049() {
  // Each run reaches back to the one before it: {6, 10000} covers levels 3 to 6.
  RefundCreatorUpgrade({{0, 1000}, {1, 3000}, {2, 5000}, {6, 10000}, {10, 30000}, {14, 50000}, {18, 100000}});
}

struct Gift {
  int Release;
  // Points at the live player's own flag, so a constant gift can still read and set it, and copies
  // share it.
  bool* IsReceived;
  int Candy, Meat;
  const char* Numeral;

  bool IsDue(int loadedVersion) const { return !*IsReceived && loadedVersion < Release; }
};

constexpr Gift kGift181214{1048, &Player::Event_EggMeat_181214, 3000, 10000, "Ⅰ"};
constexpr Gift kGift190122{1053, &Player::Event_EggMeat_190122, 5000, 50000, "Ⅱ"};
constexpr Gift kGift190214{1054, &Player::Event_EggMeat_190214, 5000, 50000, "Ⅲ"};
constexpr Gift kGift190419{kFirstUncompensatedVersion, &Player::Event_EggMeat_190419, 5000, 50000, "Ⅳ"};

// A new player gets the notice whatever the flag and version say. For others a gift that is not
// due returns at once, and onOkay is then not called.
void Offer(const Gift& gift, Action onOkay, int loadedVersion, bool isNewPlayer) {
  constexpr int kTitleText = 50710002, kContentText = 120000001;
  if (!isNewPlayer && !gift.IsDue(loadedVersion)) return;
  std::string title = PlayerText(kTitleText);
  // Takes out every "+ ", so "A + B" becomes "A B". Each pass shortens the title, so the loop
  // ends.
  for (std::size_t at; (at = title.find("+ ")) != std::string::npos;) title.erase(at, 2);
  ShowOkayNotice(title + gift.Numeral, Format(PlayerText(kContentText), gift.Candy, gift.Meat), {150, 105},
                 [gift, onOkay = std::move(onOkay), isNewPlayer] {
                   Player::Candy.Add(gift.Candy);
                   Player::Meat.Add(gift.Meat);
                   *gift.IsReceived = true;
                   // Comes after the wallets and the flag, so that one record holds both. For a
                   // new player saving is left to others.
                   if (!isNewPlayer) Player::SaveData(false);
                   Call(onOkay);
                 });
}

}  // namespace

void DataModifyByUpdate(int loadedVersion) {
  const auto offer = [&](const Gift& gift) {
    // Checked here although Offer checks too: Hold() is evaluated before Offer can refuse, and
    // would leave a hold with no notice to end it.
    if (gift.IsDue(loadedVersion)) Offer(gift, LoadingPopups::Hold(), loadedVersion, false);
  };
  if (loadedVersion < 26) UpdateReward26();
  if (loadedVersion < 31) UpdateReward31();
  if (loadedVersion < 1012) UpdateReward1012();
  if (loadedVersion < 1014) UpdateReward1014();
  if (loadedVersion < 1034) UpdateReward1034();
  if (loadedVersion < 1044) UpdateReward1044();
  offer(kGift181214);
  if (loadedVersion < 1047) UpdateReward1047();
  if (loadedVersion < 1048) UpdateReward1048();
  if (loadedVersion < 1049) UpdateReward1049();
  offer(kGift190122);
  offer(kGift190214);
  offer(kGift190419);
  // Has to follow the last offer, when every notice has taken its hold.
  LoadingPopups::FinishIfNoneIsOpen();
  Player::SaveData(false);  // keeps the saved time, so that the time away still counts
}

void UserProperty::EventReward181214(Action onOkay, int loadedVersion, bool isNewPlayer) {
  Offer(kGift181214, std::move(onOkay), loadedVersion, isNewPlayer);
}

void UserProperty::EventReward190122(Action onOkay, int loadedVersion, bool isNewPlayer) {
  Offer(kGift190122, std::move(onOkay), loadedVersion, isNewPlayer);
}

void UserProperty::EventReward190214(Action onOkay, int loadedVersion, bool isNewPlayer) {
  Offer(kGift190214, std::move(onOkay), loadedVersion, isNewPlayer);
}

void UserProperty::EventReward190419(Action onOkay, int loadedVersion, bool isNewPlayer) {
  Offer(kGift190419, std::move(onOkay), loadedVersion, isNewPlayer);
}

}  // namespace skarn
