#pragma once
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine::crypto {

/// Leaves the bytes a vector grows by uninitialised: cipher output buffers are
/// overwritten at once, and zero-filling 10 MB costs a fifth of deciphering it.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    if constexpr (sizeof...(Args) == 0)
      ::new (static_cast<void*>(p)) U;
    else
      ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

/// A byte buffer; `Bytes(n)` holds n unspecified bytes, `Bytes(n, v)` n copies of v.
using Bytes = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

/// A cipher, digest or encoding failure (wrong padding, a bad Base64 text, a
/// library error). Messages are short English sentences fit for a log line.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The bytes of a text as they stand (our strings hold UTF-8 already).
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// Overwrites secret bytes so they do not linger in freed memory.
void Cleanse(std::span<std::uint8_t> secret);

}  // namespace engine::crypto
