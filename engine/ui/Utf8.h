#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

/// The code point starting at byte `i` of `text`; moves `i` past it. A broken
/// sequence reads as U+FFFD one byte at a time, so bad text still shows.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

void AppendUtf8(std::string& out, char32_t codePoint);

/// Upper case for the Latin scripts the game is translated into (ASCII,
/// Latin-1, Latin Extended-A, the Vietnamese letters); other text is kept.
std::string ToUpperUtf8(std::string_view text);

}  // namespace engine::ui
