/*
 * Looks up words by number in the game data's table and builds amounts, durations and dates around
 * them. The language is one static value, so constructing a localizer changes the result of later
 * calls everywhere. Durations come in as total minutes or seconds and are split with divisions and
 * remainders.
 */
#include "app/text/Localize.h"

#include <cmath>

#include "data/GameData.h"
#include "data/device/PhoneInfo.h"
#include "engine/core/Format.h"
#include "engine/system/Device.h"

namespace skarn {

namespace {

constexpr int kDaysText = 90000011, kHoursText = 90000012, kMinutesText = 90000013;
constexpr int kHoursThatCountAsADay = 21;
constexpr double kLongestFullGold = 1e9;

// A unit takes over at ten times its size, and shows a decimal below a hundred times.
struct NumberUnit {
  double Size;
  int WordID;
};
// The largest unit must come first, because Unit takes the first one that fits.
constexpr NumberUnit kUnits[] = {{1e18, 90000006}, {1e15, 90000005}, {1e12, 90000004},
                                 {1e9, 90000003},  {1e6, 90000002},  {1e3, 90000001}};

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Whole days are dropped: 1,500 minutes are 25 hours and give 1.
int HoursOf(int minutes) { return minutes / 60 % 24; }

std::string Amount(int textID, int count) { return Format(Localize::Word(textID), count); }

}  // namespace

Localize::Localize(eLang language) { lang = language; }

bool Localize::IsEastAsian(eLang language) {
  return language == eLang::KR || language == eLang::JP || language == eLang::ZhHans || language == eLang::ZhHant;
}

// The underscore keeps other codes that begin with the same letters, such as "kok", from matching.
bool Localize::IsSystemKorean() { return Device::Locale() == "ko" || Device::Locale().starts_with("ko_"); }

bool Localize::HasWord(int stringID) {
  const LocalizeDB* record = GameData::Instance().LocalizeDic.Find(stringID);
  return record && record->Word.Contains(lang);
}

const std::string& Localize::Word(int stringID) { return GameData::Instance().LocalizeDic[stringID].Word[lang]; }

std::string Localize::Unit(double digit) {
  for (const NumberUnit& unit : kUnits) {
    // 25,300 reaches ten thousands and shows as 25.3 of that unit, while 253,000 shows as 253.
    // Anything below 10,000, negative numbers included, passes every unit and is written in full.
    if (digit < unit.Size * 10) continue;
    return Format(digit < unit.Size * 100 ? "{0:#,###.#}{1}" : "{0:#,###}{1}", digit / unit.Size, Word(unit.WordID));
  }
  return Format("{0:#,##0}", TruncateToInt64(digit));
}

std::string Localize::Gold(double digit, bool shorten) {
  // Rounding comes before the choice of unit, so 9,999.6 becomes 10,000 and is shortened, where
  // Unit alone would show 9,999.
  const double whole = std::nearbyint(digit);
  // Even unshortened, an amount of a billion or more goes through Unit.
  return shorten || whole >= kLongestFullGold ? Unit(whole) : Format("{0:#,##0}", RoundToInt64(whole));
}

std::string Localize::TimeMinToDD(int minutes) {
  // 2,700 minutes are 1 day and 21 hours, which reads as 2 days; 1,200 minutes are 20 hours, so
  // they stay in hours.
  const int days = minutes / (60 * 24) + (HoursOf(minutes) >= kHoursThatCountAsADay ? 1 : 0);
  return days != 0 ? Amount(kDaysText, days) : TimeMinToHH(minutes);
}

std::string Localize::TimeMinToHH(int minutes) {
  return HoursOf(minutes) != 0 ? Amount(kHoursText, HoursOf(minutes)) : Amount(kMinutesText, minutes);
}

// 135 minutes give 2 hours and 15 minutes; a part that is 0 is left out.
std::string Localize::TimeMinToHHMM(int minutes) {
  const int hours = HoursOf(minutes), rest = minutes % 60;
  if (hours == 0) return Amount(kMinutesText, rest);
  return rest == 0 ? Amount(kHoursText, hours) : Amount(kHoursText, hours) + " " + Amount(kMinutesText, rest);
}

std::string Localize::TimeSecToHHMMSS(double seconds) {
  // 3,725 seconds give 01:02:05, and 125 give 02:05.
  const std::int64_t whole = TruncateToInt64(seconds), hours = whole / 3600 % 24;
  return (hours > 0 ? Format("{0:00}:", hours) : "") + Format("{0:00}:{1:00}", whole / 60 % 60, whole % 60);
}

std::string Localize::DateLocalize(DateTime date) {
  const CalendarTime at = date.Calendar();
  // The order of the date follows the phone's language, not the current one set here.
  const std::string day = IsEastAsian(PhoneInfo::Language())
                              ? Format("{0:0000}.{1:00}.{2:00}", at.Year, at.Month, at.Day)
                              : Format("{0}/{1:00}/{2:0000}", kMonths[at.Month - 1], at.Day, at.Year);
  return day + Format(" {0:00}:{1:00}:{2:00}", at.Hour, at.Minute, at.Second);
}

}  // namespace skarn
