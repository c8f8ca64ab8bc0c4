#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

/// What the keyboard did to the text being edited this frame, in the order it
/// happened: committed text (typed, or pasted), the input method's composition
/// (the letters being put together, shown but not yet part of the text; an
/// empty one ends it) and the editing keys. The window or a test fills it
/// between frames; the field being edited reads it during the frame.
struct TextEdit {
  enum class Kind { Insert, Compose, Backspace, Delete, Left, Right, Home, End, SelectAll, Submit };
  Kind kind = Kind::Insert;
  std::string text;  // Insert and Compose: UTF-8 as the platform sent it (not checked yet)
  int cursor = 0;    // Compose: the cursor inside the composition, in code points
};

/// The text-editing side of the keyboard: the frame's edits, and whether a field
/// wants the keyboard (a phone shows its on-screen keyboard then, clear of `area`).
class TextInput {
 public:
  void Insert(std::string_view utf8) { Push({TextEdit::Kind::Insert, std::string(utf8), 0}); }
  void Compose(std::string_view utf8, int cursor) { Push({TextEdit::Kind::Compose, std::string(utf8), cursor}); }
  void Key(TextEdit::Kind kind) { Push({kind, {}, 0}); }

  /// This frame's edits, oldest first.
  const std::vector<TextEdit>& edits() const { return edits_; }

  /// A field starts or stops editing; `area` is its rectangle on the reference canvas.
  void Start(const Rect& area) {
    active_ = true;
    area_ = area;
    ++requests_;
  }
  void Stop() {
    if (!active_) return;
    active_ = false;
    ++requests_;
  }
  bool active() const { return active_; }
  const Rect& area() const { return area_; }
  /// Grows on every Start and Stop, so the platform knows when to act.
  unsigned requests() const { return requests_; }

  void EndFrame() { edits_.clear(); }

 private:
  // A flood from the platform cannot grow without bound within a frame.
  static constexpr std::size_t MAX_EDITS = 4096;
  void Push(TextEdit edit) {
    if (edits_.size() < MAX_EDITS) edits_.push_back(std::move(edit));
  }

  std::vector<TextEdit> edits_;
  bool active_ = false;
  Rect area_{};
  unsigned requests_ = 0;
};

}  // namespace engine
