#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

/// AES-256 in CBC mode with PKCS #7 padding (OpenSSL libcrypto).
constexpr std::size_t AES_BLOCK_SIZE = 16;
constexpr std::size_t AES256_KEY_SIZE = 32;
using Aes256Key = std::span<const std::uint8_t, AES256_KEY_SIZE>;
using AesIv = std::span<const std::uint8_t, AES_BLOCK_SIZE>;

/// Ciphertext length for `plainSize` bytes: rounded up to the next whole block,
/// plus a whole block when it is one already.
constexpr std::size_t AesCbcCipherSize(std::size_t plainSize) {
  return (plainSize / AES_BLOCK_SIZE + 1) * AES_BLOCK_SIZE;
}

Bytes AesCbcEncrypt(std::span<const std::uint8_t> plain, Aes256Key key, AesIv iv);

/// Throws CryptoError("The input data is not a complete block.") for a length that
/// is not a whole number of blocks, and CryptoError("Padding is invalid and cannot be
/// removed.") for a wrong key or damaged bytes.
Bytes AesCbcDecrypt(std::span<const std::uint8_t> cipher, Aes256Key key, AesIv iv);
/// The same, appending the plaintext to `out` without a temporary buffer; on a
/// failure `out` is left as it was.
void AesCbcDecryptAppend(std::span<const std::uint8_t> cipher, Aes256Key key, AesIv iv, std::string& out);

/// `count` bytes from the operating system's cryptographic random source.
Bytes RandomBytes(std::size_t count);

}  // namespace engine::crypto
