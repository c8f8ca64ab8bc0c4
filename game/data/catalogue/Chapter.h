#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/catalogue/ChapterLevel.h"
#include "game/data/catalogue/RecordJson.h"

namespace Tavrin::Data {
struct UserChapter;
struct UserChapterData;
}  // namespace Tavrin::Data

namespace Tavrin::Content {

/// The head of a chapter.
struct ChapBasicInfo {
  std::int32_t id = 0;  // 1-based; its position in the world index
  std::string chapName;
  std::string chapDescription;
  std::string bgName;            // carried
  std::string bannerName;        // sprite of the chapter's icon and background
  std::string themeColor;        // carried
  std::int32_t levelAmount = 0;  // carried; the level list is authoritative
  bool isLastLevel = false;      // carried
  bool forLock = false;          // shown locked in the chapter list
  // The name in other languages, by language code ("vi"); chapName stands for any language
  // missing here, and chapter files written before there were translations have none.
  std::map<std::string, std::string> chapNames;

  /// The name in the current display language.
  std::string Name() const;

  bool operator==(const ChapBasicInfo&) const = default;
};
TAVRIN_JSON_FIELDS(ChapBasicInfo, id, chapName, chapDescription, bgName, bannerName, themeColor, levelAmount,
                   isLastLevel, forLock, chapNames)

/// One chapter file: its head and its levels (item n - 1 is level n). An empty
/// chapter (everything zero or absent) stands for a chapter that is missing.
struct Chapter {
  ChapBasicInfo basic;
  std::vector<GamePlay::ChapterLevel> levels;

  bool IsEmpty() const { return *this == Chapter{}; }
  /// 3 stars per level.
  int GetTotalStar() const { return 3 * static_cast<int>(levels.size()); }

  // The player's progress in this chapter, as the given progress record has it.
  int GetUserStar(const Data::UserChapterData& progress) const;
  bool IsUnlocked(const Data::UserChapterData& progress) const;
  /// The level's record; nullptr while it has never been played.
  const Data::UserChapter* GetSavedLevel(const Data::UserChapterData& progress, int level) const;
  bool IsLevelUnlock(const Data::UserChapterData& progress, int level) const;
  /// The picture resource of the chapter's background: "Sprites/" + bannerName.
  std::string GetBackgroundPath() const { return "Sprites/" + basic.bannerName; }

  bool operator==(const Chapter&) const = default;
};
TAVRIN_JSON_FIELDS(Chapter, basic, levels)

}  // namespace Tavrin::Content
