#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace skarn::Encryption {

// Both end in the padding's length. PKCS7 repeats it; ISO 10126 leaves the other bytes to chance.
enum class Padding { PKCS7, ISO10126 };

// Rijndael with a 256-bit key and a 256-bit block, in CBC mode. Libraries offer only the 128-bit block of AES.
// Throws std::runtime_error on a key, IV or cipher text of the wrong length and on bad padding.
class Rijndael {
 public:
  static constexpr std::size_t kBlockBytes = 32;
  static constexpr std::size_t kKeyBytes = 32;

  Rijndael(std::string_view key, std::string_view iv);

  std::string Encipher(std::string_view plain, Padding padding) const;
  std::string Decipher(std::string_view cipher, Padding padding) const;

 private:
  static constexpr std::size_t kRounds = 14;
  using Block = std::array<std::uint8_t, kBlockBytes>;  // eight columns of four bytes

  Block encipherBlock(Block block) const;
  Block decipherBlock(Block block) const;

  std::array<Block, kRounds + 1> roundKeys{};
  // The same as columns of four bytes, and with their columns unmixed, for the tables of whole rounds.
  std::array<std::array<std::uint32_t, kBlockBytes / 4>, kRounds + 1> mixedKeys{}, unmixedKeys{};
  Block initialVector{};
};

}  // namespace skarn::Encryption
