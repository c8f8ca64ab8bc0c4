/*
 * Turns a script text into events sorted by frame and feeds them to Input while the run goes on.
 * Load reads a file and hands it to Parse, which cuts it into lines; ParseLine returns an event
 * for each or the reason it is not one. Apply walks the sorted events with next_ and never goes
 * back, so frames must be asked for in increasing order. A tap spans two calls: Tap presses and
 * keeps the point in releaseNext_, and the following Apply releases it.
 */
#include "engine/app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <utility>
#include <variant>

#include "engine/app/TapTarget.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/StdCompat.h"

namespace engine {
namespace {

// The words are views into the line, not copies. ParseTyping relies on this to work out where a
// word sits in the line.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // Trailing blanks leave start equal to i, which would otherwise add an empty last word.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

template <class T>
bool ReadNumber(std::string_view word, T& out) {
  // The number must use up the whole word: "12a" reads as 12 but stops at the a, so it is refused.
  const auto [end, error] = engine::FromChars(word.data(), word.data() + word.size(), out);
  return error == std::errc() && end == word.data() + word.size();
}

// "frame text WORDS..." types the rest of the line; "frame key NAME" presses an editing key.
std::variant<InputScript::Event, std::string> ParseTyping(std::string_view line,
                                                          const std::vector<std::string_view>& words,
                                                          std::uint64_t frame) {
  InputScript::Event event;
  event.frame = frame;
  if (words[1] == "text") {
    event.action = InputScript::Action::Text;
    // Exactly one separator after "text" is skipped; further blanks belong to the typed text. In
    // "5 text  hi" with two spaces, the word ends at offset 6, start is 7 and the text is " hi".
    const std::size_t start = static_cast<std::size_t>(words[1].data() + words[1].size() - line.data()) + 1;
    // A line ending right after "text" puts start past its end, where substr would throw; it types
    // an empty string instead.
    event.text = start < line.size() ? std::string(line.substr(start)) : std::string();
    while (!event.text.empty() && event.text.back() == '\r') event.text.pop_back();
    return event;
  }
  static constexpr std::pair<std::string_view, TextEdit::Kind> KEYS[] = {
      {"backspace", TextEdit::Kind::Backspace}, {"delete", TextEdit::Kind::Delete}, {"left", TextEdit::Kind::Left},
      {"right", TextEdit::Kind::Right},         {"home", TextEdit::Kind::Home},     {"end", TextEdit::Kind::End},
      {"return", TextEdit::Kind::Submit}};
  if (words.size() != 3) return std::string("expected \"frame key backspace|delete|left|right|home|end|return\"");
  for (const auto& [name, kind] : KEYS)
    if (words[2] == name) {
      event.action = InputScript::Action::Key;
      event.key = kind;
      return event;
    }
  return "unknown key \"" + std::string(words[2]) + "\"";
}

// The event of one line, or the reason it is not one.
std::variant<InputScript::Event, std::string> ParseLine(std::string_view line) {
  const auto words = Words(line);
  // Two words are the least any form has, so words[1] can be read from here on, in ParseTyping
  // too.
  if (words.size() < 2) return std::string("expected \"frame x y press|release|move\" or \"frame tap PATH\"");
  InputScript::Event event;
  long long frame = 0;
  if (!ReadNumber(words[0], frame) || frame < 1) return std::string("the frame must be a whole number from 1");
  event.frame = static_cast<std::uint64_t>(frame);
  // Goes before the word counts below, since typed text may have any number of words.
  if (words[1] == "text" || words[1] == "key") return ParseTyping(line, words, event.frame);
  if (words[1] == "tap") {
    if (words.size() != 3) return std::string("expected \"frame tap PATH\" (a path has no spaces)");
    event.action = InputScript::Action::Tap;
    event.target = words[2];
    return event;
  }
  if (words.size() != 4) return std::string("expected \"frame x y press|release|move\" or \"frame tap PATH\"");
  float x = 0, y = 0;
  // "nan" and "inf" can parse as numbers, and a NaN would slip through the range check below
  // because its comparisons are all false.
  if (!ReadNumber(words[1], x) || !ReadNumber(words[2], y) || !std::isfinite(x) || !std::isfinite(y))
    return std::string("x and y must be finite numbers");
  // The height of the run's canvas is not known yet, so y is held to the tallest one; Apply checks
  // it against the real height.
  if (x < 0 || x > Input::kCanvasWidth || y < 0 || y > Input::kCanvasMaxHeight)
    return fmt::format("the point is outside the canvas (x 0 to {0}, y 0 to {1} at most)", Input::kCanvasWidth,
                       Input::kCanvasMaxHeight);
  if (words[3] == "press")
    event.action = InputScript::Action::Press;
  else if (words[3] == "release")
    event.action = InputScript::Action::Release;
  else if (words[3] == "move")
    event.action = InputScript::Action::Move;
  else
    return "unknown action \"" + std::string(words[3]) + "\"";
  event.position = {x, Input::kCanvasMinHeight - y};  // the file counts y down from the top
  return event;
}

// The actions whose position comes from the file. A tap finds its point when it is played, and
// text and keys have none.
bool IsPointer(InputScript::Action action) {
  return action == InputScript::Action::Press || action == InputScript::Action::Release ||
         action == InputScript::Action::Move;
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view sourceName) {
  InputScript script;
  script.source_ = sourceName;
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline gives npos: the line is then all that remains, and the empty
    // view ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank lines and comments are skipped, so reported numbers match the file.
    ++lineNumber;
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || line[first] == '#') continue;
    auto parsed = ParseLine(line);
    if (auto* event = std::get_if<Event>(&parsed)) {
      event->line = lineNumber;
      script.events_.push_back(std::move(*event));
    } else {
      script.errors_.push_back(fmt::format("line {0}: {1}", lineNumber, std::get<std::string>(parsed)));
      Log::Error("{0} line {1}: {2}", sourceName, lineNumber, std::get<std::string>(parsed));
    }
  }
  // Stable, so a press and a release written for the same frame keep their file order.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return script;
}

