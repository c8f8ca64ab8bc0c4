/*
 * Checks Base64, the hashes, key derivation and AES-CBC against published vectors and against
 * values made with the openssl command line. The known vectors chain together: a password and salt
 * give the key, and that key with a known IV opens a known cipher text. Round trips with random
 * data then cover the padding sizes, and the remaining tests pin which inputs must throw
 * CryptoError. Small helpers turn bytes into hex or text so that failures are readable.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Hash.h"
#include "engine/crypto/PasswordDeriveBytes.h"

using namespace engine::crypto;

namespace {

// Reads two digits per byte, so "0aff" gives 0x0a and 0xff. A single digit left at the end is
// dropped, and std::stoi throws when a pair does not begin with a hex digit.
Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}
// Writes the high half of each byte first and keeps leading zeros: 0x0a becomes "0a". The digits
// are lower case to match the expected strings, which are compared exactly.
std::string Hex(std::span<const std::uint8_t> bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  for (auto b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}
std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Made outside the game with the openssl command line:
//   P=QoTraMizeN; S=$(echo Wm6PzRt1/Qe9Nx3bHc7YuQ== | base64 -d | xxd -p)
//   T=$( (printf %s "$P"; echo -n $S | xxd -r -p) | openssl dgst -sha1 -binary | xxd -p)
//   for i in $(seq 98); do T=$(echo -n $T | xxd -r -p | openssl dgst -sha1 -binary | xxd -p); done
//   B0=$(echo -n $T | xxd -r -p | openssl dgst -sha1 -binary | xxd -p)
//   B1=$( (printf 1; echo -n $T | xxd -r -p) | openssl dgst -sha1 -binary | xxd -p)
//   KEY=$B0${B1:0:24}
//   printf '{"version":"1.0","versionCode":1,"chapterLinks":[]}' |
//     openssl enc -aes-256-cbc -K $KEY -iv $(echo Hn2TqWx8/Lp3Zc5mV0aEsA== | base64 -d | xxd -p) | base64 -w0
constexpr std::string_view kKnownKeyHex = "92bd124fcf843609ff65c126717f5ba112a7e58e786574ae4daedb199f0a6a9c";
constexpr std::string_view kKnownIvBase64 = "Hn2TqWx8/Lp3Zc5mV0aEsA==";
// These 51 characters take 13 bytes of padding to fill four AES blocks, 64 bytes.
constexpr std::string_view kKnownPlain = R"({"version":"1.0","versionCode":1,"chapterLinks":[]})";
constexpr std::string_view kKnownCipherBase64 =
    "STBIflQILQEi+pvLaBicg9iUpmgIuj1QC6IjteHHDwuVvXjfk1v3vuuJ9UsErSFQoTJPN35DAGGneCksAl2hUw==";

}  // namespace

TEST(Base64, EncodesAndDecodesTheRfcVectors) {
  // The last case gives its length, 3, because a string built from the bare literal would stop at
  // the zero byte. Its bits split into 63, 63, 56 and 0, which gives "//4A" and so also covers the
  // slash. The cases before it go through each padding length.
  const std::vector<std::pair<std::string, std::string>> cases = {{"", ""},
                                                                  {"f", "Zg=="},
                                                                  {"fo", "Zm8="},
                                                                  {"foo", "Zm9v"},
                                                                  {"foob", "Zm9vYg=="},
                                                                  {"fooba", "Zm9vYmE="},
                                                                  {"foobar", "Zm9vYmFy"},
                                                                  {std::string("\xff\xfe\x00", 3), "//4A"}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
    EXPECT_EQ(Text(Base64Decode(encoded)), plain);
  }
  // Line breaks inside and after the text are skipped, so wrapped Base64 decodes as if it were on
  // one line.
  EXPECT_EQ(Text(Base64Decode("Zm9v\nYmFy\r\n")), "foobar");
}

TEST(Base64, RejectsMalformedText) {
  // In turn: a length that is no multiple of four, a foreign character, one digit that cannot fill
  // a byte, data after the padding, a digit after a padding sign, and padding in front.
  for (std::string_view bad : {"Zm9", "Zm9v!", "Z===", "Zg==Zg==", "Zg=a", "=Zg="})
    EXPECT_THROW(Base64Decode(bad), CryptoError) << bad;
}

TEST(Hash, MatchesTheStandardVectors) {
  EXPECT_EQ(Hex(Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Hex(Sha256(AsBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(PasswordDeriveBytes, MatchesTheKeyMadeWithOpenssl) {
  const Bytes salt = Base64Decode("Wm6PzRt1/Qe9Nx3bHc7YuQ==");
  // Of the 100 iterations, 99 make a base hash and the last one makes the output. Block 0 hashes
  // the base alone and gives 20 bytes; block 1 hashes the character "1" followed by the base and
  // supplies the other 12 of the 32.
  const Bytes key = DerivePasswordBytes("QoTraMizeN", salt, 100, 32);
  EXPECT_EQ(Hex(key), kKnownKeyHex);
  // The first 20 bytes are block 0 alone; the same on every call.
  const Bytes block0 = DerivePasswordBytes("QoTraMizeN", salt, 100, 20);
  EXPECT_EQ(Hex(block0), Hex(std::span(key).first(20)));
}

TEST(PasswordDeriveBytes, RefusesImpossibleRequests) {
  // The scheme needs a base hash and a separate last hash, so a count of 1 cannot work.
  EXPECT_THROW(DerivePasswordBytes("p", {}, 1, 32), CryptoError);
  // Output stops at 1000 blocks of 20 bytes: 20000 bytes are accepted, 20020 are refused.
  EXPECT_THROW(DerivePasswordBytes("p", {}, 100, 20 * 1001), CryptoError);
  EXPECT_NO_THROW(DerivePasswordBytes("p", {}, 100, 20 * 1000));
}

TEST(AesCbc, DeciphersTheOpensslVector) {
  const Bytes key = FromHex(kKnownKeyHex);
  const Bytes iv = Base64Decode(kKnownIvBase64);
  const Bytes cipher = Base64Decode(kKnownCipherBase64);
  // The fixed-size span does not check the length at run time and does not own the bytes, so key
  // must hold at least 32 bytes and outlive k. The same goes for iv and its 16 bytes.
  const auto k = std::span<const std::uint8_t, 32>(key.data(), 32);
  const auto v = std::span<const std::uint8_t, 16>(iv.data(), 16);
  EXPECT_EQ(Text(AesCbcDecrypt(cipher, k, v)), kKnownPlain);
  EXPECT_EQ(AesCbcEncrypt(AsBytes(kKnownPlain), k, v), cipher);
  // Text already in the string must stay in front of the deciphered part.
  std::string appended = "head:";
  AesCbcDecryptAppend(cipher, k, v, appended);
  EXPECT_EQ(appended, "head:" + std::string(kKnownPlain));
}

TEST(AesCbc, RoundTripsWithPaddedSizes) {
  const Bytes key = RandomBytes(32);
  const Bytes iv = RandomBytes(16);
  const auto k = std::span<const std::uint8_t, 32>(key.data(), 32);
  const auto v = std::span<const std::uint8_t, 16>(iv.data(), 16);
  // Padding always adds 1 to 16 bytes, so the cipher size is (n / 16 + 1) * 16. A full block grows
  // by a whole one, 16 to 32, and 1000 gives 63 * 16 = 1008.
  struct Case {
    std::size_t plain, cipher;
  };
  for (const Case c :
       {Case{1, 16}, Case{15, 16}, Case{16, 32}, Case{17, 32}, Case{31, 32}, Case{32, 48}, Case{1000, 1008}}) {
    const Bytes plain = RandomBytes(c.plain);
    const Bytes cipher = AesCbcEncrypt(plain, k, v);
    EXPECT_EQ(cipher.size(), c.cipher) << c.plain;
    EXPECT_EQ(cipher.size(), AesCbcCipherSize(c.plain));
    EXPECT_EQ(AesCbcDecrypt(cipher, k, v), plain) << c.plain;
  }
}

TEST(AesCbc, ReportsWrongKeysAndBrokenLengths) {
  // Fixed keys make the outcome the same on every run; with random ones, about one wrong key in
  // 256 would happen to leave valid padding and no exception.
  const Bytes key(32, 0x11), other(32, 0x22), iv(16, 0x33);
  const auto k = std::span<const std::uint8_t, 32>(key.data(), 32);
  const auto v = std::span<const std::uint8_t, 16>(iv.data(), 16);
  const Bytes cipher = AesCbcEncrypt(AsBytes("a level file"), k, v);
  try {
    AesCbcDecrypt(cipher, std::span<const std::uint8_t, 32>(other.data(), 32), v);
    ADD_FAILURE() << "a wrong key deciphered";
  } catch (const CryptoError& e) {
    EXPECT_STREQ(e.what(), "Padding is invalid and cannot be removed.");
  }
  // Leaves 15 of the 16 bytes, which is no whole block. Empty input is refused too, since even an
  // empty plain text enciphers to one block.
  const Bytes cut(cipher.begin(), cipher.end() - 1);
  EXPECT_THROW(AesCbcDecrypt(cut, k, v), CryptoError);
  EXPECT_THROW(AesCbcDecrypt({}, k, v), CryptoError);
  // A failed append must leave the caller's string as it was.
  std::string out = "kept";
  EXPECT_THROW(AesCbcDecryptAppend(cut, k, v, out), CryptoError);
  EXPECT_EQ(out, "kept");
}
