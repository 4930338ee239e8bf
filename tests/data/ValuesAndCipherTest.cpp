/*
 * Pins down how stored numbers read back, how wallets report changes, and what the cipher and key
 * list accept. Value tests write to a holder and read it again, since storing may round or notify.
 * The key list sits behind static calls, so replacing it changes what later lookups read.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/DataTest.h"
#include "data/cipher/Base64.h"
#include "data/cipher/Encrypt.h"
#include "data/cipher/Rijndael.h"

namespace skarn {
namespace {

using namespace Encryption;

template <class T>
void ExpectReadsBack(T written, T read) {
  MaskedValue<T> holder;
  EXPECT_EQ(holder.Value(), 0);
  for (int slot = 0; slot < 14; ++slot) {
    holder.SetValue(written);
    EXPECT_EQ(holder.Value(), read);
  }
}

TEST(MaskedValue, ReadsBackItsExtremesUnderEveryAddend) {
  ExpectReadsBack(INT32_MAX, INT32_MAX);
  ExpectReadsBack(INT32_MIN, INT32_MIN);
  ExpectReadsBack(UINT64_MAX, UINT64_MAX);
  ExpectReadsBack(INT64_MAX, maxLongVal);
  ExpectReadsBack(INT64_MIN, INT64_MIN);
  ExpectReadsBack(2.6, 3.0);
  ExpectReadsBack(0.4, 0.0);
  ExpectReadsBack<std::int64_t>(-5, -5);

  // A half lands on the neighbour that makes it even with the addend, and the addends differ in parity.
  DoubleEnc half;
  std::set<double> reads;
  // With an addend of 10, 2.5 becomes 12.5, rounds to 12 and reads as 2; with 11 it becomes 13.5,
  // rounds to 14 and reads as 3. Ten writes must meet both parities.
  for (int slot = 0; slot < 10; ++slot) {
    half.SetValue(2.5);
    reads.insert(half.Value());
  }
  EXPECT_EQ(reads, (std::set{2.0, 3.0}));
}

TEST(Wallet, SaysEverySignedChangeAndRefusesInSilence) {
  PropertyIO wallet;
  std::vector<std::int64_t> changes;
  wallet.OnChange().Subscribe([&](std::int64_t change) { changes.push_back(change); });
  wallet.SetValue(100);
  wallet.SetValue(40);
  wallet.SetValue(40);
  // 40 is held, so 41 is too much. Neither refusal reaches the listener, whereas writing 40 over
  // 40 and taking out 0 each report a change of 0.
  EXPECT_FALSE(wallet.TakeOut(-1));
  EXPECT_FALSE(wallet.TakeOut(41));
  EXPECT_TRUE(wallet.TakeOut(30));
  EXPECT_TRUE(wallet.TakeOut(0));
  EXPECT_TRUE(wallet.TakeOut(10));
  EXPECT_EQ(wallet.Value(), 0);
  EXPECT_EQ(changes, (std::vector<std::int64_t>{100, -60, 0, -30, 0, -10}));
  wallet.Add(INT64_MAX);
  EXPECT_EQ(wallet.Value(), maxLongVal);
}

TEST(Wallet, AListenerMayWriteAgain) {
  PropertyIODouble gold;
  // A lasting listener would answer its own Add without end. 45 and 5 make 50, and 50 / 200 is
  // 0.25.
  gold.OnChange().SubscribeOnce([&](double) { gold.Add(5); });
  gold.Add(45);
  EXPECT_EQ(gold.Value(), 50);
  EXPECT_EQ(gold.GetRatio(200), 0.25f);
}

const Rijndael kCipher("0123456789abcdefghijklmnopqrstuv", "ABCDEFGHIJKLMNOPQRSTUVWXYZ!#$%&*");

TEST(Rijndael, GivesTheKnownAnswers) {
  for (const auto& [plain, sealed] : std::map<std::string, std::string>{
           {"", "02trMMMAhc2gKx4P/5C++ooqjjArvsC96glGU23sVAg="},
           {"The quick brown fox jumps over the lazy dog",
            "Cjq4lXA0pxcbbFn6zZ6IdPwDBAPo7ba+m+jMPZvcsrRRRBvehbeEhD8+eg5uPHO79q1rt+3JKd13DCki+Fec1Q=="}}) {
    EXPECT_EQ(ToBase64(kCipher.Encipher(plain, Padding::PKCS7)), sealed);
    EXPECT_EQ(kCipher.Decipher(FromBase64(sealed), Padding::PKCS7), plain);
  }
}

TEST(Rijndael, RefusesWhatIsNotWholeOrWronglyPadded) {
  const std::string loose = kCipher.Encipher("text", Padding::ISO10126);
  EXPECT_EQ(kCipher.Decipher(loose, Padding::ISO10126), "text");
  // ISO10126 fixes only the last padding byte, the count; PKCS7 wants all 28 that follow the four
  // of "text" to equal it.
  EXPECT_ANY_THROW(kCipher.Decipher(loose, Padding::PKCS7));
  EXPECT_ANY_THROW(kCipher.Decipher(loose.substr(1), Padding::ISO10126));
  EXPECT_ANY_THROW(kCipher.Decipher("", Padding::PKCS7));
  EXPECT_ANY_THROW(Rijndael("short", "short"));
  EXPECT_ANY_THROW(FromBase64("not base64!"));
}

using KeyList = DataTest;

TEST_F(KeyList, ServesIndexTextsAndReportsADigestThatDiffers) {
  EXPECT_EQ(Encrypt::GetKey("0ab"), Encrypt::GetKey("00AB"));
  for (const char* index : {"FFFF", "-1", "0x1", ""}) EXPECT_ANY_THROW(Encrypt::GetKey(index)) << index;
  EXPECT_TRUE(Encrypt::VerifySHA1Hash("abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"));

  const Encoded sealed = Encrypt::EncodeEncrypt("beast", "001", "002");
  std::vector<DECRYPTRESULT> results;
  // The callback must run once per input before the loop ends, as results is compared right after
  // it. Content that cannot be opened is reported through it too, not thrown.
  for (const Encoded& input : {sealed, Encoded{"0", sealed.Content}, Encoded{sealed.Hash, "!"}}) {
    Encrypt::DecodeEncrypt(input, "001", "002",
                           [&](DECRYPTRESULT result, const std::string&) { results.push_back(result); });
  }
  EXPECT_EQ(results, (std::vector{DECRYPTRESULT::Success, DECRYPTRESULT::Fail_Hash, DECRYPTRESULT::Fail_Unknown}));
}

TEST_F(KeyList, MayEndAnywhereInAGapButNotInAnEntry) {
  const auto build = [](std::size_t length) {
    const Rijndael cipher(Encrypt::KeyListKey(), Encrypt::KeyListIV());
    Encrypt::SetDummy(ToBase64(cipher.Encipher(std::string(length, 'k'), Padding::ISO10126)));
  };
  // Entries repeat every 35 characters, 32 of key and 3 of gap, so a length of 90 ends right after
  // the key of 001 and holds no 002. One character fewer cuts that key, and the list is refused as
  // it is set, not at a later lookup.
  build(23 + 35 * 2 - 3);
  EXPECT_EQ(Encrypt::GetKey("001"), std::string(32, 'k'));
  EXPECT_ANY_THROW(Encrypt::GetKey("002"));
  EXPECT_ANY_THROW(build(23 + 35 * 2 - 4));
}

// Should this fail, every player's save has become unreadable.
TEST_F(KeyList, StillHoldsTheKeysOfExistingSaves) {
  // PKCS7 padding holds no random bytes, so the same key, IV and text give the same output, which
  // can be compared with a fixed one.
  const IndexPair slot = IndexPair::Named("Slot");
  EXPECT_EQ(Encrypt::EncryptAESPKCS7Padding("{}", slot.Key, slot.IV), "C9Dpa7HeW0GBAwwxv1MYikrLFdtQcAmaFA0cUe/WtEY=");
}

}  // namespace
}  // namespace skarn
