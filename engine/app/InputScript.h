#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/TextInput.h"

namespace engine {

class Input;

/// Timed pointer events replayed so a run (and its screenshot) repeats exactly.
/// One event a line: "frame x y press|release|move", with frame 1 the first
/// frame of the run and x, y in pixels of the canvas from its top left corner,
/// as in a screenshot (1080 x 1920, or taller on a tall screen); or "frame tap PATH", a press on the centre
/// of the active control whose object path ends with PATH (its unique name is
/// enough) and the release a frame later. "frame text WORDS" types the rest of
/// the line into the field being edited and "frame key NAME" presses an editing
/// key (backspace, delete, left, right, home, end, return). Blank lines and
/// lines starting with '#' are skipped.
class InputScript {
 public:
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  enum class Action { Press, Release, Move, Tap, Text, Key };
  struct Event {
    std::uint64_t frame = 0;
    Vec2 position{};  // engine convention on a 1080 x 1920 canvas; Apply keeps its distance from the top
    Action action = Action::Press;
    std::string target;  // the control a tap is for
    std::size_t line = 0;
    std::string text;                             // Text
    TextEdit::Kind key = TextEdit::Kind::Submit;  // Key
  };

  /// Reads the text; each bad line is logged with its line number, listed in errors() and left out.
  static InputScript Parse(std::string_view text, std::string_view sourceName = "input");
  /// Nothing (logged) when the file cannot be read, is larger than kMaxFileBytes or has a line
  /// Parse does not understand: a run then stops before its first frame.
  static std::optional<InputScript> Load(const std::string& file);

  const std::vector<Event>& events() const { return events_; }
  /// "line N: why" for each line left out.
  const std::vector<std::string>& errors() const { return errors_; }

  /// Gives `input` the events of this frame, in file order (a tap of the frame
  /// before is released first). Frames are asked for in increasing order. A tap
  /// whose control is not there to be tapped stops the script: the reason,
  /// naming the line, is returned (and logged) and the run should end.
  std::optional<std::string> Apply(std::uint64_t frame, Input& input);

 private:
  std::optional<std::string> Tap(const Event& event, Input& input);

  std::string source_;
  std::vector<Event> events_;  // sorted by frame, file order within a frame
  std::vector<std::string> errors_;
  std::size_t next_ = 0;
  std::optional<Vec2> releaseNext_;  // the tap of the frame before
};

}  // namespace engine
