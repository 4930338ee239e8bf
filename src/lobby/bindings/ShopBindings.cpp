/*
 * Lists the lobby scene's shop members, as the last of the groups that SubScene_Lobby::Declare
 * calls on its Fields.
 */
#include "engine/scene/Fields.h"
#include "lobby/SubScene_Lobby.h"
#include "menus/shop/UIShopADPartItem.h"
#include "menus/shop/UIShopGamePartItem.h"
#include "menus/shop/UIShopIAPPartItem.h"

namespace skarn {

void SubScene_Lobby::DeclareShop(Fields& fields) {
  FIELDS(ShopGameSpeedItem, ShopGameMeatGoldItem, ShopGameMeatEggItem, ShopADItem, ShopIAPMargin, ShopIAPGrowthElement,
         ShopIAPPackageElement, ShopIAPElement, ShopIAPGrowthPackColors);
}

}  // namespace skarn
