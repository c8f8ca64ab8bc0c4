#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/util/Clock.h"

namespace Tavrin::Services {

enum class DependencyStatus { Available, UnavailableOther };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };  // Invalid: no failure recorded
enum class FetchTaskState { Completed, Faulted, Canceled };

using ConfigValue = std::variant<std::int64_t, double, std::string, bool>;

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  engine::Clock::TimePoint throttledEndTime{};
  engine::Clock::TimePoint fetchTime{};  // of the last successful fetch
};

/// A remote-configuration service client. Every callback runs on the main thread.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
  /// Values used for keys the back end does not define.
  virtual void SetDefaultsAsync(std::map<std::string, ConfigValue> defaults, std::function<void()> done) = 0;
  /// Asks the back end (cache expiry zero: always). A fetch asked for while
  /// another is running completes at once with the status pending.
  virtual void FetchAsync(std::function<void(FetchTaskState)> done) = 0;
  virtual const ConfigInfo& Info() const = 0;
  /// Puts the last fetched values in force; `done(true)` when they changed anything.
  virtual void ActivateAsync(std::function<void(bool)> done) = 0;

  // Values in force: activated, else the registered default, else the empty value (0, "").
  virtual std::int64_t GetLong(std::string_view key) const = 0;
  virtual double GetDouble(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace Tavrin::Services
