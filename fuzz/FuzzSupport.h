#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log/Log.h"

namespace fuzzsupport {

/// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// The game logs every bad input it meets; a fuzzer feeds it nothing else.
inline void MuteLog() { engine::Log::MuteConsole(true); }

}  // namespace fuzzsupport

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::MuteLog();
  return 0;
}
