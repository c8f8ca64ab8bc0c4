#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/Json.h"
#include "engine/storage/Saveable.h"
#include "engine/util/Clock.h"

namespace Tavrin::Data {

/// One completed tutorial step.
struct Tutorial {
  std::string key;
  std::int32_t step = 0;
  std::string doneAt;  // local "HH:mm:ss yyyy/MM/dd z"
  std::string appVersion;
};

/// Which tutorial steps are done.
struct UserTutorialData : engine::Saveable<UserTutorialData> {
  static constexpr std::string_view SAVE_KEY = "UserTutorialData";
  std::string lastCompletedKey;
  bool isAllDone = false;
  std::optional<std::string> isAllDoneAt;  // application version when finished
  std::vector<Tutorial> items;             // in completion order

  /// Whether a step with exactly this key (case matters) is recorded.
  bool IsTutCompleted(std::string_view key) const;
  /// Records the step once, done at `date`; later calls with the same key change nothing.
  void SaveToturial(std::string_view key, engine::Clock::TimePoint date, bool saveNow);
  /// Marks the tutorial finished and saves; the version it finished in is stored with the next save.
  void SetAllTutorialDone(std::string_view lastKey);
  const Tutorial* getLast() const { return items.empty() ? nullptr : &items.back(); }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Tutorial, key, step, doneAt, appVersion)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserTutorialData, lastCompletedKey, isAllDone, isAllDoneAt, items)

}  // namespace Tavrin::Data
