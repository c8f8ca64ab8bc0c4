/*
 * Cleans UTF-8 text, steps through it by character and edits it in a buffer with a caret, a
 * selection and a composition. Text enters the buffer through Insert, which cleans it, so the
 * stepping functions can rely on valid UTF-8 there. Insert, Backspace and Delete first remove a
 * selection through EraseSelection, which joins caret and anchor. The composition stays outside
 * the stored text, and Shown puts it in at the caret.
 */
#include "engine/ui/TextEditing.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

// Above the last code point, 0x10FFFF, so it cannot be mistaken for a decoded one.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// The code point at `i` of strictly valid UTF-8 and its byte count; kInvalid
// (and one byte) for a broken, overlong or surrogate sequence.
char32_t Decode(std::string_view s, std::size_t i, std::size_t& length) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = at(i);
  // Stays 1 until the whole sequence has passed, so a caller that meets a bad byte skips just that
  // byte and tries again at the next.
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t extra = 0;
  char32_t c = 0, min = 0;
  // The lead byte's high bits tell how many bytes follow, and min is the smallest code point that
  // needs that many. The bytes C3 A9 give (3 << 6) | 0x29 = 0xE9; C0 80 would give 0, below 0x80,
  // and is refused as overlong.
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, c = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, c = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, c = lead & 0x07, min = 0x10000;
  } else {
    return kInvalid;
  }
  if (i + extra >= s.size()) return kInvalid;  // cut short
  for (std::size_t k = 1; k <= extra; ++k) {
    if ((at(i + k) & 0xC0) != 0x80) return kInvalid;
    c = (c << 6) | (at(i + k) & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kInvalid;
  length = extra + 1;
  return c;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// From 0x10000 on, UTF-16 needs a surrogate pair, so U+1F600 counts 2 there and 1 as a code point.
std::size_t Units(char32_t c, LengthUnit unit) { return unit == LengthUnit::Utf16 && c >= 0x10000 ? 2 : 1; }

}  // namespace

bool IsCombiningMark(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200D;
}

// Passes one code point and then the marks after it. For "e" followed by U+0301 (two bytes), byte
// 0 leads to 3, not 1.
std::size_t NextCharacter(std::string_view utf8, std::size_t byte) {
  if (byte >= utf8.size()) return utf8.size();
  NextCodePoint(utf8, byte);
  while (byte < utf8.size()) {
    std::size_t i = byte;
    if (!IsCombiningMark(NextCodePoint(utf8, i))) break;
    byte = i;
  }
  return byte;
}

std::size_t PreviousCharacter(std::string_view utf8, std::size_t byte) {
  // Back over one code point at a time until one that is not a mark has been passed.
  byte = std::min(byte, utf8.size());
  while (byte > 0) {
    // Goes back over continuation bytes to the lead byte, so that a whole code point can be read
    // and tested.
    std::size_t start = byte - 1;
    while (start > 0 && (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80) --start;
    std::size_t i = start;
    const char32_t c = NextCodePoint(utf8, i);
    byte = start;
    if (!IsCombiningMark(c)) break;
  }
  return byte;
}

std::size_t TextLength(std::string_view utf8, LengthUnit unit) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size();) count += Units(NextCodePoint(utf8, i), unit);
  return count;
}

std::string CleanText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t length = 1;
    const char32_t c = Decode(utf8, i, length);
    if (c != kInvalid && !IsControl(c)) out.append(utf8.substr(i, length));
    i += length;
  }
  return out;
}

void TextEditBuffer::SetText(std::string_view utf8) {
  text_.clear();
  // Emptied before Insert, so the new text finds no selection and has the whole limit to itself.
  caret_ = anchor_ = 0;
  composition_.clear();
  compositionCaret_ = 0;
  Insert(utf8);
}

