#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/Saveable.h"

namespace Tavrin::Data {

/// One played level of a chapter.
struct UserChapter {
  std::int32_t chapter = 1;
  std::int32_t level = 1;
  std::int32_t starNormal = 0;  // stars of the latest win; 0: not completed
  std::int32_t starHard = 0;
  bool receivedNormalReward = false;
  bool receivedHardReward = false;
  std::int32_t playedTime = 0;  // wins recorded

  UserChapter() = default;
  /// A level played once with `star` stars (both modes).
  UserChapter(std::int32_t chapterId, std::int32_t levelNumber, std::int32_t star);
  /// Level 1 of the chapter, not yet played.
  static UserChapter StarterChapter(std::int32_t chapterId);
};

enum class LevelState : std::int32_t { LOCKED = 0, UNCOMPLETED = 1, COMPLETED = 2 };

/// The shape of one catalogue chapter, as far as progress needs it.
struct ChapterShape {
  std::int32_t id = 0;
  std::int32_t levelCount = 0;
};

/// The player's progress through the chapters (saved under "SlotData").
struct UserChapterData : engine::Saveable<UserChapterData> {
  static constexpr std::string_view SAVE_KEY = "SlotData";
  // Chapters and levels count from 1; a level holds 0 to 3 stars.
  static constexpr engine::StoredRange STORED_RANGES[] = {
      {"selectedChapter", 1, INT32_MAX},
      {"lastUnlockedChapter", 1, INT32_MAX},
      {"lastPlayedChapter", 1, INT32_MAX},
      {"lastPlayedLevel", 1, INT32_MAX},
      {"items[].chapter", 1, INT32_MAX},
      {"items[].level", 1, INT32_MAX},
      {"items[].starNormal", 0, 3, engine::OutOfRange::Clamp},
      {"items[].starHard", 0, 3, engine::OutOfRange::Clamp},
      {"items[].playedTime", 0, INT32_MAX},
  };
  std::int32_t selectedChapter = 1;
  std::int32_t lastUnlockedChapter = 1;
  std::int32_t lastPlayedChapter = 1;
  std::int32_t lastPlayedLevel = 1;
  std::vector<UserChapter> items;  // in the order first recorded

  /// A new player: chapter 1, level 1, not yet played.
  static UserChapterData CreateDefault();

  void Add(const UserChapter& chapter, bool saveNow);
  UserChapter* GetChapter(std::int32_t chapter, std::int32_t level);
  const UserChapter* GetChapter(std::int32_t chapter, std::int32_t level) const;
  UserChapter* GetSavedLevel(std::int32_t chapter, std::int32_t level) { return GetChapter(chapter, level); }
  bool IsExisted(std::int32_t chapter, std::int32_t level) const { return GetChapter(chapter, level) != nullptr; }
  std::int32_t GetTotalStar(std::int32_t chapter) const;
  LevelState GetLevelState(std::int32_t chapter, std::int32_t level) const;
  bool IsChapterUnlocked(std::int32_t chapter) const;
  bool IsLevelUnlocked(std::int32_t chapter, std::int32_t level) const;
  /// Whether a battle of the level may start: its chapter is open and it is the chapter's first
  /// level, a level already won, or the one after a won level.
  bool IsLevelPlayable(std::int32_t chapter, std::int32_t level) const;
  /// The highest level recorded in the selected chapter (the earliest among
  /// equals), or level 1 of it, not added.
  UserChapter GetLastestChapterLevel() const { return GetLastestChapterLevel(selectedChapter); }
  /// The same for `chapter`; a chapter without records gives its level 1, not added.
  UserChapter GetLastestChapterLevel(std::int32_t chapter) const;
  /// (lastUnlockedChapter, latest level of lastPlayedChapter).
  std::pair<std::int32_t, std::int32_t> GetUnlockedChapterLevel() const;
  /// Developer shortcut: opens the catalogue's first `chapter` chapters up to
  /// `level` of the last, with random stars where none were won; saves and
  /// sends "UPDATE_SELECTED_CHAPTER".
  void UnlockTo(std::int32_t chapter, std::int32_t level, std::span<const ChapterShape> catalogue);
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserChapter, chapter, level, starNormal, starHard, receivedNormalReward,
                                                receivedHardReward, playedTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserChapterData, selectedChapter, lastUnlockedChapter,
                                                lastPlayedChapter, lastPlayedLevel, items)

}  // namespace Tavrin::Data
