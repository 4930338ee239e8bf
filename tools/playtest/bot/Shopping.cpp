/*
 * Spends gold and candy, keeps meat in stock, watches videos and collects rewards. Gold and candy
 * share one scheme: a function lists what could be bought with its cost and worth, and BuyBest
 * takes the best ratio, buys it and lists again, because a purchase changes levels and prices. The
 * lists come from the game's data, so no page needs to be open until something is bought.
 */
#include <algorithm>

#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/scene/Node.h"
#include "engine/ui/Controls.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/beasts/BeastSpirit.h"
#include "lobby/levels/UILevelBattle.h"
#include "lobby/levels/UILevelBattleItem.h"
#include "lobby/levels/UILevelBeast.h"
#include "lobby/levels/UILevelBeastItem.h"
#include "lobby/levels/UILevelCreate.h"
#include "menus/book/UIBookBeast.h"
#include "menus/book/UIBookBeastReward.h"
#include "menus/library/UIBookBossReward.h"
#include "menus/library/UIBossLibrary.h"
#include "menus/quests/UIQuest.h"
#include "menus/quests/UIQuestItem.h"
#include "menus/shop/UIShopADPart.h"
#include "menus/shop/UIShopADPartItem.h"
#include "menus/shop/UIShopGamePartItem.h"
#include "playtest/Sight.h"
#include "playtest/bot/Habits.h"

