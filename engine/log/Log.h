#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

/// The debug log: plain English lines at three levels. Lines go to stderr and
/// to every attached sink.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> f, Args&&... args) {
    if (IsHeard(LogLevel::Info)) Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> f, Args&&... args) {
    if (IsHeard(LogLevel::Warning)) Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> f, Args&&... args) {
    if (IsHeard(LogLevel::Error)) Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }
  /// Writes the line only the first time this exact text is seen at this level.
  static void Once(LogLevel level, const std::string& text);

  static void Write(LogLevel level, std::string text);
  /// Whether a line at this level goes anywhere (the console or a sink); lines nobody
  /// hears are not even formatted, so debug lines cost nothing in a quiet run.
  static bool IsHeard(LogLevel level);

  using Sink = std::function<void(const LogLine&)>;
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  /// Lines below this level are not printed to stderr (sinks still get them).
  static void SetConsoleLevel(LogLevel level);
  /// Prints nothing to stderr at all (fuzzers, whose own report is all that matters there).
  static void MuteConsole(bool muted);
};

/// Collects every line written while it exists, for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;
  std::size_t Count(std::string_view text) const;
  std::size_t CountLevel(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  int sink_;
};

}  // namespace engine
