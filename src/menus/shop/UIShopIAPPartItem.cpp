/*
 * Fills the product rows of the real-money page from ShopDic and sends their clicks back to it.
 * Each override of Initialize runs the base one first, which sets the id, icon, amounts, price and
 * click handler, and then adds what its kind shows. Growth rows are finished by the page, which
 * knows their place in the order and passes it in for the colour and numeral.
 */
#include "menus/shop/UIShopIAPPartItem.h"

#include "app/App.h"
#include "app/resources/UIElements.h"
#include "app/text/UIStringController.h"
#include "data/GameData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "lobby/Lobby.h"
#include "lobby/SubScene_Lobby.h"
#include "menus/shop/UIShopIAPPart.h"

namespace skarn {
namespace {

constexpr int kPackDescription = 50793002, kTopPackDescription = 50793005;
constexpr std::string_view kNumerals[] = {"I", "II", "III", "IV", "V"};

const ShopDB& Goods(const std::string& id) { return GameData::Instance().ShopDic[id]; }

}  // namespace

REGISTER_COMPONENT(UIShopIAPPartItem);
REGISTER_COMPONENT(UIShopIAPPartPackItem);
REGISTER_COMPONENT(UIShopIAPPartGrowthItem);
REGISTER_COMPONENT(UIShopBookTypeElement);
REGISTER_COMPONENT(UIShopMargin);

void UIShopIAPPartItem::Declare(Fields& fields) {
  FIELDS(Name, Bonus, Omake, BonusObj, OmakeObj, Icon, BuyButton, Cost);
}

// Call it once for a row, because each call adds another click handler. The price is the store's
// own text, shown unchanged.
void UIShopIAPPartItem::Initialize(UIShopIAPPart& master, const std::string& id, const std::string& price) {
  const ShopDB& goods = Goods(id);
  Master = &master;
  ID = id;
  ItemType = goods.Type;
  Icon->Picture = App::Instance().UIElements->ShopIconDic[id];
  Name->SetValue(goods.CandyCount);
  Bonus->SetValue(goods.BonusCount);
  BonusObj->SetActive(goods.BonusCount != 0);
  Omake->ShortValue = true;
  Omake->SetValue(goods.GoldCount);
  OmakeObj->SetActive(goods.GoldCount != 0);
  Cost->Text = price;
  BuyButton->OnClick.Add([this] { Master->RequestPurchase(ID); });
}

void UIShopIAPPartPackItem::Declare(Fields& fields) {
  UIShopIAPPartItem::Declare(fields);
  FIELDS(PackageName, Total);
}

void UIShopIAPPartPackItem::Initialize(UIShopIAPPart& master, const std::string& id, const std::string& price) {
  UIShopIAPPartItem::Initialize(master, id, price);
  // With 1000 candy and a bonus of 200, the total is 1200.
  Total->SetValue(Goods(id).CandyCount + Goods(id).BonusCount);
  PackageName->ChangeStringID(Goods(id).GoodsStringID);
}

void UIShopIAPPartGrowthItem::Declare(Fields& fields) {
  UIShopIAPPartItem::Declare(fields);
  FIELDS(PackageName, Descript, Back, Emphasis, OneTimeLebel, AddDescriptText);
}

void UIShopIAPPartGrowthItem::Initialize(UIShopIAPPart& master, const std::string& id, const std::string& price) {
  UIShopIAPPartItem::Initialize(master, id, price);
  const bool isTop = UIShopPart::IsTopGrowthPack(id);
  PackageName->ChangeStringID(Goods(id).GoodsStringID);
  Emphasis->SetActive(false);
  // Just one of these two nodes shows: the added description on the top pack, the one-time label
  // on the others.
  AddDescriptText->SetActive(isTop);
  OneTimeLebel->SetActive(!isTop);
  Descript->ChangeStringID(isTop ? kTopPackDescription : kPackDescription);
}

std::string_view UIShopIAPPartGrowthItem::Numeral(int position) {
  return position < std::ssize(kNumerals) ? kNumerals[position] : "";
}

void UIShopIAPPartGrowthItem::SetColor(int position) {
  // The scene needs a colour for each place in the growth order.
  Back->Color = LobbyScene().ShopIAPGrowthPackColors.at(position);
}
void UIShopIAPPartGrowthItem::SetRomeNumber(int position) { PackageName->SetTextValue(std::string(Numeral(position))); }
void UIShopIAPPartGrowthItem::ExecuteEmphasis() { Emphasis->SetActive(true); }

void UIShopBookTypeElement::Declare(Fields& fields) { FIELDS(ItemSample); }

// The sample itself becomes the left product and its copy the right one. The page calls this
// before it initializes either, so the copy starts without the left one's data or click handler.
void UIShopBookTypeElement::Initialize() {
  ItemLeft = ItemSample;
  ItemRight = &CloneOf(*ItemSample, ItemSample->Owner().Parent());
}

void UIShopMargin::Declare(Fields& fields) { FIELDS(GroupTitle); }

}  // namespace skarn
