#pragma once
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

namespace Tavrin {

/// Stores a text field enciphered: the JSON shows only Base64 of a fresh 16-byte
/// initialisation vector followed by the AES-256-CBC (PKCS #7) ciphertext of the
/// value's UTF-8 bytes, under the SHA-256 of the key text.
class EncryptingJsonConverter {
 public:
  /// Throws std::invalid_argument naming "encryptionKey" when the key is absent.
  explicit EncryptingJsonConverter(const std::optional<std::string>& encryptionKey);
  ~EncryptingJsonConverter();
  EncryptingJsonConverter(const EncryptingJsonConverter&) = delete;
  EncryptingJsonConverter& operator=(const EncryptingJsonConverter&) = delete;

  /// An empty or absent text is written as null; anything else as its stored form.
  void WriteJson(nlohmann::json& writer, const std::optional<std::string>& value) const;
  /// A value that is not a non-empty string comes back unchanged; otherwise the
  /// deciphered text. Throws engine::crypto::CryptoError("IV is missing or invalid.")
  /// for fewer than 16 bytes, and the cipher's error for a wrong key or damage.
  nlohmann::json ReadJson(const nlohmann::json& reader) const;

  template <class T>
  static constexpr bool CanConvert() {
    return std::is_same_v<T, std::string>;
  }

 private:
  std::array<std::uint8_t, 32> _encryptionKeyBytes;
};

}  // namespace Tavrin
