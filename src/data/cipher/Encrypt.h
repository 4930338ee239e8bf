#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace skarn::Encryption {

// Two entry numbers of the key list, as hexadecimal text.
struct IndexPair {
  std::string Key;
  std::string IV;

  // The pair that the settings give to a table, or to "Slot", the save.
  static IndexPair Named(std::string_view name);
};

struct Encoded {
  std::string Hash;  // of the plain text
  std::string Content;
};

enum class DECRYPTRESULT { Success, Fail_Hash, Fail_Unknown };

// Enciphers the tables and the save, as base64 text, with keys from the key list. The keys ship with the game, so this
// only deters casual edits. Every operation but `DecodeEncrypt` throws when it fails.
class Encrypt {
 public:
  // The layout of the key list's plain text: a lead-in, then entries with a gap after each.
  static constexpr std::size_t kLeadIn = 23, kEntryLength = 32, kEntryGap = 3;

  // Builds the key list from the resource "GameAssets". A failure leaves no list.
  static void SetDummy(std::string_view dummys);
  static void Reset();
  // The key and the IV that open that resource.
  static std::string KeyListKey();
  static std::string KeyListIV();

  static std::string GetKey(std::string_view index);
  static std::string GetInitialVector(std::string_view index) { return GetKey(index); }

  // Those not named for PKCS7 pad by ISO 10126. With `isDirect` the arguments are the key and the IV themselves.
  static std::string EncryptAESPKCS7Padding(std::string_view input, std::string_view kIndex, std::string_view vIndex);
  static std::string EncryptAES(std::string_view input, std::string_view kIndex, std::string_view vIndex);
  static std::string DecryptAESPKCS7Padding(std::string_view input, std::string_view kIndex, std::string_view vIndex,
                                            bool isDirect = false);
  static std::string DecryptAES(std::string_view input, std::string_view kIndex, std::string_view vIndex,
                                bool isDirect = false);

  static std::string GetSHA1Hash(std::string_view input);                     // 40 lower-case hexadecimal digits
  static bool VerifySHA1Hash(std::string_view input, std::string_view hash);  // in either case

  static Encoded EncodeEncryptPKCS7Padding(std::string_view plainText, std::string_view kIndex,
                                           std::string_view vIndex);
  static Encoded EncodeEncrypt(std::string_view plainText, std::string_view kIndex, std::string_view vIndex);
  // Reports the plain text, or with Fail_Unknown the error's.
  static void DecodeEncrypt(const Encoded& encrypted, std::string_view kIndex, std::string_view vIndex,
                            const std::function<void(DECRYPTRESULT, const std::string&)>& onFinish);

 private:
  static inline std::vector<std::string> dummysDic;
};

}  // namespace skarn::Encryption
