/*
 * Decodes UTF-8 one code point at a time, maps it to upper case and encodes it again. ToUpperUtf8
 * drives the loop: NextCodePoint moves the shared index forward by at least one byte on every
 * path, which is what ends the loop, and AppendUtf8 writes the result.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Works by ranges, so a letter outside them comes back unchanged. For é, 0xE9 - 32 gives 0xC9, É.
char32_t ToUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;  // Latin-1 (à .. þ, not ÷)
  if (c == 0xFF) return 0x178;                               // ÿ
  // Latin Extended-A pairs upper/lower as even/odd, with a shifted stretch in the middle.
  if (c >= 0x100 && c <= 0x137) return (c & 1) ? c - 1 : c;
  // In this stretch the odd code is the upper case one, so the parity test is reversed: 0x142 (ł)
  // becomes 0x141 (Ł), while 0x141 stays.
  if (c >= 0x139 && c <= 0x148) return (c & 1) ? c : c - 1;
  if (c >= 0x14A && c <= 0x177) return (c & 1) ? c - 1 : c;
  if (c == 0x17A || c == 0x17C || c == 0x17E) return c - 1;
  if (c == 0x1A1 || c == 0x1B0) return c - 1;                  // ơ ư
  if (c >= 0x1EA0 && c <= 0x1EF9) return (c & 1) ? c - 1 : c;  // Vietnamese tone-marked letters
  return c;
}

}  // namespace

// Needs `i` inside the text, since the lead byte is read without a check. The lead byte's high
// bits give the number of continuation bytes, and each of those adds six bits: C3 A9 starts as 3,
// then (3 << 6) | 0x29 gives 0xE9, é.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int extra = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
  } else {
    ++i;
    return kReplacement;
  }
  // i + extra is the index of the last byte needed, so it must lie below the size.
  if (i + extra >= text.size()) {  // cut short
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  i += 1 + extra;
  return c;
}

// Picks the shortest form that holds the value: 0x1EBF (ế) needs three bytes and becomes E1 BA BF.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string ToUpperUtf8(std::string_view text) {
  std::string out;
  // Only a starting size: a broken byte grows to the three bytes of the replacement character.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) AppendUtf8(out, ToUpper(NextCodePoint(text, i)));
  return out;
}

}  // namespace engine::ui
