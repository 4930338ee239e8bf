#pragma once

#include <string>

#include "data/Kinds.h"
#include "engine/core/DateTime.h"

namespace skarn {

// Texts, numbers and times in the current language. There is one current language, so every operation is static;
// making a localizer sets it.
class Localize {
 public:
  explicit Localize(eLang language);

  static eLang Current() { return lang; }
  static bool IsEastAsian(eLang language);
  static bool IsSystemKorean();  // the device's language, whatever the player chose

  static bool HasWord(int stringID);
  static const std::string& Word(int stringID);  // fails when the table lacks it

  static std::string Unit(double digit);  // 9,999 then 10K ... 10,000K then 10M
  static std::string Gold(double digit, bool shorten = true);

  static std::string TimeMinToDD(int minutes);  // in one whole unit: days, hours or minutes
  static std::string TimeMinToHH(int minutes);
  static std::string TimeMinToHHMM(int minutes);
  static std::string TimeSecToHHMMSS(double seconds);  // days are not shown, nor 0 hours
  static std::string DateLocalize(DateTime date);

 private:
  static inline eLang lang = eLang::EN;
};

}  // namespace skarn
