#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/crypto/Bytes.h"

namespace Tavrin::Content {

/// The whole file. Throws std::runtime_error naming it when it is missing or unreadable.
engine::crypto::Bytes ReadFileBytes(const std::filesystem::path& path);
std::string ReadFileText(const std::filesystem::path& path);

/// Writes `bytes` to a temporary file beside `target`, flushes it to the disk and
/// renames it over `target`: readers see the old file or the new one, never a
/// part. Throws std::runtime_error (the old file untouched) when any step fails.
void ReplaceFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

}  // namespace Tavrin::Content
