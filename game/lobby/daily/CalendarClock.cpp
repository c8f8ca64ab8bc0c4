/*
 * Sets a clock once, from the device when no address is given and otherwise from an HTTP answer,
 * and then carries it forward by the seconds passed in. An answer either sets the time or leads to
 * another request until the retries run out, and both ways end in Finish, which hands the outcome
 * to the callback.
 */
#include "game/lobby/daily/CalendarClock.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "game/data/DateText.h"
#include "game/services/nettime/CloudClockResult.h"

namespace Tavrin::UI::Lobby {

using engine::net::HttpRequest;
using engine::net::HttpResult;

void CalendarClock::Initialize(Ready ready) {
  Cancel();
  initialized_ = false;
  ready_ = std::move(ready);
  if (address.empty()) {
    now_ = engine::Clock::Now();
    Finish(false, {});
    return;
  }
  Ask(0);
}

void CalendarClock::Ask(int attempt) {
  request_ = engine::net::HttpClient::Get().SendGet(
      address, http, [this, attempt](const HttpRequest& done) { OnAnswer(done, attempt); });
}

void CalendarClock::OnAnswer(const HttpRequest& request, int attempt) {
  request_.reset();
  std::string why;
  if (request.result() == HttpResult::Success) {
    const std::string body(request.data().begin(), request.data().end());
    if (const auto answer = Services::CloudClockResult::Parse(body, &why)) {
      if (const auto time = Data::DateText::ParseRoundTrip(answer->currentDateTime)) {
        now_ = *time;
        Finish(false, {});
        return;
      }
      why = fmt::format("\"{0}\" is not a date", answer->currentDateTime);
    }
  } else {
    why = request.error();
  }
  // Attempts count from 0: with maxRetries at 2, attempts 0 and 1 ask again and attempt 2 gives
  // up, so the message speaks of 3 tries.
  if (attempt < maxRetries) {
    engine::Log::Warning("Calendar clock: {0} answered no time ({1}); asking again", address, why);
    Ask(attempt + 1);
    return;
  }
  Finish(true, fmt::format("{0} answered no time after {1} tries: {2}", address, attempt + 1, why));
}

void CalendarClock::Finish(bool error, const std::string& message) {
  initialized_ = !error;
  if (error) engine::Log::Error("Calendar clock: {0}", message);
  // The callback leaves the member before it runs, so it may call Initialize with a new one
  // without the two getting mixed.
  if (Ready ready = std::move(ready_)) ready(error, message);
}

void CalendarClock::Advance(double realSeconds) {
  if (!initialized_) return;
  now_ += std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(realSeconds));
}

void CalendarClock::Cancel() {
  if (request_) request_->Abort();
  request_.reset();
}

}  // namespace Tavrin::UI::Lobby
