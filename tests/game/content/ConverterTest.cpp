/*
 * Checks how single string fields are stored in JSON: as Base64 text holding a random vector
 * followed by the cipher. Round trips show that writing and reading agree, and a value made by
 * another tool pins the format itself. The remaining tests cover what is passed through unchanged
 * and what is refused.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "game/content/EncryptingJsonConverter.h"

using Tavrin::EncryptingJsonConverter;

TEST(EncryptingJsonConverter, StoresEachValueWithAFreshVector) {
  const EncryptingJsonConverter converter(std::string("field key"));
  nlohmann::json first, second;
  // The text has letters outside ASCII, so the round trip also shows that multi-byte UTF-8 comes
  // back unchanged.
  converter.WriteJson(first, std::string("Người chơi"));
  converter.WriteJson(second, std::string("Người chơi"));
  ASSERT_TRUE(first.is_string());
  // The same text under the same key must give different values, which only a new vector for each
  // write can bring about.
  EXPECT_NE(first, second);
  EXPECT_EQ(converter.ReadJson(first), "Người chơi");
  EXPECT_EQ(converter.ReadJson(second), "Người chơi");

  nlohmann::json one;
  converter.WriteJson(one, std::string("x"));
  EXPECT_EQ(engine::crypto::Base64Decode(one.get<std::string>()).size(), 32u);  // 16 of vector, 16 of cipher
}

TEST(EncryptingJsonConverter, EmptyAndOtherValuesPassThrough) {
  const EncryptingJsonConverter converter(std::string("k"));
  for (const std::optional<std::string>& empty : {std::optional<std::string>(), std::optional<std::string>("")}) {
    // Starting from a string shows that null was really written and that the output was not just
    // left alone.
    nlohmann::json out = "untouched";
    converter.WriteJson(out, empty);
    EXPECT_TRUE(out.is_null());
  }
  // Null, an empty string and a number are not enciphered text, so reading hands them back as they
  // are.
  for (const nlohmann::json& v : {nlohmann::json(nullptr), nlohmann::json(""), nlohmann::json(42)})
    EXPECT_EQ(converter.ReadJson(v), v);
  EXPECT_TRUE(EncryptingJsonConverter::CanConvert<std::string>());
  EXPECT_FALSE(EncryptingJsonConverter::CanConvert<int>());
}

TEST(EncryptingJsonConverter, ReadsAValueMadeWithOpenssl) {
  // K=$(printf 'tavrin-test-key' | openssl dgst -sha256 -binary | xxd -p -c 64)
  // IV=000102030405060708090a0b0c0d0e0f
  // (echo -n $IV | xxd -r -p; printf 'Xin chào' | openssl enc -aes-256-cbc -K $K -iv $IV) | base64 -w0
  const EncryptingJsonConverter converter(std::string("tavrin-test-key"));
  // A mistake made alike in writing and reading would survive a round trip. This fixed value would
  // expose it, and it also guards values already saved.
  EXPECT_EQ(converter.ReadJson("AAECAwQFBgcICQoLDA0ODwQGhTor+YZAyXrvDP/I144="), "Xin chào");
}

TEST(EncryptingJsonConverter, ReportsMissingKeysVectorsAndWrongKeys) {
  try {
    // An absent key is refused in the constructor, before any value is handled. The failure line
    // after it is reached only if nothing was thrown.
    EncryptingJsonConverter absent{std::nullopt};
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("encryptionKey"), std::string::npos);
  }
  const EncryptingJsonConverter converter(std::string("a"));
  try {
    // Fifteen bytes are one short of a vector, so the reader must stop before it tries to
    // decipher.
    converter.ReadJson(engine::crypto::Base64Encode(std::vector<std::uint8_t>(15, 1)));
    ADD_FAILURE();
  } catch (const engine::crypto::CryptoError& e) {
    EXPECT_STREQ(e.what(), "IV is missing or invalid.");
  }
  nlohmann::json stored;
  converter.WriteJson(stored, std::string("secret"));
  EXPECT_THROW(EncryptingJsonConverter(std::string("b")).ReadJson(stored), engine::crypto::CryptoError);
}
