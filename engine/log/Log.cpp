/*
 * Sends each log line to stderr and to the attached sinks, all through one process-wide state. The
 * console has a level and a mute switch of its own, which sinks ignore. LogCapture is such a sink,
 * attached for as long as the object lives.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

namespace engine {
namespace {

struct LogState {
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  LogLevel consoleLevel = LogLevel::Info;
  bool consoleMuted = false;
  // Keyed by level as well as text: the same sentence at Info and at Error is written once for
  // each.
  std::set<std::pair<LogLevel, std::string>> seen;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    default: return "";
  }
}

// Relies on the enum order Info, Warning, Error: with consoleLevel at Warning, Info is held back
// and Error passes.
bool ConsoleHears(const LogState& s, LogLevel level) { return !s.consoleMuted && level >= s.consoleLevel; }

}  // namespace

void Log::Write(LogLevel level, std::string text) {
  LogState& s = State();
  if (ConsoleHears(s, level)) std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
  const LogLine line{level, std::move(text)};
  for (auto& [id, sink] : s.sinks) sink(line);
}

bool Log::IsHeard(LogLevel level) {
  const LogState& s = State();
  return ConsoleHears(s, level) || !s.sinks.empty();
}

void Log::Once(LogLevel level, const std::string& text) {
  if (State().seen.emplace(level, text).second) Write(level, text);
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  s.sinks.emplace_back(s.nextId, std::move(sink));
  // Ids count up from 1 and are not reused, so a stale id cannot remove a newer sink.
  return s.nextId++;
}

void Log::RemoveSink(int id) {
  std::erase_if(State().sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
void Log::MuteConsole(bool muted) { State().consoleMuted = muted; }

// The sink holds this object's address, so the destructor has to detach it before lines_ goes
// away.
LogCapture::LogCapture() : sink_(Log::AddSink([this](const LogLine& l) { lines_.push_back(l); })) {}
LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

std::size_t LogCapture::Count(std::string_view text) const {
  return static_cast<std::size_t>(std::count_if(
      lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

std::size_t LogCapture::CountLevel(LogLevel level) const {
  return static_cast<std::size_t>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace engine
