#include "data/cipher/Rijndael.h"

#include <algorithm>
#include <bit>
#include <random>
#include <stdexcept>

namespace skarn::Encryption {
namespace {

using Byte = std::uint8_t;
using Block = std::array<Byte, Rijndael::kBlockBytes>;
using ByteMap = std::array<Byte, 256>;

constexpr std::size_t kColumns = Rijndael::kBlockBytes / 4;
constexpr std::array<std::size_t, 4> kRowShift{0, 1, 3, 4};

// Multiplication by x in GF(2^8).
constexpr Byte Doubled(Byte b) { return Byte(b << 1 ^ (b >> 7) * 0x1B); }

// The field's inverse, then the affine map. The powers of 3 run through every non-zero element, and the inverse of
// 3^i is 3^(255 - i).
constexpr ByteMap kSBox = [] {
  ByteMap powers{1};
  for (std::size_t i = 1; i < 256; ++i) powers[i] = powers[i - 1] ^ Doubled(powers[i - 1]);
  ByteMap box{0x63};
  for (std::size_t i = 0; i < 255; ++i) {
    const Byte b = powers[255 - i];
    box[powers[i]] = b ^ std::rotl(b, 1) ^ std::rotl(b, 2) ^ std::rotl(b, 3) ^ std::rotl(b, 4) ^ 0x63;
  }
  return box;
}();

constexpr ByteMap kInverseSBox = [] {
  ByteMap box{};
  for (std::size_t i = 0; i < 256; ++i) box[kSBox[i]] = Byte(i);
  return box;
}();

using Word = std::uint32_t;  // a column, its first row in the low byte
using WordMap = std::array<Word, 256>;

constexpr Byte Times(Byte b, int factor) {
  Byte product = 0;
  for (; factor; factor >>= 1, b = Doubled(b)) {
    if (factor & 1) product ^= b;
  }
  return product;
}

constexpr Word Column(Byte r0, Byte r1, Byte r2, Byte r3) {
  return r0 | Word(r1) << 8 | Word(r2) << 16 | Word(r3) << 24;
}

// A round's substitution and mixing of one byte at once, for each row that the byte comes from. The rows of a
// mixing matrix are rotations of its first, so one table serves every row through a rotation of its words.
constexpr WordMap kMixed = [] {
  WordMap table{};
  for (std::size_t i = 0; i < 256; ++i) {
    const Byte s = kSBox[i];
    table[i] = Column(Times(s, 2), s, s, Times(s, 3));
  }
  return table;
}();

constexpr WordMap kUnmixed = [] {
  WordMap table{};
  for (std::size_t i = 0; i < 256; ++i) {
    const Byte s = kInverseSBox[i];
    table[i] = Column(Times(s, 14), Times(s, 9), Times(s, 13), Times(s, 11));
  }
  return table;
}();

// Where the byte that a row shift brings to position `i` stood.
constexpr std::size_t ShiftSource(std::size_t i) { return (i / 4 + kRowShift[i % 4]) % kColumns * 4 + i % 4; }

Block SubstitutedAndShifted(const Block& in) {
  Block out;
#pragma GCC unroll 32
  for (std::size_t i = 0; i < in.size(); ++i) out[i] = kSBox[in[ShiftSource(i)]];
  return out;
}

Block UnshiftedAndRestored(const Block& in) {
  Block out;
#pragma GCC unroll 32
  for (std::size_t i = 0; i < in.size(); ++i) out[ShiftSource(i)] = kInverseSBox[in[i]];
  return out;
}

void MixColumns(Block& block) {
  for (std::size_t at = 0; at < block.size(); at += 4) {
    const std::array<Byte, 4> column{block[at], block[at + 1], block[at + 2], block[at + 3]};
    const Byte all = column[0] ^ column[1] ^ column[2] ^ column[3];
    for (std::size_t row = 0; row < 4; ++row) block[at + row] ^= all ^ Doubled(column[row] ^ column[(row + 1) % 4]);
  }
}

// The inverse factors into a cheap step, by 4x^2 + 5, and the forward mix.
void UnmixColumns(Block& block) {
  for (std::size_t at = 0; at < block.size(); at += 4) {
    for (std::size_t row = 0; row < 2; ++row) {
      const Byte term = Doubled(Doubled(block[at + row] ^ block[at + row + 2]));
      block[at + row] ^= term;
      block[at + row + 2] ^= term;
    }
  }
  MixColumns(block);
}

using Columns = std::array<Word, kColumns>;

Columns ColumnsOf(const Block& block) {
  Columns columns;
#pragma GCC unroll 8
  for (std::size_t c = 0; c < kColumns; ++c) {
    columns[c] = Column(block[c * 4], block[c * 4 + 1], block[c * 4 + 2], block[c * 4 + 3]);
  }
  return columns;
}

Block BlockOf(const Columns& columns) {
  Block block;
#pragma GCC unroll 32
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = Byte(columns[i / 4] >> (i % 4 * 8));
  return block;
}

Byte RowOf(Word column, std::size_t row) { return Byte(column >> (row * 8)); }

// SubstitutedAndShifted, then MixColumns, then the round key.
Columns MixedRound(const Columns& in, const Columns& key) {
  Columns out;
#pragma GCC unroll 8
  for (std::size_t c = 0; c < kColumns; ++c) {
    Word column = key[c];
#pragma GCC unroll 4
    for (std::size_t row = 0; row < 4; ++row) {
      column ^= std::rotl(kMixed[RowOf(in[(c + kRowShift[row]) % kColumns], row)], int(row * 8));
    }
    out[c] = column;
  }
  return out;
}

// UnshiftedAndRestored, then UnmixColumns, then a key that has been unmixed too.
Columns UnmixedRound(const Columns& in, const Columns& unmixedKey) {
  Columns out;
#pragma GCC unroll 8
  for (std::size_t c = 0; c < kColumns; ++c) {
    Word column = unmixedKey[c];
#pragma GCC unroll 4
    for (std::size_t row = 0; row < 4; ++row) {
      column ^= std::rotl(kUnmixed[RowOf(in[(c + kColumns - kRowShift[row]) % kColumns], row)], int(row * 8));
    }
    out[c] = column;
  }
  return out;
}

Block Xor(Block a, const Block& b) {
  for (std::size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
  return a;
}

Block BlockAt(std::string_view text, std::size_t offset) {
  Block block;
  std::copy_n(text.begin() + offset, block.size(), block.begin());
  return block;
}

// A key is as long as a block, so each round key follows from the one before.
Block NextRoundKey(const Block& previous, Byte roundConstant) {
  Block key = previous;
  for (std::size_t i = 0; i < 4; ++i) key[i] ^= kSBox[previous[previous.size() - 4 + (i + 1) % 4]];
  key[0] ^= roundConstant;
  for (std::size_t i = 4; i < key.size(); ++i) key[i] ^= i / 4 == 4 ? kSBox[key[i - 4]] : key[i - 4];
  return key;
}

std::string Padded(std::string_view plain, Padding padding) {
  const std::size_t length = Rijndael::kBlockBytes - plain.size() % Rijndael::kBlockBytes;
  std::string fill(length, char(length));
  if (padding == Padding::ISO10126) {
    std::random_device chance;
    std::generate(fill.begin(), fill.end() - 1, [&] { return char(chance()); });
  }
  return std::string(plain) + fill;
}

void RemovePadding(std::string& text, Padding padding) {
  const std::size_t length = Byte(text.back());
  const bool fits = length >= 1 && length <= Rijndael::kBlockBytes;
  if (!fits || (padding == Padding::PKCS7 && !text.ends_with(std::string(length, char(length))))) {
    throw std::runtime_error("the deciphered text has bad padding");
  }
  text.resize(text.size() - length);
}

}  // namespace

Rijndael::Rijndael(std::string_view key, std::string_view iv) {
  if (key.size() != kKeyBytes || iv.size() != kBlockBytes) throw std::runtime_error("a key and an IV take 32 bytes");
  initialVector = BlockAt(iv, 0);
  roundKeys[0] = BlockAt(key, 0);
  Byte roundConstant = 1;
  for (std::size_t round = 1; round <= kRounds; ++round) {
    roundKeys[round] = NextRoundKey(roundKeys[round - 1], roundConstant);
    roundConstant = Doubled(roundConstant);
  }
  for (std::size_t round = 0; round <= kRounds; ++round) {
    mixedKeys[round] = ColumnsOf(roundKeys[round]);
    Block unmixed = roundKeys[round];
    UnmixColumns(unmixed);
    unmixedKeys[round] = ColumnsOf(unmixed);
  }
}

// Unmixing is linear, so a round that xors the key and then unmixes is one that unmixes and then xors the unmixed
// key; the rounds then regroup as substitution, shift and unmixing, which the tables take at once.
Rijndael::Block Rijndael::encipherBlock(Block block) const {
  Columns state = ColumnsOf(Xor(block, roundKeys[0]));
  for (std::size_t round = 1; round < kRounds; ++round) state = MixedRound(state, mixedKeys[round]);
  return Xor(SubstitutedAndShifted(BlockOf(state)), roundKeys[kRounds]);
}

Rijndael::Block Rijndael::decipherBlock(Block block) const {
  Columns state = ColumnsOf(Xor(block, roundKeys[kRounds]));
  for (std::size_t round = kRounds - 1; round >= 1; --round) state = UnmixedRound(state, unmixedKeys[round]);
  return Xor(UnshiftedAndRestored(BlockOf(state)), roundKeys[0]);
}

std::string Rijndael::Encipher(std::string_view plain, Padding padding) const {
  const std::string padded = Padded(plain, padding);
  std::string cipher;
  Block chain = initialVector;
  for (std::size_t offset = 0; offset < padded.size(); offset += kBlockBytes) {
    chain = encipherBlock(Xor(BlockAt(padded, offset), chain));
    cipher.append(chain.begin(), chain.end());
  }
  return cipher;
}

std::string Rijndael::Decipher(std::string_view cipher, Padding padding) const {
  if (cipher.empty() || cipher.size() % kBlockBytes != 0) throw std::runtime_error("the cipher text is cut short");
  std::string plain;
  plain.reserve(cipher.size());
  Block chain = initialVector;
  for (std::size_t offset = 0; offset < cipher.size(); offset += kBlockBytes) {
    const Block block = BlockAt(cipher, offset);
    const Block clear = Xor(decipherBlock(block), chain);
    plain.append(clear.begin(), clear.end());
    chain = block;
  }
  RemovePadding(plain, padding);
  return plain;
}

}  // namespace skarn::Encryption
