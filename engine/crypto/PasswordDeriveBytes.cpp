/*
 * Hashes password and salt into one SHA-1 value, hashes that repeatedly, then expands it into
 * 20-byte blocks until the length is met, wiping its working buffers.
 */
#include "engine/crypto/PasswordDeriveBytes.h"

#include <string>

#include "engine/crypto/Hash.h"

namespace engine::crypto {

Bytes DerivePasswordBytes(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                          std::size_t length) {
  if (iterations < 2) throw CryptoError("Key derivation needs at least 2 iterations.");
  constexpr std::size_t kBlock = std::tuple_size_v<Sha1Digest>;
  if ((length + kBlock - 1) / kBlock > 1000) throw CryptoError("Key derivation cannot give that many bytes.");

  Bytes buffer(password.begin(), password.end());
  buffer.insert(buffer.end(), salt.begin(), salt.end());
  Sha1Digest base = Sha1(buffer);
  Cleanse(buffer);
  // With 100 iterations, one hash is done above, 98 here, and the last when a block is made.
  for (int i = 0; i < iterations - 2; ++i) base = Sha1(base);

  Bytes out;
  // The spare block prevents a reallocation, which would leave an unwiped copy of the key behind.
  out.reserve(length + kBlock);
  for (int k = 0; out.size() < length; ++k) {
    Cleanse(buffer);
    buffer.clear();
    if (k > 0) {
      const std::string digits = std::to_string(k);
      buffer.assign(digits.begin(), digits.end());
    }
    buffer.insert(buffer.end(), base.begin(), base.end());
    Sha1Digest block = Sha1(buffer);
    out.insert(out.end(), block.begin(), block.end());
    Cleanse(block);
  }
  // Shrinking does not erase: for 50 bytes, three blocks give 60, and the surplus 10 are wiped
  // first.
  Cleanse(std::span(out).subspan(length));
  out.resize(length);
  Cleanse(buffer);
  Cleanse(base);
  return out;
}

}  // namespace engine::crypto
