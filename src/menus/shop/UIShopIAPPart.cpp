/*
 * Builds the real-money page once the store has sent its prices, and takes a purchase from the
 * click to its result. Open asks for the prices, Initialize makes the groups and rows, and
 * ReloadInfo decides from the saved purchases which rows are on sale. A purchase blocks the screen
 * until the store answers; after a success the rows are reloaded and the next growth pack is
 * announced. MarginList and orderGrowthPack are read by position, so their order matters.
 */
#include "menus/shop/UIShopIAPPart.h"

#include "app/App.h"
#include "app/text/UIStringController.h"
#include "app/ui/UIService.h"
#include "battle/GameHost.h"
#include "battle/GameScreen.h"
#include "data/GameData.h"
#include "data/Settings.h"
#include "data/UserProperty.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Controls.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/beasts/BeastSpirit.h"
#include "menus/shop/UIShopIAPPartItem.h"

namespace skarn {
namespace {

constexpr int kGrowthTitle = 78000010, kPackageTitle = 78000011, kCandyTitle = 78000012, kNextPack = 50793003;

// The sort is stable, so products with equal prices keep their ShopDic order.
std::vector<std::string> ProductsByPrice(eShopGoods type) {
  const auto& shop = GameData::Instance().ShopDic;
  std::vector<std::string> ids;
  for (const auto& [id, goods] : shop) {
    if (goods.Type == type) ids.push_back(id);
  }
  std::ranges::stable_sort(ids, {}, [&](const std::string& id) { return shop[id].Price; });
  return ids;
}

template <class Row>
Row& AddBeside(const Row& sample) {
  return CloneOf(sample, sample.Owner().Parent());
}

void SetOnSale(UIShopIAPPartItem& row, bool onSale) {
  row.Owner().SetActive(onSale);
  row.BuyButton->SetEnabled(onSale);
}

}  // namespace

UIShopIAPPart::UIShopIAPPart() : orderGrowthPack(Settings::List("shop.growthOrder")) {}

void UIShopIAPPart::Open() {
  Seller->RequestPrices([this](const Store::PriceTexts& prices) { Initialize(prices); });

  // The game may have ended between the purchase's save and the closing of its popup.
  const auto isGift = [](const auto& baby) { return baby->SelfData->ID == kGiftBeastID; };
  if (!UserProperty::BeastKnownDic[kGiftBeastID] && std::ranges::any_of(Ruler().Babies, isGift)) {
    Ruler().RequestAnnounceNewBeast(kGiftBeastID);
  }
}

void UIShopIAPPart::Initialize(const Store::PriceTexts& priceDic) {
  // A second price reply must not build the page twice.
  if (IsInitialized) return;
  const SubScene_Lobby& lobby = LobbyScene();

  AddTitle(kGrowthTitle);
  // Growth packs go without a visible title, but the entry stays so that the package title keeps
  // index 1, which ReloadInfo uses.
  MarginList[0]->Owner().SetActive(false);
  std::vector<UIShopIAPPartGrowthItem*> growthRows;
  for (const std::string& id : orderGrowthPack)
    AddRow(id, *growthRows.emplace_back(&AddBeside(*lobby.ShopIAPGrowthElement)));

  AddTitle(kPackageTitle);
  for (const std::string& id : ProductsByPrice(eShopGoods::IAP_Package))
    AddRow(id, AddBeside(*lobby.ShopIAPPackageElement));

  AddTitle(kCandyTitle);
  const std::vector<std::string> candies = ProductsByPrice(eShopGoods::IAP);
  // Six products give three rows, the cheapest two first. The test adds to i because size() - 1
  // would wrap round on an empty list; a product without a partner gets no row.
  for (std::size_t i = 0; i + 1 < candies.size(); i += 2) {
    UIShopBookTypeElement& pair = AddBeside(*lobby.ShopIAPElement);
    pair.Initialize();
    AddRow(candies[i], *pair.ItemLeft);
    AddRow(candies[i + 1], *pair.ItemRight);
  }

  // This sets each row's ItemType, which ReloadInfo below depends on, and the growth titles, which
  // the numerals then go into.
  for (const auto& [id, row] : ItemDic) row->Initialize(*this, id, priceDic[id]);
  for (int i = 0; i < std::ssize(growthRows); ++i) {
    growthRows[i]->SetColor(i);
    growthRows[i]->SetRomeNumber(i);
  }
  const std::initializer_list<const Component*> samples = {lobby.ShopIAPMargin, lobby.ShopIAPGrowthElement,
                                                           lobby.ShopIAPPackageElement, lobby.ShopIAPElement};
  for (const Component* sample : samples) sample->Owner().SetActive(false);
  ReloadInfo();
  IsInitialized = true;
}

void UIShopIAPPart::AddTitle(int titleID) {
  MarginList.emplace_back(&AddBeside(*LobbyScene().ShopIAPMargin))->GroupTitle->ChangeStringID(titleID);
}

void UIShopIAPPart::AddRow(const std::string& productID, UIShopIAPPartItem& row) {
  row.Owner().SetName(productID);
  ItemDic.Add(productID, &row);
}

void UIShopIAPPart::ReloadInfo() {
  // There is nothing to refresh until the prices have come and the page is built.
  if (MarginList.empty()) return;
  const std::size_t bought = UserProperty::PurchasedGrowthPackages.size();
  // The number of packs bought is the place of the next one: after two, it is orderGrowthPack[2],
  // the third. When all are bought, the placeholder leaves every growth row off sale.
  const std::string nextPack = bought < orderGrowthPack.size() ? orderGrowthPack[bought] : "nothing";
  const std::string marker = Settings::Text("shop.firstPurchaseMarker");

  bool hasFirstPurchase = false;
  for (const auto& [id, row] : ItemDic) {
    if (std::ranges::count(UserProperty::PurchasedPackages, id) > 0) {
      SetOnSale(*row, false);
    } else if (id.find(marker) != std::string::npos) {
      hasFirstPurchase = true;
    }
    if (row->ItemType != eShopGoods::IAP_Growth) continue;
    // Growth rows go by their place in the order alone, and this overrides what the purchase list
    // set above.
    SetOnSale(*row, id == nextPack);
    if (id == nextPack) row->Owner().Require<UIShopIAPPartGrowthItem>().ExecuteEmphasis();
  }
  // Index 1 is the package title; it goes when no unbought product carries the marker in its id.
  if (!hasFirstPurchase) MarginList[1]->Owner().SetActive(false);
}

void UIShopIAPPart::RequestPurchase(const std::string& productID) {
  App::Instance().UI->CallBlocker();
  // productID is captured by value, so the answer can come after this call has returned.
  Seller->Purchase(productID, [this, productID](ePurchaseResult result) { OnPurchaseEnd(productID, result); });
}

void UIShopIAPPart::OnPurchaseEnd(const std::string& productID, ePurchaseResult result) {
  App::Instance().UI->DismissBlocker();
  if (result == ePurchaseResult::Cancelled) return ShowAlertCancel();
  if (result == ePurchaseResult::Failed) return ShowAlertFail(eResultShop::DISCONNECT);

  PackageAddBeast(productID);  // first, so that the grant's save holds it
  ShowIAPSuccess(productID);
  PlayUISound("Lobby_BuyCandy");
  ReloadInfo();
  ShowPopupNextPack(productID);
}

void UIShopIAPPart::ShowPopupNextPack(const std::string& requestedGoodsID) const {
  // Buying the first pack gives 1, shown as II. For the last pack, or an id outside the order, the
  // result reaches the size and no notice appears.
  const auto next = std::ranges::find(orderGrowthPack, requestedGoodsID) - orderGrowthPack.begin() + 1;
  if (next >= std::ssize(orderGrowthPack)) return;
  const std::string_view numeral = UIShopIAPPartGrowthItem::Numeral(static_cast<int>(next));
  ShowShopNotice(kSuccessTitle, Format(Localize::Word(kNextPack), numeral), 155, 90);
}

void UIShopIAPPart::PackageAddBeast(const std::string& requestedGoodsID) {
  if (!IsTopGrowthPack(requestedGoodsID)) return;
  BeastSpirit& gift =
      Ruler().AddNewBeastSpirit(kGiftBeastID, GameHost::GameScreen().LobbyOffsetCenter, 1, ePawnState::Lobby_Idle);
  gift.SelfData->IsLock = true;
  gift.DisplayLockInfo();
}

}  // namespace skarn
