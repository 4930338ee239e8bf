#include "data/save/SaveStore.h"

#include <algorithm>
#include <cerrno>
#include <tuple>
#include <vector>

#include "data/GameData.h"
#include "data/UserProperty.h"
#include "data/cipher/Encrypt.h"
#include "data/player/LoadingPopups.h"
#include "data/save/SaveCheck.h"
#include "data/save/SaveRecord.h"
#include "engine/system/Storage.h"

namespace skarn {
namespace {

using Encryption::Encrypt;

constexpr int kTitleText = 71000001;

// Copies set aside that a start tries, the latest first, beyond the good copy.
constexpr int kSetAsideCopiesTried = 16;

// What the player is told of a failed write, by its cause.
constexpr int kNoRoomText = 71000004, kNoPermissionText = 71000005, kInTheWayText = 71000006, kDiskErrorText = 71000007;
struct FailureText {
  int Cause, Text;
};
constexpr FailureText kFailureTexts[]{
    {ENOSPC, kNoRoomText},      {EDQUOT, kNoRoomText},      {EFBIG, kNoRoomText},    {EACCES, kNoPermissionText},
    {EPERM, kNoPermissionText}, {EROFS, kNoPermissionText}, {EEXIST, kInTheWayText}, {EISDIR, kInTheWayText},
    {ENOTEMPTY, kInTheWayText}, {ENOTDIR, kInTheWayText},   {ELOOP, kInTheWayText},  {EBUSY, kInTheWayText},
    {ETXTBSY, kInTheWayText},
};

Encryption::IndexPair SlotPair() { return Encryption::IndexPair::Named("Slot"); }

// No base64 text holds a brace, so the two forms cannot be confused.
std::string getDecryptData(const std::string& encStr) {
  if (encStr.starts_with('{')) return encStr;
  const auto pair = SlotPair();
  return Encrypt::DecryptAESPKCS7Padding(encStr, pair.Key, pair.IV);
}

std::string SetAsideKey(int number) { return SaveStore::kSetAsidePrefix + std::to_string(number); }

// The number of the last copy set aside, 0 when there is none.
int LastSetAside() {
  int number = 0;
  while (Preferences::Has(SetAsideKey(number + 1))) ++number;
  return number;
}

bool CopySaveAside() {
  const std::optional<std::string> damaged = Preferences::Get(UserProperty::SAVE_KEY);
  if (!Preferences::Has(UserProperty::SAVE_KEY)) return true;
  for (int number = 1;; ++number) {
    const std::string key = SetAsideKey(number);
    if (!Preferences::Has(key)) {
      // A file that cannot even be read can still be moved.
      return damaged ? Preferences::Set(key, *damaged) : Preferences::Move(UserProperty::SAVE_KEY, key);
    }
    if (damaged && Preferences::Get(key) == damaged) return true;
  }
}

}  // namespace

std::string SaveStore::Seal(const std::string& json) {
  const auto pair = SlotPair();
  return Encrypt::EncryptAESPKCS7Padding(json, pair.Key, pair.IV);
}

std::optional<PlayerState> SaveStore::Open(const std::optional<std::string>& stored) {
  if (!stored) return std::nullopt;
  const GameData& db = GameData::Instance();
  PlayerState state = PlayerState::Blank(db);
  try {
    save::ReadRecord(getDecryptData(*stored), state);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (!save::IsPlayable(state, db)) return std::nullopt;
  return state;
}

bool SaveStore::HasCopies() { return Preferences::Has(kGoodCopyKey) || Preferences::Has(SetAsideKey(1)); }

std::optional<SaveStore::Copy> SaveStore::OpenACopy() {
  std::vector<std::string> keys{kGoodCopyKey};
  for (int number = LastSetAside(); number > 0 && int(keys.size()) <= kSetAsideCopiesTried; --number) {
    keys.push_back(SetAsideKey(number));
  }
  for (const std::string& key : keys) {
    std::optional<std::string> text = Preferences::Get(key);
    if (std::optional<PlayerState> state = Open(text)) {
      return Copy{*std::move(text), *std::move(state), key == kGoodCopyKey};
    }
  }
  return std::nullopt;
}

void SaveStore::Restore(const Copy& copy) {
  if (mustSetAside) return;
  const bool isStored = Preferences::Set(UserProperty::SAVE_KEY, copy.Text) &&
                        (copy.IsGoodCopy || Preferences::Set(kGoodCopyKey, copy.Text));
  Report(isStored ? 0 : errno != 0 ? errno : EIO);
}

void SaveStore::SetAside() { mustSetAside = !CopySaveAside(); }

int SaveStore::WriteFailedText(int cause) {
  const auto row = std::ranges::find(kFailureTexts, cause, &FailureText::Cause);
  return row == std::end(kFailureTexts) ? kDiskErrorText : row->Text;
}

int SaveStore::Store(const std::string& text, const std::string& checked) {
  if (mustSetAside) SetAside();
  if (mustSetAside || !Preferences::Set(UserProperty::SAVE_KEY, text)) {
    return errno != 0 ? errno : EIO;  // of the set-aside or of the write, whichever failed; errno is this thread's
  }
  if (Open(checked)) std::ignore = Preferences::Set(kGoodCopyKey, text);
  return 0;
}

void SaveStore::Report(int failure) {
  if (failure == 0) {
    isFailing = false;
  } else if (!std::exchange(isFailing, true)) {
    ShowSaveNotice(WriteFailedText(failure), [] {});
  }
}

bool SaveStore::Write(const std::string& text) {
  const int failure = Store(text, text);
  Report(failure);
  return failure == 0;
}

void SaveStore::Reset() { mustSetAside = isFailing = false; }

void ShowSaveNotice(int contentText, std::function<void()> onClose) {
  ShowOkayNotice(PlayerText(kTitleText), PlayerText(contentText), {165, 130}, std::move(onClose));
}

}  // namespace skarn
