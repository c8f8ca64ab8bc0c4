/*
 * Computes SHA-1 and SHA-256 through one shared template, each in a single OpenSSL call that keeps
 * no state, and wipes secret buffers.
 */
#include "engine/crypto/Hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {
namespace {

template <std::size_t N>
std::array<std::uint8_t, N> Digest(const EVP_MD* md, std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, N> out{};
  unsigned int length = 0;
  // N must equal the digest length of md; a mismatch throws.
  if (EVP_Digest(data.data(), data.size(), out.data(), &length, md, nullptr) != 1 || length != N)
    throw CryptoError("The digest could not be computed.");
  return out;
}

}  // namespace

// Unlike a plain memset, this call is not optimised away when the buffer is never read again.
void Cleanse(std::span<std::uint8_t> secret) { OPENSSL_cleanse(secret.data(), secret.size()); }

Sha1Digest Sha1(std::span<const std::uint8_t> data) { return Digest<20>(EVP_sha1(), data); }
Sha256Digest Sha256(std::span<const std::uint8_t> data) { return Digest<32>(EVP_sha256(), data); }

}  // namespace engine::crypto
