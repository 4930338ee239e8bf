#pragma once

#include <string>
#include <vector>

#include "app/events/Broadcaster.h"
#include "app/text/CharStyleSet.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace skarn {

// Keeps the label on its node showing one word, filled with the last value, in the current language.
// Every operation also works on a node that has never been active.
class UIStringController : public Component {
 public:
  static constexpr int kNoString = -1;

  int StringID = kNoString;  // the word it starts with
  bool UseGlobalFontStyleSet = true;
  std::vector<LangFontStyle> ParticularFontSet;
  bool ShortValue = false;  // SetValue shows the short unit form

  void ChangeStringID(int id);  // shows the word unfilled until a value is set again
  void SetValue(double value);
  void SetSkillValue(double first, double second);
  void SetTextValue(std::string txt);
  void SetText(std::string txt);  // as it stands, until the language changes
  void ForceInitialize() { ChangeStringID(StringID); }
  Label& GetLabel() const;

  void Declare(Fields& fields) override;

 private:
  enum class ValueType { NoValueType, Digit, Skill, String };

  void OnCreate() override { initialize(); }

  void initialize();
  void ResetTextFontData();
  void setWordAndStyleSet(eLang lang);
  void ApplyFontStyleSet(const CharStyleSet& set);
  void ApplyDefaultFontStyleSet();
  void setBottomOffset(float offset);
  void showWord();
  void showValue();

  bool forceResetData = false, isInitialized = false, isBottomMoved = false;
  CharStyleSet defaultSet;
  int stringID = kNoString;
  std::string originText;
  ValueType strValueType = ValueType::NoValueType;
  double cachedDigitValueOne = 0, cachedDigitValueTwo = 0;
  std::string cachedStrValue;
  Subscriptions canceler;
};

}  // namespace skarn
