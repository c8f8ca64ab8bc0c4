#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/util/Clock.h"

namespace Tavrin::UI::Lobby {

/// The daily calendar's own clock. It is read once — from the device, or from
/// a world-clock service when an address is set — and then moved on by the
/// real time of each frame, so the calendar does not follow the device clock
/// being changed while the game runs.
class CalendarClock {
 public:
  using TimePoint = engine::Clock::TimePoint;
  /// Runs once: with `error` false when the clock is set, true (and why) when it could not be.
  using Ready = std::function<void(bool error, const std::string& message)>;

  /// A world-clock service answering like "/api/json/est/now"; empty: the device clock.
  std::string address;
  int maxRetries = 2;  // further requests after a failed one
  engine::net::HttpOptions http{
      .connectTimeoutMs = 5'000, .totalTimeoutMs = 10'000, .maxRedirects = 3, .maxBodyBytes = 64 * 1024};

  CalendarClock() = default;
  ~CalendarClock() { Cancel(); }
  CalendarClock(const CalendarClock&) = delete;
  CalendarClock& operator=(const CalendarClock&) = delete;

  /// Reads the time; the device clock answers at once, a service when its answer arrives.
  void Initialize(Ready ready);
  bool IsInitialized() const { return initialized_; }
  /// Moves the clock on; nothing happens before it is initialised.
  void Advance(double realSeconds);
  TimePoint Now() const { return now_; }
  /// Drops a request still on its way, so its answer reaches nobody.
  void Cancel();

 private:
  void Ask(int attempt);
  void OnAnswer(const engine::net::HttpRequest& request, int attempt);
  void Finish(bool error, const std::string& message);

  Ready ready_;
  std::shared_ptr<engine::net::HttpRequest> request_;
  TimePoint now_{};
  bool initialized_ = false;
};

}  // namespace Tavrin::UI::Lobby
