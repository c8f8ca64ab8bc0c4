#pragma once
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/localization/Localization.h"
#include "engine/log/Log.h"

namespace Tavrin::UI {

/// The text of a term in the current language (the key itself when it has none).
inline std::string Term(std::string_view key) { return engine::Localization::Shared().Get(key); }

/// A term with its {0}, {1}... filled in. A translation whose holes do not fit
/// the values is logged and shows its key, so a bad translation never stops a screen.
template <class... Args>
std::string TermFormat(std::string_view key, const Args&... args) {
  const std::string text = Term(key);
  try {
    return fmt::format(fmt::runtime(text), args...);
  } catch (const fmt::format_error& e) {
    engine::Log::Once(engine::LogLevel::Error, fmt::format("Term \"{0}\" does not fit its values: {1}", key, e.what()));
    return std::string(key);
  }
}

}  // namespace Tavrin::UI
