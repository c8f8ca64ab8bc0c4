/*
 * Records finished tutorial steps by appending to a list, where a step counts as done once its key
 * is present.
 */
#include "game/data/UserTutorialData.h"

#include <algorithm>

#include "game/data/DataHooks.h"
#include "game/data/DateText.h"

namespace Tavrin::Data {

bool UserTutorialData::IsTutCompleted(std::string_view key) const {
  return std::any_of(items.begin(), items.end(), [key](const Tutorial& t) { return t.key == key; });
}

void UserTutorialData::SaveToturial(std::string_view key, engine::Clock::TimePoint date, bool saveNow) {
  if (IsTutCompleted(key)) return;
  items.push_back({std::string(key), 0, DateText::Stamp(date), GamePlay::DataHooks::Get().appVersion()});
  // With saveNow false the new entry stays in memory only, until some later Save writes the
  // record.
  if (saveNow) Save();
}

void UserTutorialData::SetAllTutorialDone(std::string_view lastKey) {
  lastCompletedKey = lastKey;
  isAllDone = true;
  Save();
  isAllDoneAt = GamePlay::DataHooks::Get().appVersion();
}

}  // namespace Tavrin::Data
