/*
 * Replaces the notice texts and shows a working link button when the system language is Korean;
 * elsewhere the page keeps what the scene gave it.
 */
#include "menus/shop/UIChangeInfoByCountry.h"

#include "app/text/Localize.h"
#include "data/Settings.h"
#include "engine/scene/Fields.h"
#include "engine/system/Application.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace skarn {

REGISTER_COMPONENT(UIChangeInfoByCountry);

void UIChangeInfoByCountry::Declare(Fields& fields) { FIELDS(InfoText, InfoBttnText, InfoButton); }

void UIChangeInfoByCountry::OnStart() {
  if (!Localize::IsSystemKorean()) return;
  InfoText->Text = "구매 후 7일이 경과되었거나 우편함에서 상품 수령,\n혹은 사용 시 청약철회가 불가능한 상품입니다.";
  InfoBttnText->Text = "상세정보";
  InfoButton->Owner().SetActive(true);
  // The address is read from the settings at the click, not when the handler is added.
  InfoButton->OnClick.Add([] { Application::OpenLink(Settings::Text("shop.informationPage")); });
}

}  // namespace skarn
