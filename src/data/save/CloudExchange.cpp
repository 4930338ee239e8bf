#include <tuple>

#include "data/GameLink.h"
#include "data/UserProperty.h"
#include "data/device/PhoneInfo.h"
#include "data/player/LoadingPopups.h"
#include "data/save/SaveCodec.h"
#include "data/save/SaveStore.h"
#include "engine/core/Time.h"
#include "engine/system/Application.h"
#include "engine/system/Storage.h"

namespace skarn {
namespace {

using save::Json;

constexpr int kReplacedTitle = 82000971, kReplacedText = 82000977, kQuitText = 99000000;
constexpr int kFailedTitle = 82000980, kFailedText = 82000982, kOkayText = 10;

// What the cloud holds: the save, and enough about it to compare it with the local one. Every member is a text.
struct CloudSaveMeta {
  std::string Device;
  SaveSummary Summary;
  DateTime UploadedAt;
  std::string SaveData;
};

SaveSummary LocalSummary() {
  return {.Level = UserProperty::AccountLevel.Value(),
          .Stage = UserProperty::CurrentStage.Value(),
          .Meat = UserProperty::Meat.Value(),
          .Candy = UserProperty::Candy.Value(),
          .Gold = UserProperty::Gold.Value()};
}

std::string MetaText(const CloudSaveMeta& meta) {
  return save::Indented({{"Device", meta.Device},
                         {"Level", std::to_string(meta.Summary.Level)},
                         {"Stage", std::to_string(meta.Summary.Stage)},
                         {"Meat", std::to_string(meta.Summary.Meat)},
                         {"Gold", save::Encode(meta.Summary.Gold).dump()},
                         {"Egg", std::to_string(meta.Summary.Candy)},
                         {"DateTime", save::DateText(meta.UploadedAt)},
                         {"SaveData", meta.SaveData}});
}

// Empty unless every member can be read and the save would load.
std::optional<CloudSaveMeta> ParseMeta(const std::string& cloudData) try {
  // The sealed save is a member, and sealing makes it a third longer.
  const Json json = ParseBoundedJson<Json>(cloudData, {.Bytes = 2 * save::kRecordBounds.Bytes, .Depth = 2});
  const auto text = [&](const char* name) { return save::Member<std::string>(json, name); };
  const auto whole = [&](const char* name) { return ParseWhole(text(name)).value(); };
  CloudSaveMeta meta;
  meta.Device = text("Device");
  meta.Summary = {.Level = whole("Level"), .Stage = whole("Stage"), .Meat = whole("Meat"), .Candy = whole("Egg")};
  save::Decode(ParseBoundedJson<Json>(text("Gold"), {.Bytes = 64, .Depth = 0}), meta.Summary.Gold);
  meta.UploadedAt = save::Member<DateTime>(json, "DateTime");
  meta.SaveData = text("SaveData");
  return SaveStore::Open(meta.SaveData) ? std::optional(meta) : std::nullopt;
} catch (const std::exception&) {
  return std::nullopt;
}

void ShowOverBlocker(int title, int content, int button, Vec2 size, Action onClose) {
  GameLink::Current().ShowNotice(
      {PlayerText(title), PlayerText(content), PlayerText(button), size, std::move(onClose), true});
}

void ShowFailure() {
  ShowOverBlocker(kFailedTitle, kFailedText, kOkayText, {165, 130}, [] {
    GameLink::Current().SetBlocker(false);
    UserProperty::OnCancelCloudDownload();
  });
}

// Saving stays off, so nothing overwrites the cloud's save before the next start loads it.
void TakeServerCopy() {
  if (!UserProperty::SaveCloudDataToLocal()) return ShowFailure();
  GameLink::Current().HoldBackKey();
  ShowOverBlocker(kReplacedTitle, kReplacedText, kQuitText, {165, 125}, Application::Quit);
}

}  // namespace

std::string UserProperty::GetSaveDataMetaForCloud() {
  return MetaText({PhoneInfo::Model(), LocalSummary(), Time::UtcNow().ToLocal(), savedText});
}

bool UserProperty::LoadCloudData(const std::string& cloudData) {
  const std::optional<CloudSaveMeta> meta = ParseMeta(cloudData);
  if (meta) savedText = meta->SaveData;
  return meta.has_value();
}

void UserProperty::LoadUserPropertyFromCloud(const std::string& dataFromCloud) {
  GameLink::Current().SetBlocker(true);
  const std::optional<CloudSaveMeta> meta = ParseMeta(dataFromCloud);
  if (!meta) return ShowFailure();
  savedText = meta->SaveData;
  GameLink::Current().ShowCloudChoice(
      {meta->Device, meta->UploadedAt, meta->Summary, LocalSummary(), TakeServerCopy, OnCancelCloudDownload});
}

bool UserProperty::SaveCloudDataToLocal() {
  std::ignore = AwaitSave();  // the save it keeps as the backup, and which must not land after the copy
  return Preferences::Set(BACKUP_KEY, Preferences::Get(SAVE_KEY).value_or("")) && SaveStore::Write(savedText);
}

void UserProperty::OnCancelCloudDownload() {
  GameLink::Current().ResumeGame();
  SetEnableSave();
}

}  // namespace skarn
