// Content file costs: deciphering a large content file through the file store
// against a bare OpenSSL loop over the same bytes, and loading the whole shipped
// catalogue (decipher, parse, records) as the start-up does.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/PasswordDeriveBytes.h"
#include "engine/log/Log.h"
#include "game/content/AES.h"
#include "game/content/ContentSettings.h"

using engine::crypto::Bytes;
using Ossel::AESEncryption::AES;

namespace {

constexpr std::size_t kPlainSize = 10'000'000;  // one full chunk: 10000016 bytes of ciphertext

const Bytes& CipherText() {
  static const Bytes cipher = [] {
    Bytes plain(kPlainSize);
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>('a' + i % 26);
    return AES::AESEncrypt(plain, Tavrin::Content::ContentSettings::Get().password);
  }();
  return cipher;
}

void BM_AESDecrypt(benchmark::State& state) {
  const Bytes& cipher = CipherText();
  for (auto _ : state) {
    Bytes plain = AES::AESDecrypt(cipher, Tavrin::Content::ContentSettings::Get().password);
    benchmark::DoNotOptimize(plain.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * cipher.size()));
}
BENCHMARK(BM_AESDecrypt)->Unit(benchmark::kMillisecond);

// The floor: one EVP context, the key derived once, output into a buffer made once.
void BM_BareEvpDecrypt(benchmark::State& state) {
  const Bytes& cipher = CipherText();
  const Bytes key =
      engine::crypto::DerivePasswordBytes(Tavrin::Content::ContentSettings::Get().password,
                                          engine::crypto::Base64Decode(AES::SALT), AES::KEY_ITERATIONS, 32);
  const Bytes iv = engine::crypto::Base64Decode(AES::IV);
  Bytes out(cipher.size() + 16);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  for (auto _ : state) {
    int n = 0, last = 0;
    EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv.data());
    EVP_DecryptUpdate(ctx, out.data(), &n, cipher.data(), static_cast<int>(cipher.size()));
    EVP_DecryptFinal_ex(ctx, out.data() + n, &last);
    benchmark::DoNotOptimize(out.data());
  }
  EVP_CIPHER_CTX_free(ctx);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * cipher.size()));
}
BENCHMARK(BM_BareEvpDecrypt)->Unit(benchmark::kMillisecond);

void BM_LoadShippedCatalogue(benchmark::State& state) {
  static engine::Engine engineForResources;
  if (const char* env = std::getenv("TAVRIN_RESOURCES"); !env || !*env)
    engineForResources.resources().SetRoot(TAVRIN_BUILD_RESOURCES);
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);  // the load logs a line per chapter
  std::size_t levels = 0;
  for (auto _ : state) {
    auto world = AES::LoadWorldFromResources(AES::WORLD_NAME);
    if (!world) {
      state.SkipWithError("no shipped content in the build's Resources/MapCache");
      break;
    }
    levels = 0;
    for (const auto& chapter : world->second) levels += chapter.levels.size();
    benchmark::DoNotOptimize(world);
  }
  state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_LoadShippedCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
