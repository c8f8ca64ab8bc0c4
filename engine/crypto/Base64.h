#pragma once
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

/// Standard Base64 (RFC 4648 alphabet, with '=' padding).
std::string Base64Encode(std::span<const std::uint8_t> bytes);
/// Decodes standard Base64; whitespace is ignored. Throws CryptoError on any other
/// character, a misplaced '=' or a length that is not a whole number of groups.
Bytes Base64Decode(std::string_view text);

}  // namespace engine::crypto