// Past the end means the end. Inside a code point it steps back to the lead byte: in "é", two
// bytes long, 1 becomes 0.
void TextEditBuffer::SetCaret(std::size_t byte, bool extend) {
  byte = std::min(byte, text_.size());
  // Onto a character boundary: the start of the character `byte` falls in.
  while (byte > 0 && byte < text_.size() && (static_cast<unsigned char>(text_[byte]) & 0xC0) == 0x80) --byte;
  caret_ = byte;
  if (!extend) anchor_ = caret_;
}

void TextEditBuffer::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

bool TextEditBuffer::EraseSelection() {
  if (!HasSelection()) return false;
  const std::size_t start = SelectionStart();
  text_.erase(start, SelectionEnd() - start);
  caret_ = anchor_ = start;
  return true;
}

bool TextEditBuffer::Insert(std::string_view utf8) {
  const std::string clean = CleanText(utf8);
  // The selection goes even if nothing is left to insert, and that alone counts as a change.
  bool changed = EraseSelection();
  if (clean.empty()) return changed;
  // Only what fits under the limit goes in, cut at a character boundary.
  std::size_t take = clean.size();
  if (characterLimit > 0) {
    // Counted after the erase, so the selection's room is free again. With limit 5 and "ell"
    // selected in "hello", 2 are used and 3 left: inserting "abcd" gives "habco".
    const std::size_t used = TextLength(text_, lengthUnit);
    // A text already over the limit leaves no room; a plain unsigned subtraction would wrap to a
    // huge number.
    std::size_t room = characterLimit > used ? characterLimit - used : 0;
    take = 0;
    for (std::size_t i = 0; i < clean.size();) {
      std::size_t next = i;
      const std::size_t units = Units(NextCodePoint(clean, next), lengthUnit);
      // Stops at the first code point that does not fit, without trying later ones. With one
      // UTF-16 unit left, an emoji stays out whole.
      if (units > room) break;
      room -= units;
      take = i = next;
    }
  }
  if (take == 0) return changed;
  text_.insert(caret_, clean, 0, take);
  caret_ = anchor_ = caret_ + take;
  return true;
}

bool TextEditBuffer::Backspace() {
  if (EraseSelection()) return true;
  if (caret_ == 0) return false;
  const std::size_t start = PreviousCharacter(text_, caret_);
  text_.erase(start, caret_ - start);
  caret_ = anchor_ = start;
  return true;
}

bool TextEditBuffer::Delete() {
  if (EraseSelection()) return true;
  if (caret_ >= text_.size()) return false;
  // The bytes removed lie after the caret, so caret and anchor stay valid as they are.
  text_.erase(caret_, NextCharacter(text_, caret_) - caret_);
  return true;
}

void TextEditBuffer::MoveLeft() {
  // With a selection the caret goes to its left end instead of one character on: caret 5 and
  // anchor 2 give 2.
  SetCaret(HasSelection() ? SelectionStart() : PreviousCharacter(text_, caret_), false);
}
void TextEditBuffer::MoveRight() { SetCaret(HasSelection() ? SelectionEnd() : NextCharacter(text_, caret_), false); }
void TextEditBuffer::Home() { SetCaret(0, false); }
void TextEditBuffer::End() { SetCaret(text_.size(), false); }

bool TextEditBuffer::SetComposition(std::string_view utf8, int cursor) {
  composition_ = CleanText(utf8);
  // The cursor counts characters of the composition; past its end it stays at the end.
  compositionCaret_ = 0;
  for (int k = 0; k < cursor && compositionCaret_ < composition_.size(); ++k)
    NextCodePoint(composition_, compositionCaret_);
  if (composition_.empty()) compositionCaret_ = 0;
  // Tells only whether the stored text changed, which happens when a selection is erased. The
  // limit is not applied to the composition; it applies once the text comes through Insert.
  return !composition_.empty() && EraseSelection();
}

std::string TextEditBuffer::Shown() const {
  if (composition_.empty()) return text_;
  std::string shown = text_;
  // With "ab", the caret at 1 and composition "xy", this gives "axyb"; a composition cursor of 1
  // puts ShownCaret at 2.
  shown.insert(caret_, composition_);
  return shown;
}

}  // namespace engine::ui
