#include <algorithm>
#include <tuple>

#include "data/GameData.h"
#include "data/UserProperty.h"
#include "data/device/BuildInfo.h"
#include "data/player/LoadingPopups.h"
#include "data/player/UpdateCompensation.h"
#include "data/save/SaveCheck.h"
#include "data/save/SaveRecord.h"
#include "data/save/SaveStore.h"
#include "data/save/SaveWriter.h"
#include "engine/core/Time.h"
#include "engine/system/Storage.h"

namespace skarn {
namespace {

constexpr int kLoadedGoodCopyText = 71000002, kStartedAnewText = 71000003, kSaveMissingText = 71000008;

}  // namespace

// Never a version that would be compensated again, even in a build that lacks its BuildInfo.
int UserProperty::LoadedSaveVersionInt() {
  return std::max({BuildInfo::BundleVersion, LoadedSaveVersion, kFirstUncompensatedVersion});
}

void UserProperty::SetEnableSave() { enableSave = true; }
void UserProperty::SetDisableSave() { enableSave = false; }

bool UserProperty::SaveData(bool saveCurrentTime) {
  if (!enableSave || SaveStore::IsFolderUnreadable()) return false;
  if (saveCurrentTime) LastSavedTime = Time::UtcNow();
  std::string record = save::WriteRecord(state, LoadedSaveVersionInt(), save::Layout::Indented);
  savedText = SaveStore::Seal(record);
  SaveWriter::Submit(savedText, std::move(record));
  return true;
}

bool UserProperty::AwaitSave() { return SaveWriter::Await(); }

std::string UserProperty::SaveRecordJson() {
  return save::WriteRecord(state, LoadedSaveVersionInt(), save::Layout::OneLine);
}

bool UserProperty::StorePlainSave(const std::string& json) {
  std::ignore = AwaitSave();  // or a save under way would replace it
  return Preferences::Set(SAVE_KEY, json);
}

// The copies and their notices are written here, on the main thread, as the save writer is idle until the load saves.
void UserProperty::LoadUserProperty() {
  std::ignore = AwaitSave();
  IsLoadProcessFinished = false;
  if (SaveStore::IsFolderUnreadable()) {  // as the start-up has told the player
    SetUserToNewPlayer();
  } else if (Preferences::Has(SAVE_KEY)) {
    LoadLocalData();
  } else if (SaveStore::HasCopies()) {  // a kill after the save was set aside, or a player's slip
    AdoptACopy(kSaveMissingText);
  } else {
    SetUserToNewPlayer();
  }
}

void UserProperty::LoadLocalData() {
  if (auto saved = SaveStore::Open(Preferences::Get(SAVE_KEY))) return Adopt(std::move(*saved));
  SaveStore::SetAside();
  AdoptACopy(kLoadedGoodCopyText);
}

void UserProperty::AdoptACopy(int noticeText) {
  std::optional<SaveStore::Copy> copy = SaveStore::OpenACopy();
  if (!copy) {
    SetUserToNewPlayer();
    return ShowSaveNotice(kStartedAnewText, LoadingPopups::Hold());
  }
  ShowSaveNotice(noticeText, LoadingPopups::Hold());
  SaveStore::Restore(*copy);
  Adopt(std::move(copy->State));
}

void UserProperty::Adopt(PlayerState loaded) {
  save::verifyData(loaded, GameData::Instance());
  state = std::move(loaded);  // wallets and all: nobody listens to them before the world loads
  SetBeastKnownMaxID();
  DataModifyByUpdate(LoadedSaveVersion);
}

}  // namespace skarn
