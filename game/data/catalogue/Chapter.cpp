/*
 * Answers progress questions about a chapter by passing its basic.id, and the level where one is
 * asked for, to the given progress record; the chapter itself holds no player state.
 */
#include "game/data/catalogue/Chapter.h"

#include "game/data/UserChapterData.h"

namespace Tavrin::Content {

int Chapter::GetUserStar(const Data::UserChapterData& progress) const { return progress.GetTotalStar(basic.id); }

bool Chapter::IsUnlocked(const Data::UserChapterData& progress) const { return progress.IsChapterUnlocked(basic.id); }

const Data::UserChapter* Chapter::GetSavedLevel(const Data::UserChapterData& progress, int level) const {
  return progress.GetChapter(basic.id, level);
}

bool Chapter::IsLevelUnlock(const Data::UserChapterData& progress, int level) const {
  return progress.IsLevelUnlocked(basic.id, level);
}

}  // namespace Tavrin::Content
