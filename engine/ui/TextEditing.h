#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

/// How a text's length is counted against a limit.
enum class LengthUnit {
  CodePoints,  // one per character
  Utf16,       // 16-bit units: two for a character outside the basic plane (an emoji)
};

/// The length of valid UTF-8 text in `unit`s.
std::size_t TextLength(std::string_view utf8, LengthUnit unit);

/// The characters of `utf8` a one-line text may hold: broken or overlong
/// sequences, surrogates and control characters (line breaks and tabs
/// included) are left out, so what is stored is always valid UTF-8.
std::string CleanText(std::string_view utf8);

/// Whether the code point only marks the one before it (a combining accent,
/// a variation selector): editing treats the two as one character.
bool IsCombiningMark(char32_t c);
/// The boundary after the character at `byte` (with its marks), and the one before it.
std::size_t NextCharacter(std::string_view utf8, std::size_t byte);
std::size_t PreviousCharacter(std::string_view utf8, std::size_t byte);

/// The text of one input field and its editing: a caret and a selection (byte
/// offsets, always on character boundaries), the input method's composition
/// shown at the caret until it is committed or cancelled, and an optional
/// length limit. Whatever goes in is cleaned first (CleanText) and cut to the
/// room left, at a character boundary.
class TextEditBuffer {
 public:
  std::size_t characterLimit = 0;  // 0: no limit
  LengthUnit lengthUnit = LengthUnit::CodePoints;

  const std::string& text() const { return text_; }
  /// Replaces the whole text (cleaned and cut to the limit); the caret goes to its end.
  void SetText(std::string_view utf8);

  std::size_t caret() const { return caret_; }
  std::size_t anchor() const { return anchor_; }
  bool HasSelection() const { return caret_ != anchor_; }
  std::size_t SelectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  std::size_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  /// Puts the caret at the character boundary nearest `byte`; `extend` keeps the
  /// selection's other end where it is.
  void SetCaret(std::size_t byte, bool extend);
  void SelectAll();

  // Each returns whether the text changed.
  bool Insert(std::string_view utf8);  // replaces the selection
  bool Backspace();                    // the selection, or the whole character before the caret
  bool Delete();                       // the selection, or the whole character after the caret
  void MoveLeft();
  void MoveRight();
  void Home();
  void End();

  /// The composition being typed (empty ends it: committed text arrives through
  /// Insert). It replaces the selection as soon as it starts.
  bool SetComposition(std::string_view utf8, int cursor);
  const std::string& composition() const { return composition_; }
  /// The text as shown: the composition inside it at the caret.
  std::string Shown() const;
  /// Where the caret stands in Shown().
  std::size_t ShownCaret() const { return caret_ + compositionCaret_; }

 private:
  bool EraseSelection();

  std::string text_;
  std::size_t caret_ = 0, anchor_ = 0;
  std::string composition_;
  std::size_t compositionCaret_ = 0;  // bytes into the composition
};

}  // namespace engine::ui
