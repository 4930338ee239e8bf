/*
 * Enciphers and deciphers base64 text with keys that callers name by index, and pairs content with
 * a SHA-1 hash to check it by. SetDummy must run first: it deciphers the key list with a key and
 * IV from the settings and stores the entries in the shared dummysDic. After that CipherFor turns
 * two indices into a Rijndael, which the encrypting and decrypting methods use for one call.
 */
#include "data/cipher/Encrypt.h"

#include <fmt/format.h>
#include <nettle/sha1.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "data/Settings.h"
#include "data/cipher/Base64.h"
#include "data/cipher/Rijndael.h"

namespace skarn::Encryption {
namespace {

// Accepts hexadecimal digits and nothing else: 1F gives 31, while empty text, a 0x prefix,
// trailing characters or a value beyond 32 bits throw.
std::uint32_t ParseHex(std::string_view digits) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
  if (error != std::errc() || end != digits.end()) throw std::runtime_error("key material must be hexadecimal");
  return value;
}

// The settings hold each character as two hexadecimal digits, off by one.
std::string Unveiled(std::string_view offer, int offset) {
  std::string text;
  for (std::size_t at = 0; at < offer.size(); at += 2) text += char(int(ParseHex(offer.substr(at, 2))) + offset);
  return text;
}

// The direct form exists for SetDummy, which has to decipher the key list before there are entries
// to look up.
Rijndael CipherFor(std::string_view kIndex, std::string_view vIndex, bool isDirect = false) {
  return isDirect ? Rijndael(kIndex, vIndex) : Rijndael(Encrypt::GetKey(kIndex), Encrypt::GetInitialVector(vIndex));
}

}  // namespace

IndexPair IndexPair::Named(std::string_view name) {
  const std::vector<std::string> pair = Settings::List(fmt::format("cipher.pairs.{}", name));
  if (pair.size() != 2) throw std::runtime_error(fmt::format("the index pair {} is not a pair", name));
  return {pair[0], pair[1]};
}

std::string Encrypt::KeyListKey() { return Unveiled(Settings::Text("cipher.firstOffer"), +1); }
std::string Encrypt::KeyListIV() { return Unveiled(Settings::Text("cipher.secondOffer"), -1); }

void Encrypt::SetDummy(std::string_view dummys) {
  // Cleared first, and refilled only once the whole text has been split, so a throw in between
  // leaves an empty list and not the old one.
  Reset();
  const std::string plain = DecryptAES(dummys, KeyListKey(), KeyListIV(), true);
  std::vector<std::string> entries;
  // Entries start at 23, 58, 93 and so on. The gap after the last one is optional: 55 or 58
  // characters both give one entry, but 59 would begin a second and throw.
  for (std::size_t at = kLeadIn; at < plain.size(); at += kEntryLength + kEntryGap) {
    if (plain.size() - at < kEntryLength) throw std::runtime_error("the key list breaks off within an entry");
    entries.push_back(plain.substr(at, kEntryLength));
  }
  dummysDic = std::move(entries);
}

void Encrypt::Reset() { dummysDic.clear(); }

std::string Encrypt::GetKey(std::string_view index) {
  // The index is hexadecimal, so 10 means entry 16. Before SetDummy has filled the list, any index
  // throws.
  const std::uint32_t entry = ParseHex(index);
  if (entry >= dummysDic.size()) throw std::runtime_error("the key list has no such entry");
  return dummysDic[entry];
}

std::string Encrypt::EncryptAESPKCS7Padding(std::string_view input, std::string_view kIndex, std::string_view vIndex) {
  return ToBase64(CipherFor(kIndex, vIndex).Encipher(input, Padding::PKCS7));
}

std::string Encrypt::EncryptAES(std::string_view input, std::string_view kIndex, std::string_view vIndex) {
  return ToBase64(CipherFor(kIndex, vIndex).Encipher(input, Padding::ISO10126));
}

std::string Encrypt::DecryptAESPKCS7Padding(std::string_view input, std::string_view kIndex, std::string_view vIndex,
                                            bool isDirect) {
  return CipherFor(kIndex, vIndex, isDirect).Decipher(FromBase64(input), Padding::PKCS7);
}

std::string Encrypt::DecryptAES(std::string_view input, std::string_view kIndex, std::string_view vIndex,
                                bool isDirect) {
  return CipherFor(kIndex, vIndex, isDirect).Decipher(FromBase64(input), Padding::ISO10126);
}

std::string Encrypt::GetSHA1Hash(std::string_view input) {
  sha1_ctx context;
  sha1_init(&context);
  if (!input.empty()) sha1_update(&context, input.size(), reinterpret_cast<const uint8_t*>(input.data()));
  std::array<uint8_t, SHA1_DIGEST_SIZE> digest;
  sha1_digest(&context, digest.size(), digest.data());
  // The format applies to each byte, so a byte of 10 becomes 0a and the digest keeps its 40
  // digits.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool Encrypt::VerifySHA1Hash(std::string_view input, std::string_view hash) {
  const std::string actual = GetSHA1Hash(input);
  // Given both ends, std::equal returns false for a hash of another length instead of reading past
  // it.
  return std::equal(actual.begin(), actual.end(), hash.begin(), hash.end(),
                    [](char lower, unsigned char any) { return lower == std::tolower(any); });
}

Encoded Encrypt::EncodeEncryptPKCS7Padding(std::string_view plainText, std::string_view kIndex,
                                           std::string_view vIndex) {
  return {GetSHA1Hash(plainText), EncryptAESPKCS7Padding(plainText, kIndex, vIndex)};
}

Encoded Encrypt::EncodeEncrypt(std::string_view plainText, std::string_view kIndex, std::string_view vIndex) {
  return {GetSHA1Hash(plainText), EncryptAES(plainText, kIndex, vIndex)};
}

void Encrypt::DecodeEncrypt(const Encoded& encrypted, std::string_view kIndex, std::string_view vIndex,
                            const std::function<void(DECRYPTRESULT, const std::string&)>& onFinish) {
  // Without a callback nobody could receive the result, so nothing is deciphered.
  if (!onFinish) return;
  std::string plain;
  try {
    plain = DecryptAES(encrypted.Content, kIndex, vIndex);
  } catch (const std::exception& error) {
    return onFinish(DECRYPTRESULT::Fail_Unknown, error.what());
  }
  // Called outside the try, so an exception from the callback reaches the caller and is not
  // reported as a second result. On Fail_Hash the callback still receives the deciphered text.
  onFinish(VerifySHA1Hash(plain, encrypted.Hash) ? DECRYPTRESULT::Success : DECRYPTRESULT::Fail_Hash, plain);
}

}  // namespace skarn::Encryption
