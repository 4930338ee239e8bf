/*
 * Answers questions about the device, screen, country and language, and keeps small choices in
 * files of their own. Answers found once stay in one shared state, which Reset returns to its
 * defaults, so the platform and screen must then be initialised again. Language and options are
 * read from their files, with the system's language or the current options written when there is
 * nothing usable. Agreements are marker files whose existence alone counts. Writes are queued
 * behind the game, whereas reads happen at once.
 */
#include "data/device/PhoneInfo.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <tuple>
#include <utility>

#include "data/GameLink.h"
#include "data/Settings.h"
#include "data/UserProperty.h"
#include "data/tables/TableText.h"
#include "engine/core/Time.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "engine/system/Storage.h"

namespace skarn {
namespace {

constexpr const char* kConfigFile = "Config";
constexpr std::size_t kMaxConfigBytes = 4096;  // seven short lines; a longer file is damage, and is written anew
constexpr const char* kLanguageFile = "Language";
constexpr const char* kKRMarker = "KRAgrAccepted";
constexpr const char* kEUMarker = "EUAgrAccepted";
constexpr std::string_view kUnknownCountry = "empty";

struct ScreenShape {
  float RatioAbove;
  eScreenType Type;
  float MatchValue;
};

// Tried from the top, so the bounds must fall. A 1080 by 1920 screen has 0.5625, which is not
// above 0.5725 but is above 0.51: Wide16_9, matching 0.4.
constexpr ScreenShape kShapes[]{{0.635f, eScreenType::Wide3_4, 0.86f},
                                {0.5725f, eScreenType::Wide16_10, 0.6f},
                                {0.51f, eScreenType::Wide16_9, 0.4f},
                                {0, eScreenType::Wide18_9, 0}};

// The shape stands at 16:9 until the screen is initialised.
struct State {
  bool isAndroid = false;
  float screenRatio = 0;
  ScreenShape shape{0, eScreenType::Wide16_9, 0};
  bool isBelongToEU = false;
  eLang language = eLang::Unknown;
  std::string uid;
} state;

std::string Cased(std::string_view text, int (*convert)(int)) {
  std::string result(text);
  // The cast matters: a negative char handed to these C functions is undefined behaviour.
  for (char& letter : result) letter = char(convert(static_cast<unsigned char>(letter)));
  return result;
}

// Behind the game: the options change in play, as a popup is answered.
void WriteIfPossible(const char* name, std::string content) {
  DataFolder::WriteBehind(PhoneInfo::GetSavePath(name), std::move(content));
}

// Its folder is made by the write, which follows no link.
std::string BackupPath(const std::string& name) { return "Backups/" + name; }

// From a locale such as "pt_BR".
eLang SystemLanguage() {
  const std::string locale = Cased(Device::Locale(), ::toupper);
  // "PT_BR" is cut to "PT", which is then looked up among the names of eLang; Korean, Japanese and
  // Chinese go by other names there and are handled first.
  const std::string code = locale.substr(0, locale.find_first_of("_-.@"));
  if (code == "KO") return eLang::KR;
  if (code == "JA") return eLang::JP;
  if (code == "ZH") {
    const auto names = [&](const char* part) { return locale.find(part) != std::string::npos; };
    // A named script outranks the region: "zh-Hans-HK" is simplified although it names HK, "zh_TW"
    // is traditional, and a bare "zh" is simplified.
    return !names("HANS") && (names("HANT") || names("TW") || names("HK") || names("MO")) ? eLang::ZhHant
                                                                                          : eLang::ZhHans;
  }
  return ParseEnum<eLang>(code).value_or(eLang::EN);
}

// The lines of the options file, in order.
template <class Visit>
void ForEachOption(OptionData& options, Visit visit) {
  // This order is the file format, shared by reading and writing. The file carries no names, so
  // moving an entry would give stored values to the wrong options.
  for (int* number : {&options.BGM, &options.SFX, &options.Frame}) visit(*number);
  for (bool* flag : {&options.PreventSleep, &options.PushNotice, &options.DidRating, &options.AllowHaptic})
    visit(*flag);
}

// An unreadable number leaves the option as it came in, which is its default.
void ReadOption(std::string_view line, int& number) { number = ParseInt(line).value_or(number); }

void ReadOption(std::string_view line, bool& flag) {
  // Lower case, because the file is written with "True" and "False".
  const std::string word = Cased(Trimmed(line), ::tolower);
  if (word == "true" || word == "false") flag = word == "true";
}

std::string OptionLine(int number) { return std::to_string(number) + "\n"; }
std::string OptionLine(bool flag) { return flag ? "True\n" : "False\n"; }

}  // namespace

void PhoneInfo::Reset() { state = {}; }

void PhoneInfo::InitializePlatform() {
#ifdef __ANDROID__
  state.isAndroid = true;
#endif
}

bool PhoneInfo::IsAndroid() { return state.isAndroid; }
bool PhoneInfo::IsEnableNetwork() { return Device::IsNetworkReachable(); }
std::string PhoneInfo::Model() { return Device::Model(); }

std::string PhoneInfo::UID() {
  if (state.uid.empty()) state.uid = Device::Id();
  return state.uid;
}

void PhoneInfo::InitializeScreenInfo() { InitializeScreenInfo(kScreenSize.x, kScreenSize.y); }

void PhoneInfo::InitializeScreenInfo(float width, float height) {
  state.screenRatio = width / height;
  // The search leaves out the last row, so finding nothing yields that row rather than the end,
  // and the result can always be dereferenced.
  state.shape = *std::find_if(std::begin(kShapes), std::end(kShapes) - 1,
                              [](const ScreenShape& shape) { return state.screenRatio > shape.RatioAbove; });
}

float PhoneInfo::ScreenRatio() { return state.screenRatio; }
eScreenType PhoneInfo::ScreenType() { return state.shape.Type; }
float PhoneInfo::ScreenMatchValue() { return state.shape.MatchValue; }

std::string PhoneInfo::GetSavePath(std::string_view filename) { return fmt::format("{0}.data", filename); }
std::string PhoneInfo::GetBackupSavePath(int slot) { return BackupPath(std::to_string(slot)); }

std::string PhoneInfo::GetEmergencyBackupSavePath() {
  const CalendarTime now = Time::UtcNow().ToLocal().Calendar();
  // Local time, padded so that names sort by date: 5 March 2024, 07:08:09 gives
  // "20240305070809.data". Two backups within one second share a name.
  return BackupPath(
      fmt::format("{}{:02}{:02}{:02}{:02}{:02}.data", now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second));
}

bool PhoneInfo::IsKRAgreementAccepted() { return DataFolder::Exists(GetSavePath(kKRMarker)); }
bool PhoneInfo::IsEUAgreementAccepted() { return DataFolder::Exists(GetSavePath(kEUMarker)); }

void PhoneInfo::SetKRAgreementAccepted(bool accepted) {
  // The empty file is the acceptance itself; false is ignored.
  if (accepted) WriteIfPossible(kKRMarker, "");
}

void PhoneInfo::SetEUAgreementAccepted(bool accepted) {
  if (accepted) {
    WriteIfPossible(kEUMarker, "");
  } else {
    DataFolder::RemoveBehind(GetSavePath(kEUMarker));
  }
}

bool PhoneInfo::IsEUCountry() {
  // The EU, the rest of the EEA and the United Kingdom.
  static constexpr std::string_view kCountries[]{"gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg",
                                                 "se", "es", "sk", "si", "ie", "ee", "gb", "at", "it", "cz", "hr",
                                                 "cy", "pt", "pl", "fr", "fi", "hu", "is", "no", "li"};
  // Only a yes is kept. After a no, the next call asks for the country again.
  if (state.isBelongToEU) return true;
  std::string code = Cased(GameLink::Current().CountryCode(false), ::tolower);
  if (code == kUnknownCountry) code = Cased(GameLink::Current().CountryCode(true), ::tolower);
  // A country still unknown after the second way of asking counts as the EU.
  state.isBelongToEU = code == kUnknownCountry || std::count(std::begin(kCountries), std::end(kCountries), code) > 0;
  return state.isBelongToEU;
}

void PhoneInfo::ForceSetToEUCountry() { state.isBelongToEU = true; }

bool PhoneInfo::IsInDeveloperZone(std::string_view wifiName) {
  const std::vector<std::string> networks = Settings::List("developer.networks");
  return std::count(networks.begin(), networks.end(), wifiName) > 0;
}

eLang PhoneInfo::GetLanguage() {
  if (state.language == eLang::Unknown) {
    // A missing file and a name that eLang lacks both end as Unknown.
    state.language =
        ParseEnum<eLang>(DataFolder::Read(GetSavePath(kLanguageFile)).value_or("")).value_or(eLang::Unknown);
  }
  // The system's language is stored as if chosen, so a later change of it on the device does not
  // alter the game's.
  if (state.language == eLang::Unknown) SetLanguage(SystemLanguage());
  return state.language;
}

void PhoneInfo::SetLanguage(eLang lang) {
  state.language = lang;
  WriteIfPossible(kLanguageFile, std::string(EnumName(lang)));
}

OptionData PhoneInfo::OptionData() {
  const std::optional<std::string> text = DataFolder::Read(GetSavePath(kConfigFile));
  if (!text || text->size() > kMaxConfigBytes) {
    SetCurrentConfigData();
    return UserProperty::Options;
  }
  const std::vector<std::string_view> lines = SplitLines(*text);
  auto line = lines.begin();
  // Qualified because inside this class the bare name means the method.
  skarn::OptionData options;
  ForEachOption(options, [&](auto& option) {
    // A short file leaves the remaining options at their defaults, and surplus lines are ignored.
    if (line != lines.end()) ReadOption(*line++, option);
  });
  // A stored volume of 15 becomes 10, and -3 becomes 0.
  for (int* volume : {&options.BGM, &options.SFX}) *volume = std::clamp(*volume, 0, options.kMaxVolume);
  return options;
}

void PhoneInfo::SetCurrentConfigData() {
  std::string text;
  ForEachOption(UserProperty::Options, [&](auto option) { text += OptionLine(option); });
  WriteIfPossible(kConfigFile, text);
}

}  // namespace skarn
