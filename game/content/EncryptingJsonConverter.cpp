/*
 * Turns a text into an enciphered JSON string and back. The constructor hashes the key text once,
 * and both directions use that hash, so only a converter built from the same key text can read
 * what another wrote.
 */
#include "game/content/EncryptingJsonConverter.h"

#include <stdexcept>

#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Hash.h"

namespace Tavrin {

using namespace engine::crypto;

EncryptingJsonConverter::EncryptingJsonConverter(const std::optional<std::string>& encryptionKey) {
  if (!encryptionKey) throw std::invalid_argument("Value cannot be null. (Parameter 'encryptionKey')");
  _encryptionKeyBytes = Sha256(AsBytes(*encryptionKey));
}

EncryptingJsonConverter::~EncryptingJsonConverter() { Cleanse(_encryptionKeyBytes); }

void EncryptingJsonConverter::WriteJson(nlohmann::json& writer, const std::optional<std::string>& value) const {
  if (!value || value->empty()) {
    writer = nullptr;
    return;
  }
  Bytes stored = RandomBytes(AES_BLOCK_SIZE);
  const Bytes cipher = AesCbcEncrypt(AsBytes(*value), _encryptionKeyBytes, AesIv(stored.data(), AES_BLOCK_SIZE));
  // The vector goes in front because ReadJson splits the bytes at AES_BLOCK_SIZE. A 5-byte text
  // pads to one 16-byte block, so 32 bytes are stored, shown as 44 Base64 characters.
  stored.insert(stored.end(), cipher.begin(), cipher.end());
  writer = Base64Encode(stored);
}

nlohmann::json EncryptingJsonConverter::ReadJson(const nlohmann::json& reader) const {
  // The null that WriteJson stores for an empty text passes through here, so it comes back as null
  // and not as an empty string.
  if (!reader.is_string() || reader.get_ref<const std::string&>().empty()) return reader;
  const Bytes stored = Base64Decode(reader.get_ref<const std::string&>());
  if (stored.size() < AES_BLOCK_SIZE) throw CryptoError("IV is missing or invalid.");
  const std::span<const std::uint8_t> all(stored);
  const Bytes plain =
      AesCbcDecrypt(all.subspan(AES_BLOCK_SIZE), _encryptionKeyBytes, AesIv(stored.data(), AES_BLOCK_SIZE));
  return std::string(plain.begin(), plain.end());
}

}  // namespace Tavrin
