#include "data/save/SaveStore.h"

#include <cstdio>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

#include "data/GameData.h"
#include "data/UserProperty.h"
#include "data/cipher/Encrypt.h"
#include "data/player/LoadingPopups.h"
#include "data/save/SaveCheck.h"
#include "data/save/SaveRecord.h"
#include "engine/core/Format.h"
#include "engine/system/Storage.h"

namespace skarn {
namespace {

using Encryption::Encrypt;

constexpr int kTitleText = 71000001;

// What the player is told of a folder that cannot be read, by its cause, with the folder in {0}, and what follows.
constexpr int kNoRightToReadText = 71000009, kNotAFolderText = 71000010, kLeadsNowhereText = 71000011,
              kDiskReadErrorText = 71000012, kNothingIsSavedText = 71000013;
struct UnreadableText {
  int Cause, Text;
};
constexpr UnreadableText kUnreadableTexts[]{
    {EACCES, kNoRightToReadText}, {EPERM, kNoRightToReadText}, {ENOTDIR, kNotAFolderText},
    {ELOOP, kNotAFolderText},     {ENOENT, kLeadsNowhereText},
};
constexpr Vec2 kUnreadableNoticeSize{170, 190};
// Code points of a path that a notice shows; a longer one loses its middle. About five lines of the notice.
constexpr std::size_t kLongestShownPath = 160;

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

// Keeps what stands at `stored` under the first free set-aside key, unless one already holds the same text.
bool CopyAside(std::string_view stored) {
  const std::optional<std::string> damaged = Preferences::Get(stored);
  if (!Preferences::Has(stored)) return true;
  for (int number = 1;; ++number) {
    const std::string key = SetAsideKey(number);
    if (!Preferences::Has(key)) {
      // A file that cannot even be read can still be moved.
      return damaged ? Preferences::Set(key, *damaged) : Preferences::Move(stored, key);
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
  // A good copy that did not load may load again once its tables or its permissions are back, so it is kept aside
  // before an older copy takes its name.
  const bool isStored = Preferences::Set(UserProperty::SAVE_KEY, copy.Text) &&
                        (copy.IsGoodCopy || (CopyAside(kGoodCopyKey) && Preferences::Set(kGoodCopyKey, copy.Text)));
  Report(isStored ? 0 : errno != 0 ? errno : EIO);
}

void SaveStore::SetAside() { mustSetAside = !CopyAside(UserProperty::SAVE_KEY); }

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

bool SaveStore::IsFolderUnreadable() { return DataFolder::Unreadable().has_value(); }

int SaveStore::UnreadableFolderText(int cause) {
  const auto row = std::ranges::find(kUnreadableTexts, cause, &UnreadableText::Cause);
  return row == std::end(kUnreadableTexts) ? kDiskReadErrorText : row->Text;
}

bool SaveStore::TellIfFolderUnreadable(engine::Action onClose) {
  const std::optional<DataFolder::Fault>& fault = DataFolder::Unreadable();
  if (!fault) return false;
  // Where a player who started the game from a terminal sees it whole.
  // A terminal that has gone makes the line fail, which changes nothing.
  std::fprintf(stderr, "The saved game cannot be read: %s: %s\n", fault->Folder.c_str(), std::strerror(fault->Cause));
  const std::string content = Format(PlayerText(UnreadableFolderText(fault->Cause)), ShownPath(fault->Folder)) +
                              "\n\n" + PlayerText(kNothingIsSavedText);
  ShowOkayNotice(PlayerText(kTitleText), content, kUnreadableNoticeSize, std::move(onClose));
  return true;
}

std::string SaveStore::ShownPath(std::string_view path) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD", kEllipsis = "\xE2\x80\xA6";
  constexpr std::string_view kWordJoiner = "\xE2\x81\xA0";  // after a '<', so that no markup begins there
  std::vector<std::string> shown;                           // one a code point
  for (std::size_t at = 0; at < path.size();) {
    const auto lead = static_cast<unsigned char>(path[at]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    bool isValid = length > 0 && at + length <= path.size();
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t next = 1; isValid && next < length; ++next) {
      const auto byte = static_cast<unsigned char>(path[at + next]);
      isValid = (byte & 0xC0) == 0x80;
      code = code << 6 | (byte & 0x3F);
    }
    constexpr std::uint32_t kLeast[]{0, 0, 0x80, 0x800, 0x10000};
    isValid = isValid && code >= kLeast[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) &&
              code >= 0x20 && code != 0x7F;
    if (!isValid) {
      shown.emplace_back(kReplacement);
      ++at;
      continue;
    }
    shown.emplace_back(path.substr(at, length));
    if (code == '<') shown.back() += kWordJoiner;
    at += length;
  }
  if (shown.size() > kLongestShownPath) {
    const std::size_t head = kLongestShownPath / 3, tail = kLongestShownPath - head - 1;
    shown.erase(shown.begin() + std::ptrdiff_t(head), shown.end() - std::ptrdiff_t(tail));
    shown.insert(shown.begin() + std::ptrdiff_t(head), std::string(kEllipsis));
  }
  std::string text;
  for (const std::string& point : shown) text += point;
  return text;
}

void ShowSaveNotice(int contentText, std::function<void()> onClose) {
  ShowOkayNotice(PlayerText(kTitleText), PlayerText(contentText), {165, 130}, std::move(onClose));
}

}  // namespace skarn
