#include "data/save/SaveStore.h"

#include <tuple>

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

constexpr int kTitleText = 71000001, kWriteFailedText = 71000004;

Encryption::IndexPair SlotPair() { return Encryption::IndexPair::Named("Slot"); }

// No base64 text holds a brace, so the two forms cannot be confused.
std::string getDecryptData(const std::string& encStr) {
  if (encStr.starts_with('{')) return encStr;
  const auto pair = SlotPair();
  return Encrypt::DecryptAESPKCS7Padding(encStr, pair.Key, pair.IV);
}

bool CopySaveAside() {
  const std::optional<std::string> damaged = Preferences::Get(UserProperty::SAVE_KEY);
  if (!Preferences::Has(UserProperty::SAVE_KEY)) return true;
  for (int number = 1;; ++number) {
    const std::string key = SaveStore::kSetAsidePrefix + std::to_string(number);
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

void SaveStore::SetAside() { mustSetAside = !CopySaveAside(); }

bool SaveStore::Store(const std::string& text, const std::string& checked) {
  if (mustSetAside) SetAside();
  if (mustSetAside || !Preferences::Set(UserProperty::SAVE_KEY, text)) return false;
  if (Open(checked)) std::ignore = Preferences::Set(kGoodCopyKey, text);
  return true;
}

void SaveStore::Report(bool isStored) {
  if (isStored) {
    isFailing = false;
  } else if (!std::exchange(isFailing, true)) {
    ShowSaveNotice(kWriteFailedText, [] {});
  }
}

bool SaveStore::Write(const std::string& text) {
  const bool isStored = Store(text, text);
  Report(isStored);
  return isStored;
}

void SaveStore::Reset() { mustSetAside = isFailing = false; }

void ShowSaveNotice(int contentText, std::function<void()> onClose) {
  ShowOkayNotice(PlayerText(kTitleText), PlayerText(contentText), {165, 130}, std::move(onClose));
}

}  // namespace skarn
