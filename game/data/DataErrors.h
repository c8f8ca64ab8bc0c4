#pragma once
#include <string>

namespace Tavrin::Data {

/// A caller's or an author's mistake (a value outside its list, a lookup
/// outside the catalogue): logged as an error, then thrown as
/// std::out_of_range before anything has changed.
[[noreturn]] void ThrowOutOfRange(const std::string& message);

}  // namespace Tavrin::Data
