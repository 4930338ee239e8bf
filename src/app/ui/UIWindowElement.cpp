/*
 * Fills the shared popup from a UIWindowInfo. SetText sizes the window first, since later steps
 * measure nodes inside it, and calls growToFitContent last, since that needs the content box
 * setResourceLine has just set. The button actions in the info are not read here.
 */
#include "app/ui/UIWindowElement.h"

#include "app/text/Localize.h"
#include "engine/scene/Fields.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace skarn {

namespace {

constexpr float kWidestButton = 64;
constexpr float kContentGap = 3;  // above the buttons or the resource line
constexpr float kSmallestContent = 6;

float TopOf(const Node& widget) { return widget.OffsetMax().y; }

}  // namespace

REGISTER_COMPONENT(UIWindowElement);

void UIWindowElement::Declare(Fields& fields) {
  FIELDS(Target, Title, Content, LButton, MButton, RButton, LBttnText, MBttnText, RBttnText, Margin);
  FIELDS(GoldIcon, CandyIcon, MeatIcon, GoldAmount, CandyAmount, MeatAmount);
}

void UIWindowElement::SetText(const UIWindowInfo& info) {
  Target->SetSize({info.WidthSize, info.HeightSize});
  Title->Text = info.Title;
  Content->Text = info.Content;
  setButtons(info);
  setResourceLine(info);
  growToFitContent();
}

// A popup's height suits the English. A longer translation may shrink a little, and beyond that gets more room.
void UIWindowElement::growToFitContent() {
  // Below the smallest size the window gains the missing height: a text preferring 70 in a box of
  // 52 adds 18. The max keeps a text that needs less than its box from shrinking the window.
  if (Content->AsShown().FontSize() >= kSmallestContent) return;
  const float lacking = Content->PreferredSize().y - Content->Owner().Size().y;
  Target->SetSize(Target->Size() + Vec2(0, std::max(0.0f, lacking)));
}

void UIWindowElement::setButtons(const UIWindowInfo& info) {
  Margin->SetActive(info.UseMargin);
  if (info.UseMargin) Margin->SetSiblingIndex(info.MarginPos);

  Node& row = *Margin->Parent();
  Layout& layout = row.Require<Layout>();
  // At least 1, or a popup without buttons would divide by zero below.
  const float count = static_cast<float>(std::max(1, info.LBActive + info.MBActive + info.RBActive));
  // The margin costs its own width plus one more spacing. In a row of 150 with spacing 5, three
  // buttons leave gaps of 10 and get 46.7 each; a lone button would get 150 and is capped at 64.
  const float gaps = layout.Spacing.x * (count - 1) + (info.UseMargin ? Margin->Size().x + layout.Spacing.x : 0);
  const float width = std::min(kWidestButton, (row.Size().x - gaps) / count);
  const auto set = [width](Node& button, Label& label, bool isShown, const std::string& text) {
    button.SetActive(isShown);
    button.SetSize({width, button.Size().y});
    label.Text = text;
  };
  set(LButton->Owner(), *LBttnText, info.LBActive, info.LBttnText);
  set(MButton->Owner(), *MBttnText, info.MBActive, info.MBttnText);
  set(RButton->Owner(), *RBttnText, info.RBActive, info.RBttnText);
  layout.Arrange();
}

void UIWindowElement::setResourceLine(const UIWindowInfo& info) {
  GoldIcon->SetActive(info.ShowGold);
  CandyIcon->SetActive(!info.ShowGold && info.ShowCandy);
  MeatIcon->SetActive(!info.ShowGold && !info.ShowCandy && info.ShowMeat);
  const bool isShown = info.ShowGold || info.ShowCandy || info.ShowMeat;
  if (isShown) GoldAmount->Text = CandyAmount->Text = MeatAmount->Text = Localize::Gold(info.ResourceAmount, false);

  Node& content = Content->Owner();
  // The gold icon's top is used whichever icon is shown, so all three need the same top edge.
  const float bottom = TopOf(isShown ? *GoldIcon : *Margin->Parent()) + kContentGap;
  content.SetOffsets({content.OffsetMin().x, bottom}, content.OffsetMax());
}

}  // namespace skarn
