/*
 * Enciphers and deciphers whole buffers in one pass through OpenSSL's EVP interface. Each cipher
 * function sets up a fresh context, hands Run a buffer with room to spare for padding, and cuts it
 * to the length Run reports. OpenSSL failures become CryptoError, and the context is freed on
 * every path.
 */
#include "engine/crypto/AesCbc.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace engine::crypto {
namespace {

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }  // also wipes the key schedule
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

Context NewContext(bool encrypt, Aes256Key key, AesIv iv) {
  Context ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
    throw CryptoError("The cipher could not be set up.");
  return ctx;
}

int ChunkLength(std::size_t size) {
  // OpenSSL takes and returns int lengths; the block held back leaves room for output that is
  // longer than the input.
  if (size > static_cast<std::size_t>(INT_MAX - static_cast<int>(AES_BLOCK_SIZE)))
    throw CryptoError("The input is too large for one cipher call.");
  return static_cast<int>(size);
}

// Runs the whole input through the cipher into `out`, which has room for
// input + one block; returns the number of bytes written.
std::size_t Run(EVP_CIPHER_CTX* ctx, std::span<const std::uint8_t> in, std::uint8_t* out, bool encrypt) {
  int written = 0;
  if (EVP_CipherUpdate(ctx, out, &written, in.data(), ChunkLength(in.size())) != 1)
    throw CryptoError(encrypt ? "The plaintext could not be enciphered." : "The ciphertext could not be deciphered.");
  int last = 0;
  // Final writes behind what Update wrote. Enciphering 20 bytes gives 16 from Update and 16 here
  // (4 of text, 12 of padding); deciphering those 32 gives 16, then 4.
  if (EVP_CipherFinal_ex(ctx, out + written, &last) != 1)
    throw CryptoError(encrypt ? "The plaintext could not be enciphered." : "Padding is invalid and cannot be removed.");
  return static_cast<std::size_t>(written) + static_cast<std::size_t>(last);
}

void CheckWholeBlocks(std::span<const std::uint8_t> cipher) {
  // Empty input is refused too, since padding makes even an empty plaintext one block long.
  if (cipher.empty() || cipher.size() % AES_BLOCK_SIZE != 0)
    throw CryptoError("The input data is not a complete block.");
}

}  // namespace

Bytes AesCbcEncrypt(std::span<const std::uint8_t> plain, Aes256Key key, AesIv iv) {
  Context ctx = NewContext(true, key, iv);
  Bytes out(AesCbcCipherSize(plain.size()));
  out.resize(Run(ctx.get(), plain, out.data(), true));
  return out;
}

Bytes AesCbcDecrypt(std::span<const std::uint8_t> cipher, Aes256Key key, AesIv iv) {
  CheckWholeBlocks(cipher);
  Context ctx = NewContext(false, key, iv);
  Bytes out(cipher.size() + AES_BLOCK_SIZE);
  out.resize(Run(ctx.get(), cipher, out.data(), false));
  return out;
}

void AesCbcDecryptAppend(std::span<const std::uint8_t> cipher, Aes256Key key, AesIv iv, std::string& out) {
  CheckWholeBlocks(cipher);
  Context ctx = NewContext(false, key, iv);
  // Kept as an offset, because the resize may move the string's storage.
  const std::size_t start = out.size();
  out.resize(start + cipher.size() + AES_BLOCK_SIZE);
  try {
    out.resize(start + Run(ctx.get(), cipher, reinterpret_cast<std::uint8_t*>(out.data() + start), false));
  } catch (...) {
    // Drops any plaintext already written, so the caller sees only its own earlier text.
    out.resize(start);
    throw;
  }
}

Bytes RandomBytes(std::size_t count) {
  Bytes out(count);
  // Zero bytes need no call; larger counts must fit OpenSSL's int length.
  if (count > 0 && RAND_bytes(out.data(), ChunkLength(count)) != 1)
    throw CryptoError("The random source gave no bytes.");
  return out;
}

}  // namespace engine::crypto
