#include "game/services/remoteconfig/HttpRemoteConfigService.h"

#include <charconv>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/SaveStore.h"

namespace Tavrin::Services {

using engine::Clock;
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
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LastAnswer, etag, values)

constexpr std::string_view LAST_ANSWER_KEY = "RDataLastAnswer";

std::optional<LastAnswer> StoredAnswer() {
  auto last = engine::SaveStore::Shared().GetRecord<LastAnswer>(LAST_ANSWER_KEY);
  if (last && !last->etag.empty() && last->values.is_object()) return last;
  return std::nullopt;
}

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

void HttpRemoteConfigService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  done(HttpClient::IsAvailable() ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
}

void HttpRemoteConfigService::SetDefaultsAsync(std::map<std::string, ConfigValue> defaults,
                                               std::function<void()> done) {
  defaults_.clear();
  for (auto& [key, value] : defaults) defaults_.emplace(key, std::move(value));
  if (done) done();
}

void HttpRemoteConfigService::FetchAsync(std::function<void(FetchTaskState)> done) {
  if (running_ && !running_->isDone()) {
    info_.lastFetchStatus = LastFetchStatus::Pending;
    done(FetchTaskState::Completed);
    return;
  }
  if (Clock::Now() < info_.throttledEndTime) return Fail(FetchFailureReason::Throttled, done);
  if (settings_.address.empty()) return Fail(FetchFailureReason::Error, done);

  engine::net::HttpOptions http = settings_.http;
  std::optional<LastAnswer> last = StoredAnswer();
  if (last) http.headers.push_back("If-None-Match: " + last->etag);
  running_ = HttpClient::Get().SendGet(settings_.address, http, [this, done, last](const HttpRequest& r) {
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
    auto body = nlohmann::json::parse(r.data().begin(), r.data().end(), nullptr, false);
    if (!body.is_object()) {
      engine::Log::Warning("Remote config answer is not a JSON object: {0}", settings_.address);
      return Fail(FetchFailureReason::Error, done);
    }
    Remember(r.header("ETag"), body);
    Take(std::move(body), done);
  });
}

void HttpRemoteConfigService::Take(nlohmann::json values, const std::function<void(FetchTaskState)>& done) {
  fetched_ = std::move(values);
  info_.lastFetchStatus = LastFetchStatus::Success;
  info_.lastFetchFailureReason = FetchFailureReason::Invalid;
  info_.fetchTime = Clock::Now();
  done(FetchTaskState::Completed);
}

void HttpRemoteConfigService::Fail(FetchFailureReason reason, const std::function<void(FetchTaskState)>& done) {
  info_.lastFetchStatus = LastFetchStatus::Failure;
  info_.lastFetchFailureReason = reason;
  done(FetchTaskState::Faulted);
}

void HttpRemoteConfigService::ActivateAsync(std::function<void(bool)> done) {
  const bool changed = !fetched_.is_null() && fetched_ != active_;
  if (!fetched_.is_null()) active_ = std::move(fetched_);
  fetched_ = nullptr;
  if (done) done(changed);
}

nlohmann::json HttpRemoteConfigService::Value(std::string_view key) const {
  if (auto it = active_.find(key); it != active_.end()) return *it;
  auto d = defaults_.find(key);
  if (d == defaults_.end()) return nullptr;
  return std::visit([](const auto& v) { return nlohmann::json(v); }, d->second);
}

std::int64_t HttpRemoteConfigService::GetLong(std::string_view key) const {
  const nlohmann::json v = Value(key);
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number_float()) return static_cast<std::int64_t>(v.get<double>());
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (v.is_string()) {
    const auto& text = v.get_ref<const std::string&>();
    std::int64_t out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
  }
  return 0;
}

double HttpRemoteConfigService::GetDouble(std::string_view key) const {
  const nlohmann::json v = Value(key);
  if (v.is_number()) return v.get<double>();
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (v.is_string()) {
    const auto& text = v.get_ref<const std::string&>();
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
  }
  return 0;
}

std::string HttpRemoteConfigService::GetString(std::string_view key) const {
  const nlohmann::json v = Value(key);
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return {};
  return v.dump();
}

}  // namespace Tavrin::Services
