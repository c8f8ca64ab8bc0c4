/*
 * One-shot hashes that return the digest by value in a fixed-size array and throw CryptoError on
 * failure.
 */
#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace engine::crypto {

using Sha1Digest = std::array<std::uint8_t, 20>;
using Sha256Digest = std::array<std::uint8_t, 32>;

Sha1Digest Sha1(std::span<const std::uint8_t> data);
Sha256Digest Sha256(std::span<const std::uint8_t> data);

}  // namespace engine::crypto