namespace playtest {
namespace {

constexpr int kMostPurchases = 60;  // in one visit
constexpr std::size_t kTeamSize = 5;

struct Offer {
  // Must refer to text that outlives the offer, as a literal does: BuyBest remembers the page
  // after its list of offers is gone.
  std::string_view Page;
  Button* Buy = nullptr;
  double Cost = 0, Worth = 0;  // the worth is roughly the share that it adds to the player's pace
};

GameData& DB() { return GameData::Instance(); }

// Buys the best value for money while it can be paid, and otherwise saves up for it.
template <class Wallet>
void BuyBest(Hand& hand, const Wallet& wallet, std::vector<Offer> (*listOffers)()) {
  std::string_view page;
  for (int bought = 0; bought < kMostPurchases; ++bought) {
    const std::vector<Offer> offers = listOffers();
    // Worth 0.5 at a cost of 100 beats worth 0.6 at 200, as 0.005 is more than 0.003. The cost
    // must therefore be above zero.
    const auto best = std::ranges::max_element(offers, {}, [](const Offer& offer) { return offer.Worth / offer.Cost; });
    if (best == offers.end() || best->Cost > static_cast<double>(wallet.Value())) return;
    // The exchange stores the new page and hands back the old one, so the tab is opened only when
    // the page changes, and by then `page` already names the new one.
    if (best->Page != std::exchange(page, best->Page) && !hand.Open(Tab::Upgrade, page)) return;
    if (!hand.Click(best->Buy)) return;
  }
}

bool IsShown(const Component& row) { return row.Owner().ActiveSelf(); }

void AddBattleItems(std::vector<Offer>& offers, std::initializer_list<std::pair<eBattleItem, double>> weights) {
  for (const auto& [item, weight] : weights) {
    const UILevelBattleItem& row = *Ruler().LevelBattle->ItemDic[item];
    // The page shows the row once the account level opens it; out of sight, the row itself catches up only later.
    const bool isOpen = UserProperty::AccountLevel.Value() >= DB().BattleFuncActiveDic[item];
    if (!isOpen || DB().IsBattleItemMaxLevel(item)) continue;
    // Each level makes the next worth less: a weight of 0.5 gives 0.05 at level 0 but 0.01 at
    // level 40.
    offers.push_back({"UpgradeTabs/BattleTab", row.LevelUp, DB().GetBattleItemLevelUpCost(item),
                      weight / (10 + UserProperty::BattleFuncLevel[item].Value())});
  }
}

std::vector<Offer> GoldOffers() {
  std::vector<int> team;
  for (const BeastSpirit* beast : Ruler().Babies) team.push_back(beast->ID());
  std::ranges::sort(team, std::greater());
  // The five highest ids stand in for the team, wherever those beasts are. Taking the smaller size
  // keeps a short list from being padded with zeros, which are not beasts.
  team.resize(std::min(team.size(), kTeamSize));
  double teamPower = 0;
  for (const int id : team) teamPower += DB().GetBeastPower(id);

  std::vector<Offer> offers;
  for (const int id : team) {
    const int level = UserProperty::BeastLevel[id].Value();
    if (level >= GameData::BeastMaxLevel) continue;
    // Power grows with the square of the level, and a kind shares its level with its mutant.
    const auto members = std::ranges::count(team, NormalBeastID(id), NormalBeastID);
    // Two team members of one kind, each with power 100 at level 8, gain 2 * 100 * 2 / 10 = 40. In
    // a team with a power of 500 that is a worth of 0.08.
    const double gain = static_cast<double>(members) * DB().GetBeastPower(id) * 2 / (level + 2);
    // The row is looked up under the normal form if that is known, and otherwise under the
    // mutant's own id.
    const int shownForm = UserProperty::BeastKnownDic[NormalBeastID(id)] ? NormalBeastID(id) : id;
    offers.push_back({"UpgradeTabs/BeastsTab", Ruler().LevelBeast->ItemDic[shownForm]->LevelUp,
                      DB().GetBeastLevelUpCost(id), gain / teamPower});
  }
  using enum eBattleItem;
  AddBattleItems(offers, {{GoldPower, 0.5},
                          {GoldCriChance, 0.05},
                          {GoldCriRatio, 0.05},
                          {GoldLootRatio, 0.2},
                          {GoldSupportPowerA, 0.1},
                          {GoldSupportPowerB, 0.1},
                          {GoldSupportPowerC, 0.1}});
  return offers;
}

std::vector<Offer> CandyOffers() {
  using enum eLobbyStatus;
  std::vector<Offer> offers;
  // The first pair is spelled out to fix the type of the list; the others convert to it.
  for (const auto& [function, weight] : {std::pair{CreatorUpgrade, 30.0},
                                         {Space, 1},
                                         {CreatorTime, 1.5},
                                         {CreatorMaxCount, 0.3},
                                         {AutoCreate, 0.7},
                                         {AutoUnion, 0.7},
                                         {UnionUpgradeChance, 0.5}}) {
    const UILevelCreateItem& row = *Ruler().LevelCreate->ItemDic[function];
    const int level = UserProperty::LobbyFuncLevel[function].Value();
    // The creator should stay a few grades behind the best beast, whose grade the stage holds back.
    const bool isTooEarly = function == CreatorUpgrade && BeastIDOfGrade(level + 5) > UserProperty::BeastKnownMaxID;
    if (!IsShown(row) || DB().IsLobbyStatusMaxLevel(function) || isTooEarly) continue;
    offers.push_back({"UpgradeTabs/CreatorTab", row.LevelUp,
                      static_cast<double>(DB().GetLobbyStatusLevelUpCost(function)), weight / (10 + level)});
  }
  using enum eBattleItem;
  AddBattleItems(offers, {{CandyPower, 1},
                          {CandyCriChance, 0.3},
                          {CandyCriRatio, 0.3},
                          {CandyLootRatio, 0.5},
                          {CandyRecoveryBattle, 0.3},
                          {CandyRecoveryLobby, 0.05}});

  constexpr int kInventionsFromLevel = 35;
  if (UserProperty::AccountLevel.Value() >= kInventionsFromLevel && !DB().IsAllInventFinished()) {
    Node* bench = LobbyScene().Owner().FindDescendant("Bench");
    // The worth falls as inventions are finished: 0.03 at progress 0, but 0.005 at 0.5.
    offers.push_back({"UpgradeTabs/InventionsTab", bench->FindDescendant("Invent")->Get<Button>(),
                      GameData::InventPickCost, 0.03 / (1 + 10 * DB().GetInventProgress())});
  }
  return offers;
}

}  // namespace

void SpendGold(Hand& hand) { BuyBest(hand, UserProperty::Gold, GoldOffers); }

void SpendCandy(Hand& hand) {
  const bool wantsSpeed = !UserProperty::IsRemainShopSpeedBuff() && hand.Open(Tab::Shop, "ShopTabs/GoodsTab");
  // When the buff has run out and its button cannot be pressed, nothing else is bought, so the
  // candy is kept for the buff. If the shop page itself does not open, the ordinary shopping goes
  // on.
  if (wantsSpeed && !hand.Click("speedbuff.candy1/Buy")) return;
  BuyBest(hand, UserProperty::Candy, CandyOffers);
}

void BuyMeat(Hand& hand) {
  constexpr int kMergesInStock = 20;
  // The best known kind may be past merging, so the price is taken from the highest kind that
  // still merges. At 50 meat a merge, the bot buys below 1000.
  const int best = std::min(NormalBeastID(UserProperty::BeastKnownMaxID), GameData::MaxUnionalbleBeast);
  if (UserProperty::Meat.Value() >= kMergesInStock * DB().GetBeastUnionCost(best)) return;
  if (!hand.Open(Tab::Shop, "ShopTabs/GoodsTab")) return;
  // Eggs are the second choice, used only when the gold button cannot be pressed. One visit buys
  // once.
  if (!hand.Click(LobbyScene().ShopGameMeatGoldItem->BuyButton))
    hand.Click(LobbyScene().ShopGameMeatEggItem->BuyButton);
}

void WatchVideos(Hand& hand) {
  for (const auto& [type, row] : Ruler().ShopADPart->ItemDic) {
    // Opening the page clears the screen first, so one video is sat through before the next is
    // started.
    if (!UserProperty::IsUnderCoolTime(type) && hand.Open(Tab::Shop, "ShopTabs/VideosTab")) hand.Click(row->ADButton);
  }
}

void CollectRewards(Hand& hand) {
  const auto collect = [&hand](const Node* notice, std::string_view page, const auto& rewards) {
    // The notice decides whether the page is worth a visit; without it the bot would leaf through
    // all three pages each time.
    if (!notice->ActiveSelf() || !hand.Open(Tab::Rewards, page)) return;
    // A reward may be ready several times over, so its button is pressed until it can no longer be
    // used.
    for (const auto& [key, reward] : rewards) {
      while (hand.Click(reward->GetButton)) continue;
    }
  };
  const SubScene_Lobby& lobby = LobbyScene();
  collect(lobby.RewardNoticeQuest, "RewardTabs/QuestTab", Ruler().QuestMaster->ItemDic);
  collect(lobby.RewardNoticeBook, "RewardTabs/BookTab", Ruler().BookBeast->RewardButtonDic);
  collect(lobby.RewardNoticeBoss, "RewardTabs/BossTab", Ruler().BossLibrary->RewardButtonDic);
}

}  // namespace playtest
