#pragma once
// Standard-library pieces some toolchains still lack (the browser build's libc++):
// coroutines under their experimental names, bit_cast, and from_chars for floating point.
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif

#if __has_include(<bit>)
#include <bit>
#endif

namespace engine {

/// std::bit_cast where the library has it.
template <class To, class From>
To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
#endif
}

/// std::from_chars for every arithmetic type; floating point goes through strtod where the
/// library has no from_chars for it, read the same way (no leading space or '+', no hex).
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value);
#else
  if constexpr (!std::is_floating_point_v<T>) {
    return std::from_chars(first, last, value);
  } else {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (p == last || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'i' || *p == 'I' ||
                       *p == 'n' || *p == 'N'))
      return {first, std::errc::invalid_argument};
    std::string text(first, last);
    // "0x1p3" reads as 0 followed by "x1p3", as from_chars does.
    if (const auto x = text.find_first_of("xX"); x != std::string::npos && x == static_cast<std::size_t>(p - first) + 1)
      text.resize(x);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    const bool tooBig = std::isfinite(parsed) && std::fabs(parsed) > std::numeric_limits<T>::max();
    if (errno == ERANGE || tooBig) return {stop, std::errc::result_out_of_range};
    value = static_cast<T>(parsed);
    return {stop, std::errc{}};
  }
#endif
}

}  // namespace engine
