/*
 * Resolves a chapter's display name for the current language, and answers progress questions by
 * passing the chapter's own id to the record the caller supplies, so no player state is kept here.
 */
#include "game/data/catalogue/Chapter.h"

#include "engine/localization/Localization.h"
#include "game/data/UserChapterData.h"

namespace Tavrin::Content {

std::string ChapBasicInfo::Name() const {
  const auto it = chapNames.find(engine::Localization::Shared().CurrentLanguage());
  // An empty translation counts as missing: "vi" mapped to "" still yields chapName.
  return it != chapNames.end() && !it->second.empty() ? it->second : chapName;
}

int Chapter::GetUserStar(const Data::UserChapterData& progress) const { return progress.GetTotalStar(basic.id); }

bool Chapter::IsUnlocked(const Data::UserChapterData& progress) const { return progress.IsChapterUnlocked(basic.id); }

const Data::UserChapter* Chapter::GetSavedLevel(const Data::UserChapterData& progress, int level) const {
  return progress.GetChapter(basic.id, level);
}

bool Chapter::IsLevelUnlock(const Data::UserChapterData& progress, int level) const {
  return progress.IsLevelUnlocked(basic.id, level);
}

}  // namespace Tavrin::Content
