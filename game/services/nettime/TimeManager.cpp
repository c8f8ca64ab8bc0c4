/*
 * Logs the local time, then sends one request to a world clock and logs how it ended. Awake writes
 * the local line, Start sends the request, and OnAnswer reports the result and drops the handle.
 * OnDestroy aborts a request that is still held, because its callback captures this component.
 */
#include "game/services/nettime/TimeManager.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/util/Clock.h"
#include "game/data/DateText.h"
#include "game/services/nettime/CloudClockResult.h"

namespace Tavrin::Services {

using engine::Log;
using engine::net::HttpResult;

// One shared, changeable instance, built on first use; Start reads it at the moment it sends.
NetTimeSettings& NetTimeSettings::Get() {
  static NetTimeSettings settings;
  return settings;
}

std::string_view TimeManager::PageName(std::string_view address) {
  const auto slash = address.rfind('/');
  // Without a slash the whole address is the name; an address ending in a slash gives an empty
  // name.
  return slash == std::string_view::npos ? address : address.substr(slash + 1);
}

void TimeManager::Awake() {
  Log::Info("Time: {0} - {1}", Data::DateText::ZoneName(), Data::DateText::Minutes(engine::Clock::Now()));
}

void TimeManager::Start() {
  if (uri.empty()) {
    Log::Info("Time: no world-clock address is set; the network time is not asked for");
    return;
  }
  request_ = engine::net::HttpClient::Get().SendGet(uri, NetTimeSettings::Get().http,
                                                    [this](const engine::net::HttpRequest& done) { OnAnswer(done); });
}

void TimeManager::OnDestroy() {
  // The callback points at this component: a late answer must not reach it.
  if (request_) request_->Abort();
  request_.reset();
}

void TimeManager::OnAnswer(const engine::net::HttpRequest& request) {
  const std::string page(PageName(uri));
  const std::string body(request.data().begin(), request.data().end());
  switch (request.result()) {
    case HttpResult::Success: {
      std::string why;
      // Only whether the parse succeeds matters here, as the parsed record is discarded. The raw
      // body is logged below in either case.
      if (!CloudClockResult::Parse(body, &why)) Log::Warning("{0}: the answer is not a clock answer ({1})", page, why);
      Log::Info("{0}:\nReceived: {1}", page, body);
      break;
    }
    case HttpResult::ProtocolError: Log::Error("{0}: HTTP Error: {1}", page, request.error()); break;
    case HttpResult::ConnectionError:
    case HttpResult::DataProcessingError: Log::Error("{0}: Error: {1}", page, request.error()); break;
    case HttpResult::InProgress: break;
  }
  // Comes last because the lines above still read `request`, which this handle may keep alive.
  request_.reset();
}

}  // namespace Tavrin::Services
