#include "game/data/catalogue/Chapter.h"

#include "game/data/DataManager.h"
#include "game/data/UserChapterData.h"

namespace Tavrin::Content {

using GamePlay::DataManager;

// Progress lives in the live DataManager; without one (tools, tests) a chapter
// reads as untouched and locked.

int Chapter::GetUserStar() const {
  const DataManager* dm = DataManager::Instance();
  return dm ? dm->userChapters.GetTotalStar(basic.id) : 0;
}

bool Chapter::IsUnlocked() const {
  const DataManager* dm = DataManager::Instance();
  return dm && dm->userChapters.IsChapterUnlocked(basic.id);
}

Data::LevelState Chapter::GetLevelState(int level) const {
  const DataManager* dm = DataManager::Instance();
  return dm ? dm->userChapters.GetLevelState(basic.id, level) : Data::LevelState::LOCKED;
}

Data::UserChapter* Chapter::GetSavedLevel(int level) const {
  DataManager* dm = DataManager::Instance();
  return dm ? dm->userChapters.GetSavedLevel(basic.id, level) : nullptr;
}

bool Chapter::IsLevelUnlock(int level) const {
  const DataManager* dm = DataManager::Instance();
  return dm && dm->userChapters.IsLevelUnlocked(basic.id, level);
}

}  // namespace Tavrin::Content
