/*
 * Tests the content files from the cipher up to whole sets. The first tests need only the cipher.
 * The later ones write files into the fixture's folders, damage or remove some, and load them
 * again. The two sources follow different rules: a persistent set with one bad file counts as no
 * set at all, while a shipped set keeps its place for a missing chapter and fills it with an empty
 * one.
 */
#include <fstream>

#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/log/Log.h"
#include "tests/game/content/ContentFixture.h"

using namespace contenttest;
using engine::LogCapture;
using engine::crypto::Bytes;
using engine::crypto::CryptoError;

namespace {

// Writes the bytes as given, without enciphering, so tests can plant damaged files. The stream is
// a temporary that closes at the end of its statement, so the file is complete when this returns.
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace

TEST(FileStoreCipher, RoundTripsWithPaddedSizes) {
  // The sizes sit around the 16-byte block. Padding is added even to a full block, so 15 bytes
  // become 16, while 16 and 17 both become 32.
  for (const std::size_t n : {1u, 15u, 16u, 17u, 4096u}) {
    const Bytes plain = engine::crypto::RandomBytes(n);
    const Bytes cipher = AES::AESEncrypt(plain, "QoTraMizeN");
    EXPECT_EQ(cipher.size(), (n / 16 + 1) * 16) << n;
    EXPECT_EQ(AES::AESDecrypt(cipher, "QoTraMizeN"), plain) << n;
  }
}

TEST(FileStoreCipher, DeciphersTheVectorMadeWithOpenssl) {
  // The same vector as the engine's cipher test: the openssl command line, key derived
  // from "QoTraMizeN" with the content salt, enciphered with the content vector.
  const Bytes cipher = engine::crypto::Base64Decode(
      "STBIflQILQEi+pvLaBicg9iUpmgIuj1QC6IjteHHDwuVvXjfk1v3vuuJ9UsErSFQoTJPN35DAGGneCksAl2hUw==");
  EXPECT_EQ(Text(AES::AESDecrypt(cipher, "QoTraMizeN")), R"({"version":"1.0","versionCode":1,"chapterLinks":[]})");
  // LoadWorld takes no key and uses the configured password, so this also ties that setting to the
  // key used above.
  EXPECT_EQ(AES::LoadWorld(cipher).versionCode, 1);
}

TEST(FileStoreCipher, RefusesEmptyInputsWithTheirMessages) {
  // One whole block, so in the key cases neither the length nor emptiness of the input can be the
  // reason for the refusal.
  const Bytes some(16, 1);
  struct Case {
    bool encrypt;
    Bytes input;
    std::string key, message;
  };
  const std::vector<Case> cases = {
      {true, {}, "k", "The plaintext must not be empty"},
      {false, {}, "k", "The ciphertext must not be empty"},
      {true, some, "", "Key must not be empty"},
      {false, some, "", "Key must not be empty"},
  };
  for (const Case& c : cases) {
    try {
      // The results are dropped because only the exception matters. Reaching the next line means
      // that nothing was refused.
      c.encrypt ? AES::AESEncrypt(c.input, c.key) : AES::AESDecrypt(c.input, c.key);
      ADD_FAILURE() << c.message;
    } catch (const CryptoError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  EXPECT_THROW(AES::AESDecrypt(AES::AESEncrypt(some, "right"), "wrong"), CryptoError);
}

struct ChunkTest : ::testing::Test, ContentFixture {};

TEST_F(ChunkTest, ReadsPersistentFilesInChunksOfTenMillionAndSixteenBytes) {
  // A chapter padded to exactly one chunk of plaintext.
  std::string json = AES::ToJsonText(MakeChapter(1, "Big"));
  // JSON allows trailing spaces, so the text can be stretched to an exact size and still parse.
  // The ten million bytes are a multiple of 16, so padding adds a full block and the cipher has
  // 10,000,016.
  json.resize(AES::encryptSize, ' ');
  const Bytes one = Encipher(json);
  ASSERT_EQ(one.size(), AES::decryptSize);

  const auto path = PersistentFolder() / "1.json";
  WriteBytes(path, one);
  EXPECT_EQ(AES::GetChapter(path).basic.chapName, "Big");

  // Two chunks, each enciphered alone: the chapter parses only when their texts are joined.
  std::string head = R"({"basic":{"chapName":"Joined"})";
  // The text above lacks its last closing brace, so this chunk is not valid JSON alone. The brace
  // comes in the second chunk.
  head.resize(AES::encryptSize, ' ');
  Bytes two = Encipher(head);
  const Bytes tail = Encipher("}");
  two.insert(two.end(), tail.begin(), tail.end());
  WriteBytes(path, two);
  EXPECT_EQ(AES::GetChapter(path).basic.chapName, "Joined");

  // One byte past a full chunk: a 1-byte chunk, which never deciphers.
  Bytes longer = one;
  longer.push_back(0);
  WriteBytes(path, longer);
  try {
    AES::DecipherFile(path);
    ADD_FAILURE() << "a 1-byte chunk deciphered";
  } catch (const CryptoError& e) {
    EXPECT_STREQ(e.what(), "The input data is not a complete block.");
  }
}

TEST_F(ChunkTest, APersistentSetThatCannotBeReadIsNone) {
  WriteSet(PersistentFolder(), {MakeChapter(1, "One"), MakeChapter(2, "Two")}, "1");
  // The intact set must load first. Otherwise the failures below could have another cause than the
  // damage.
  ASSERT_TRUE(AES::LoadWorldFromPersistent().has_value());
  struct Case {
    std::string name;
    std::function<void()> damage;
  };
  // Each case harms one file. The garbage is 32 bytes, two whole blocks, so it passes the length
  // check and fails on its content.
  const std::vector<Case> cases = {
      {"missing chapter", [&] { std::filesystem::remove(PersistentFolder() / "2.json"); }},
      {"garbage chapter", [&] { WriteBytes(PersistentFolder() / "2.json", Bytes(32, 7)); }},
      {"empty index", [&] { WriteBytes(PersistentFolder() / "world.json", {}); }},
  };
  for (const Case& c : cases) {
    // The set is written anew for each case, so the damage of one does not carry over into the
    // next.
    WriteSet(PersistentFolder(), {MakeChapter(1, "One"), MakeChapter(2, "Two")}, "1");
    c.damage();
    LogCapture log;
    EXPECT_FALSE(AES::LoadWorldFromPersistent().has_value()) << c.name;
    EXPECT_TRUE(log.Contains("Message:")) << c.name;
  }
}

TEST_F(ChunkTest, ShippedSetsFillMissingChaptersWithEmptyOnes) {
  WriteSet(ShippedFolder(), {MakeChapter(1, "One"), MakeChapter(2, "Two"), MakeChapter(3, "Third")}, "s");
  // Replaces file 2 with a chapter that carries id 7, to tell whether chapters are placed by file
  // number or by their own id.
  WriteBytes(ShippedFolder() / "2.json", Encipher(AES::ToJsonText(MakeChapter(7, "Second"))));
  std::filesystem::remove(ShippedFolder() / "3.json");
  LogCapture log;
  const auto world = AES::LoadWorldFromLocal(false);  // no persistent index: the shipped set
  ASSERT_TRUE(world.has_value());
  ASSERT_EQ(world->second.size(), 3u);
  EXPECT_EQ(world->second[1].basic.chapName, "Second");  // chapter 2 comes from file 2 whatever id it carries
  EXPECT_TRUE(world->second[2].IsEmpty());
  EXPECT_TRUE(log.Contains("MapCache/3 not found!"));
  EXPECT_TRUE(log.Contains("newChap: One with 2"));
  EXPECT_EQ(AES::GetChapterFromResources(2).basic.chapName, "Second");
  EXPECT_TRUE(AES::GetChapterFromResources(3).IsEmpty());

  // A missing index is treated more strictly than a missing chapter: without it there is no list
  // to fill, so the result is no world.
  std::filesystem::remove(ShippedFolder() / "world.json");
  EXPECT_FALSE(AES::LoadWorldFromResources("world").has_value());
  EXPECT_TRUE(log.Contains("MapCache/world not found!"));
}

TEST_F(ChunkTest, AuthoringWritesReplaceTheOldFileWhole) {
  // The long chapter is written first and a much shorter one over it. Bytes left from the old file
  // would spoil the cipher, so reading back an equal chapter shows that the file was replaced
  // completely.
  const Chapter big = MakeChapter(4, "Long", 12);
  const auto path = AES::SaveChapterToProjectFolder(big, ShippedFolder());
  EXPECT_EQ(path, ShippedFolder() / "4.json");
  EXPECT_EQ(AES::GetChapter(path), big);
  const Chapter small = MakeChapter(4, "Short", 1);
  AES::SaveChapterToProjectFolder(small, ShippedFolder());
  EXPECT_EQ(AES::GetChapter(path), small);
  // No file with .part in its path may be left beside the finished ones after the two saves.
  for (const auto& entry : std::filesystem::directory_iterator(ShippedFolder()))
    EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
}
