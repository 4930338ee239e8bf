#pragma once

#include <string>
#include <string_view>

#include "data/Kinds.h"
#include "data/device/OptionData.h"

namespace skarn {

// What the game knows of the device, and the small files beside the save. A file that cannot be written is not an
// error: the choice then holds for this run only.
class PhoneInfo {
 public:
  static void Reset();

  static void InitializePlatform();
  static bool IsAndroid();
  static bool IsEnableNetwork();
  static std::string UID();
  static std::string Model();

  static void InitializeScreenInfo();
  static void InitializeScreenInfo(float width, float height);
  static float ScreenRatio();  // width / height
  static eScreenType ScreenType();
  static float ScreenMatchValue();  // how far a canvas scales by height rather than width

  // Names for `DataFolder`. The first is "<name>.data"; the other two make the folders of backups.
  static std::string GetSavePath(std::string_view filename);
  static std::string GetBackupSavePath(int slot);
  static std::string GetEmergencyBackupSavePath();

  static bool IsKRAgreementAccepted();
  static void SetKRAgreementAccepted(bool accepted);  // cannot be withdrawn
  static bool IsEUAgreementAccepted();
  static void SetEUAgreementAccepted(bool accepted);
  static bool IsEUCountry();  // also when the country is unknown
  static void ForceSetToEUCountry();
  static bool IsInDeveloperZone(std::string_view wifiName);

  // The choice of this run, else the stored one, else the system's language, else English.
  static eLang Language() { return GetLanguage(); }
  static eLang GetLanguage();
  static void SetLanguage(eLang lang);

  // Reads the options file, in which a bad line takes its default. With no file, writes and returns the current
  // options.
  static skarn::OptionData OptionData();
  static void SetCurrentConfigData();
};

}  // namespace skarn
