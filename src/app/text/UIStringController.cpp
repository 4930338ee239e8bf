/*
 * Gives a label its word, value and font style, and redoes them when the language changes. Every
 * operation that changes the text first runs initialize, which records the label's own style once,
 * before a language's style covers it, and subscribes to language changes. The value setters cache
 * what they are given, so that showValue can fill originText again at any time.
 */
#include "app/text/UIStringController.h"

#include "app/App.h"
#include "app/resources/Assets.h"
#include "app/resources/UIElements.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace skarn {

namespace {

constexpr int kAlwaysDefaultStyleID = 99999995;

// Falls back to the asset when the application holds no registry.
const UIElements& Registry() {
  const UIElements* registry = App::Instance().UIElements;
  return registry ? *registry : *Ref(Assets::GetElement<UIElements>("UIElements"));
}

}  // namespace

REGISTER_COMPONENT(UIStringController);

void UIStringController::Declare(Fields& fields) {
  fields.Link(LinkKind::Text, "StringID", StringID);
  FIELDS(UseGlobalFontStyleSet, ParticularFontSet, forceResetData, ShortValue);
}

Label& UIStringController::GetLabel() const { return Owner().Require<Label>(); }

void UIStringController::initialize() {
  // With no application, as in a preview, there are no words to show.
  if (isInitialized || !App::Exists()) return;
  isInitialized = true;
  // This must precede the copy into defaultSet, so that the reset font is what later languages
  // fall back to.
  ResetTextFontData();
  const TextStyle& style = GetLabel().Style;
  // The size is stored for both fixed and shrinking labels, and the current bottom offset is kept
  // so that it can be restored.
  defaultSet = {style.Font, style.Style, style.FontSize, 0, style.FontSize, Owner().OffsetMin().y};
  // Changes go to this copy, so StringID keeps the starting word for ForceInitialize.
  stringID = StringID;
  setWordAndStyleSet(Localize::Current());
  canceler.Add(App::Instance().OnChangeLang().Subscribe(WhileAlive(this, [this](eLang lang) {
    // This puts the unfilled word back on the label, so showValue has to follow it.
    setWordAndStyleSet(lang);
    showValue();
  })));
}

void UIStringController::ResetTextFontData() {
  // Clearing the flag makes the size adjustment apply once; it adds to the label's size, so a
  // repeat would add it again.
  if (!std::exchange(forceResetData, false)) return;
  const CharStyleSet& set = Registry().DefaultFontStyleSet;
  TextStyle& style = GetLabel().Style;
  style.Font = set.Font;
  style.Style = set.FontStyle;
  style.FontSize += set.FontSizeAdj;
}

// The label's own set for the language wins over the shared one, and the recorded default comes
// last. The one excluded ID gets its word but no change of style.
void UIStringController::setWordAndStyleSet(eLang lang) {
  showWord();
  if (stringID == kAlwaysDefaultStyleID) return;
  for (const LangFontStyle& own : ParticularFontSet) {
    if (own.Language == lang) return ApplyFontStyleSet(own.StyleSet);
  }
  const CharStyleSet* shared = UseGlobalFontStyleSet ? Registry().FontStyleSetDic.Find(lang) : nullptr;
  if (shared) return ApplyFontStyleSet(*shared);
  ApplyDefaultFontStyleSet();
}

void UIStringController::ApplyFontStyleSet(const CharStyleSet& set) {
  TextStyle& style = GetLabel().Style;
  if (!set.Font.empty()) style.Font = set.Font;
  style.Style = set.FontStyle;
  const float size = style.BestFit ? set.ResizeTextMaxSize : set.FontSize;
  // The base is never the current size, so switching languages does not add adjustments up: a
  // default of 30 with -2 gives 28 each time.
  style.FontSize = (size > 0 ? size : defaultSet.FontSize) + set.FontSizeAdj;
  if (set.BottomSpace <= 0) return;
  setBottomOffset(set.BottomSpace);
  isBottomMoved = true;
}

// Only a bottom edge that a style moved goes back, so that code and layouts may place the label.
void UIStringController::ApplyDefaultFontStyleSet() {
  TextStyle& style = GetLabel().Style;
  style.Font = defaultSet.Font;
  style.Style = defaultSet.FontStyle;
  style.FontSize = defaultSet.FontSize;
  if (std::exchange(isBottomMoved, false)) setBottomOffset(defaultSet.BottomSpace);
}

void UIStringController::setBottomOffset(float offset) {
  Owner().SetOffsets({Owner().OffsetMin().x, offset}, Owner().OffsetMax());
}

void UIStringController::showWord() {
  // Without a word, the label keeps the text it already has.
  if (stringID == kNoString) return;
  originText = Localize::Word(stringID);
  GetLabel().Text = originText;
}

void UIStringController::showValue() {
  std::string& text = GetLabel().Text;
  switch (strValueType) {
    case ValueType::NoValueType: break;
    case ValueType::Digit:
      // The short form goes in as finished text, while a plain number is left to the format within
      // the word.
      text = ShortValue ? Format(originText, Localize::Unit(cachedDigitValueOne))
                        : Format(originText, cachedDigitValueOne);
      break;
    case ValueType::Skill: text = Format(originText, cachedDigitValueOne, cachedDigitValueTwo); break;
    case ValueType::String: text = Format(originText, cachedStrValue); break;
  }
}

void UIStringController::ChangeStringID(int id) {
  // The first initialize copies StringID into stringID, so it must run before the new ID is
  // stored.
  initialize();
  stringID = id;
  showWord();
}

void UIStringController::SetValue(double value) {
  initialize();
  strValueType = ValueType::Digit;
  cachedDigitValueOne = value;
  showValue();
}

void UIStringController::SetSkillValue(double first, double second) {
  initialize();
  // This also makes a later SetValue show its number in full.
  ShortValue = false;
  strValueType = ValueType::Skill;
  cachedDigitValueOne = first;
  cachedDigitValueTwo = second;
  showValue();
}

void UIStringController::SetTextValue(std::string txt) {
  initialize();
  strValueType = ValueType::String;
  cachedStrValue = std::move(txt);
  showValue();
}

void UIStringController::SetText(std::string txt) {
  // Nothing is cached, so a language change brings back the word with the last value set.
  initialize();
  GetLabel().Text = std::move(txt);
}

}  // namespace skarn