std::optional<InputScript> InputScript::Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Input file {0} could not be read", file);
    return std::nullopt;
  }
  // Read one byte past the limit, so an endless source (a device, a pipe) stops there.
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets eofbit and failbit, which is the normal case; only badbit
  // means that reading failed.
  if (in.bad()) {
    Log::Error("Input file {0} could not be read", file);
    return std::nullopt;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxFileBytes) {
    Log::Error("Input file {0} is larger than {1} bytes; an input script is a short text", file, kMaxFileBytes);
    return std::nullopt;
  }
  InputScript script = Parse(text, file);
  // A line read wrong would leave the run doing something else than it says: none of it runs.
  if (!script.errors().empty()) {
    Log::Error("Input file {0} is not run: {1} of its lines could not be read (named above)", file,
               script.errors().size());
    return std::nullopt;
  }
  return script;
}

std::optional<std::string> InputScript::Apply(std::uint64_t frame, Input& input) {
  // Comes before this frame's events, so a new press finds the last tap already released, and it
  // happens even when the script has no events left.
  if (releaseNext_) {
    input.PointerRelease(*releaseNext_);
    releaseNext_.reset();
  }
  while (next_ < events_.size() && events_[next_].frame < frame) ++next_;  // frames already run
  for (; next_ < events_.size() && events_[next_].frame == frame; ++next_) {
    const Event& e = events_[next_];
    // A point keeps its distance from the top on a taller canvas, as in its screenshot.
    const Vec2 at{e.position.x, e.position.y + input.canvasHeight() - Input::kCanvasMinHeight};
    // A y beyond this run's canvas height turns negative: 2000 is stored as -80 against a minimum
    // height of 1920 and stays -80 on a canvas that high, but becomes 200 on one of 2200.
    if (IsPointer(e.action) && at.y < 0) {
      const std::string failure = fmt::format("{0} line {1}: the point is below the {2} x {3} canvas of this run",
                                              source_, e.line, Input::kCanvasWidth, input.canvasHeight());
      Log::Error("{0}", failure);
      // Drops the remaining events, so a further call plays nothing.
      next_ = events_.size();
      return failure;
    }
    switch (e.action) {
      case Action::Press: input.PointerPress(at); break;
      case Action::Release: input.PointerRelease(at); break;
      case Action::Move: input.PointerMove(at); break;
      case Action::Tap:
        if (auto failure = Tap(e, input)) {
          Log::Error("{0}", *failure);
          next_ = events_.size();  // nothing after a failed tap makes sense
          return failure;
        }
        break;
      case Action::Text: input.text().Insert(e.text); break;
      case Action::Key: input.text().Key(e.key); break;
    }
  }
  return std::nullopt;
}

std::optional<std::string> InputScript::Tap(const Event& event, Input& input) {
  // The control is looked up when the tap is played, so it only has to be there by that frame.
  const std::variant<Vec2, std::string> point = FindTapPoint(event.target, input);
  if (const auto* why = std::get_if<std::string>(&point))
    return fmt::format("{0} line {1}: tap {2} at frame {3}: {4}", source_, event.line, event.target, event.frame, *why);
  input.PointerPress(std::get<Vec2>(point));
  // The release waits for the next Apply, so one frame runs with the pointer held down.
  releaseNext_ = std::get<Vec2>(point);
  return std::nullopt;
}

}  // namespace engine
