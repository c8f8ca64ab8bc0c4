#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

/// Password-based key derivation PBKDF1 (RFC 2898) with SHA-1, extended past one
/// digest the way older .NET content tools did it, so files they made stay readable:
///   T <- SHA1(password || salt), then (iterations - 2) times T <- SHA1(T);
///   block 0 = SHA1(T), block k = SHA1(decimal(k) || T) for k = 1..999;
///   the output is the first `length` bytes of block 0 || block 1 || ...
/// Throws CryptoError when `iterations` < 2 or more than 1000 blocks are asked for.
/// The caller owns the secret it gets back (Cleanse it when done).
Bytes DerivePasswordBytes(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                          std::size_t length);

}  // namespace engine::crypto
