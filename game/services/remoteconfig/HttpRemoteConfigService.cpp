/*
 * Fetches a JSON object over HTTP and serves typed values from it, falling back to registered
 * defaults. Data moves in two steps: a successful fetch fills fetched_, and only ActivateAsync
 * moves it to active_, which the getters read. An answer with an ETag is also stored, so a later
 * 304 can supply the same values without a body. The outcome of a fetch is recorded in info_
 * before its callback runs, so the callback can read the reason there.
 */
#include "game/services/remoteconfig/HttpRemoteConfigService.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/StdCompat.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StoredCheck.h"

namespace Tavrin::Services {

using engine::Clock;

namespace {

/// The value as a 64-bit integer: a whole JSON number, a number with a fraction
/// (cut toward zero), a boolean, or a text holding just an integer; none when it
/// is none of these or does not fit.
std::optional<std::int64_t> WholeNumber(const nlohmann::json& v) {
  // Unsigned comes first because is_number_integer is also true for unsigned values, and reading
  // 9223372036854775808 (2^63) as signed would wrap to a negative number. Here it yields none.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number_float()) {
    // 2^63 is exact as a double; every double below it and above -2^63 converts.
    constexpr double LIMIT = 9223372036854775808.0;
    const double d = v.get<double>();
    // The range is checked before the cast because casting a NaN or an out-of-range double to an
    // integer is undefined. Within range, 2.9 gives 2 and -2.9 gives -2.
    if (!std::isfinite(d) || d >= LIMIT || d < -LIMIT) return std::nullopt;
    return static_cast<std::int64_t>(d);
  }
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (v.is_string()) {
    const auto& text = v.get_ref<const std::string&>();
    std::int64_t out = 0;
    const auto [end, ec] = engine::FromChars(text.data(), text.data() + text.size(), out);
    // Parsing may stop early without an error: "12abc" reads 12 and leaves end at the "a".
    // Comparing end with the end of the text refuses such values.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return out;
  }
  return std::nullopt;
}

/// The value as a finite double (numbers, booleans, texts holding just a number).
std::optional<double> FiniteNumber(const nlohmann::json& v) {
  double out = 0;
  if (v.is_number()) {
    out = v.get<double>();
  } else if (v.is_boolean()) {
    out = v.get<bool>() ? 1 : 0;
  } else if (v.is_string()) {
    const auto& text = v.get_ref<const std::string&>();
    const auto [end, ec] = engine::FromChars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // One check covers both numbers and texts, since a text may also parse to infinity or NaN.
  if (!std::isfinite(out)) return std::nullopt;
  return out;
}

}  // namespace
using engine::net::HttpClient;
using engine::net::HttpRequest;
using engine::net::HttpResult;

namespace {

// The last answer that came with an ETag, kept so that an unchanged document
// ("304 Not Modified") still yields its values on the next start.
struct LastAnswer {
  std::string etag;
  nlohmann::json values;
};
// Fields missing from a stored record take their defaults, so an incomplete record loads with an
// empty etag or null values, and StoredAnswer then turns it down.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LastAnswer, etag, values)

constexpr std::string_view LAST_ANSWER_KEY = "RDataLastAnswer";

// Both parts must be usable: without an etag there is nothing to ask with, and without an object a
// 304 would have no values to bring back.
std::optional<LastAnswer> StoredAnswer() {
  auto last = engine::SaveStore::Shared().GetRecord<LastAnswer>(LAST_ANSWER_KEY);
  if (last && !last->etag.empty() && last->values.is_object()) return last;
  return std::nullopt;
}

// An answer without an ETag deletes the older record, so the next fetch is unconditional and
// cannot bring back values older than this answer.
void Remember(const std::string& etag, const nlohmann::json& values) {
  auto& store = engine::SaveStore::Shared();
  if (etag.empty())
    store.DeleteKey(LAST_ANSWER_KEY);
  else
    store.SetRecord(LAST_ANSWER_KEY, LastAnswer{etag, values});
}

}  // namespace

HttpRemoteConfigService::HttpRemoteConfigService(RemoteConfigSettings settings) : settings_(std::move(settings)) {}

HttpRemoteConfigService::~HttpRemoteConfigService() {
  if (running_) running_->Abort();  // its callback would reach a freed client
}

// Answers before returning, so the caller's callback runs inside this call.
void HttpRemoteConfigService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  done(HttpClient::IsAvailable() ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
}

void HttpRemoteConfigService::SetDefaultsAsync(std::map<std::string, ConfigValue> defaults,
                                               std::function<void()> done) {
  defaults_.clear();
  for (auto& [key, value] : defaults) defaults_.emplace(key, std::move(value));
  if (done) done();
}

// The callback must not be empty: every path calls it without a check. The early exits call it
// before this function returns.
void HttpRemoteConfigService::FetchAsync(std::function<void(FetchTaskState)> done) {
  if (running_ && !running_->isDone()) {
    // The second caller is told Completed at once and has to look at lastFetchStatus to see that
    // no values have arrived yet. The running request overwrites Pending when it ends.
    info_.lastFetchStatus = LastFetchStatus::Pending;
    done(FetchTaskState::Completed);
    return;
  }
  // A refusal here leaves throttledEndTime alone, so repeated attempts do not prolong the wait.
  if (Clock::Now() < info_.throttledEndTime) return Fail(FetchFailureReason::Throttled, done);
  if (settings_.address.empty()) return Fail(FetchFailureReason::Error, done);

  engine::net::HttpOptions http = settings_.http;
  std::optional<LastAnswer> last = StoredAnswer();
  if (last) http.headers.push_back("If-None-Match: " + last->etag);
  // The lambda holds its own copy of last, so a 304 is answered with the values that belong to the
  // ETag actually sent, whatever the store holds by then.
  running_ = HttpClient::Get().SendGet(settings_.address, http, [this, done, last](const HttpRequest& r) {
    // Must come before the general failure check, which would report a 429 as a plain error and
    // set no waiting time.
    if (r.result() == HttpResult::ProtocolError && r.responseCode() == 429) {
      info_.throttledEndTime = Clock::Now() + std::chrono::seconds(settings_.throttleSeconds);
      return Fail(FetchFailureReason::Throttled, done);
    }
    if (!r.succeeded()) {
      engine::Log::Warning("Remote config request failed: {0}", r.error());
      return Fail(FetchFailureReason::Error, done);
    }
    if (r.responseCode() == 304) {
      if (!last) {  // we asked for nothing conditional: a broken server
        engine::Log::Warning("Remote config answered 304 to an unconditional request: {0}", settings_.address);
        return Fail(FetchFailureReason::Error, done);
      }
      engine::Log::Info("Remote config unchanged (ETag {0})", last->etag);
      return Take(last->values, done);
    }
    auto body = ParseAnswer(r.data());
    if (!body) return Fail(FetchFailureReason::Error, done);
    // Remember has to run before Take, because Take moves the body away.
    Remember(r.header("ETag"), *body);
    Take(std::move(*body), done);
  });
}

std::optional<nlohmann::json> HttpRemoteConfigService::ParseAnswer(const std::vector<std::uint8_t>& body) const {
  const std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
  // Measured before parsing so that the log can name the depth as the reason. Text that fails to
  // parse is caught below, since a discarded value is not an object.
  if (engine::stored::NestingDepth(text) > engine::stored::MAX_DEPTH) {
    engine::Log::Warning("Remote config answer nests deeper than {0}: refused ({1})", engine::stored::MAX_DEPTH,
                         settings_.address);
    return std::nullopt;
  }
  auto values = engine::stored::ParseOutside(text);
  if (values.is_object()) return values;
  engine::Log::Warning("Remote config answer is not a JSON object: {0}", settings_.address);
  return std::nullopt;
}

// Feeds a body in without a request. The stored ETag record is not touched, and a refused body
// leaves fetched_ and info_ as they were.
bool HttpRemoteConfigService::TakeAnswer(const std::vector<std::uint8_t>& body) {
  auto values = ParseAnswer(body);
  if (!values) return false;
  Take(std::move(*values), nullptr);
  return true;
}

// Replaces any fetched values still waiting for activation; the two documents are not merged. The
// failure reason goes back to Invalid so that an earlier error does not linger beside Success.
void HttpRemoteConfigService::Take(nlohmann::json values, const std::function<void(FetchTaskState)>& done) {
  fetched_ = std::move(values);
  info_.lastFetchStatus = LastFetchStatus::Success;
  info_.lastFetchFailureReason = FetchFailureReason::Invalid;
  info_.fetchTime = Clock::Now();
  if (done) done(FetchTaskState::Completed);
}

// Leaves fetched_, active_ and fetchTime untouched, so values already in force survive a failed
// fetch.
void HttpRemoteConfigService::Fail(FetchFailureReason reason, const std::function<void(FetchTaskState)>& done) {
  info_.lastFetchStatus = LastFetchStatus::Failure;
  info_.lastFetchFailureReason = reason;
  done(FetchTaskState::Faulted);
}

void HttpRemoteConfigService::ActivateAsync(std::function<void(bool)> done) {
  // Null means nothing was fetched since the last activation. The comparison must precede the move
  // below, which empties fetched_.
  const bool changed = !fetched_.is_null() && fetched_ != active_;
  // The whole object is swapped, so a key absent from the new document falls back to its default
  // instead of keeping its old remote value.
  if (!fetched_.is_null()) active_ = std::move(fetched_);
  fetched_ = nullptr;
  if (done) done(changed);
}

nlohmann::json HttpRemoteConfigService::Value(std::string_view key) const {
  if (auto it = active_.find(key); it != active_.end()) return *it;
  return Default(key);
}

nlohmann::json HttpRemoteConfigService::Default(std::string_view key) const {
  auto d = defaults_.find(key);
  if (d == defaults_.end()) return nullptr;
  // Defaults become JSON too, so the getters convert them by the same rules as remote values.
  return std::visit([](const auto& v) { return nlohmann::json(v); }, d->second);
}

// A remote value that does not convert gives way to the default: with "12abc" from the server and
// a default of 5 the result is 5, with a warning. A key with neither value gives 0 silently.
std::int64_t HttpRemoteConfigService::GetLong(std::string_view key) const {
  const nlohmann::json v = Value(key);
  if (const auto n = WholeNumber(v)) return *n;
  if (v.is_null()) return 0;
  const auto fallback = WholeNumber(Default(key)).value_or(0);
  engine::Log::Warning("Remote value {0} = {1} is no whole number of 64 bits; using {2}", key, v.dump(), fallback);
  return fallback;
}

double HttpRemoteConfigService::GetDouble(std::string_view key) const {
  const nlohmann::json v = Value(key);
  if (const auto d = FiniteNumber(v)) return *d;
  if (v.is_null()) return 0;
  const auto fallback = FiniteNumber(Default(key)).value_or(0);
  engine::Log::Warning("Remote value {0} = {1} is no finite number; using {2}", key, v.dump(), fallback);
  return fallback;
}

std::string HttpRemoteConfigService::GetString(std::string_view key) const {
  const nlohmann::json v = Value(key);
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return {};
  // Other types come back as their JSON text: 5 as "5", true as "true".
  return v.dump();
}

}  // namespace Tavrin::Services
