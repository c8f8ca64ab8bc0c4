/*
 * Records the levels a player has reached and answers which chapters and levels are open, won or
 * playable. The answers come from a flat list with one entry per recorded level, searched by
 * chapter and level, plus a few chapter markers. Normal stars above 0 mean a level is won.
 * UnlockTo fills the same list in bulk, then saves and notifies listeners.
 */
#include "game/data/UserChapterData.h"

#include <algorithm>

#include "engine/messages/Messenger.h"
#include "engine/util/Random.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"

namespace Tavrin::Data {

UserChapter::UserChapter(std::int32_t chapterId, std::int32_t levelNumber, std::int32_t star)
    : chapter(chapterId),
      level(levelNumber),
      starNormal(star),
      starHard(star),
      receivedNormalReward(star > 0),
      playedTime(1) {}

UserChapter UserChapter::StarterChapter(std::int32_t chapterId) {
  UserChapter c;
  c.chapter = chapterId;
  return c;
}

// The returned record is a copy, so later changes to it do not reach the stored list. Without a
// DataManager nothing is recorded, yet the copy is still returned.
UserChapter UserChapter::AddChapter(std::int32_t chapterId, std::int32_t levelNumber, bool saveNow) {
  UserChapter c = StarterChapter(chapterId);
  c.level = levelNumber;
  if (auto* dm = GamePlay::DataManager::Instance()) dm->userChapters.Add(c, saveNow);
  return c;
}

UserChapterData UserChapterData::CreateDefault() {
  UserChapterData d;
  d.items.push_back(UserChapter::StarterChapter(1));
  return d;
}

// Does not look for an existing entry. With a duplicate, GetChapter finds the earlier one while
// GetTotalStar counts both.
void UserChapterData::Add(const UserChapter& chapter, bool saveNow) {
  items.push_back(chapter);
  if (saveNow) Save();
}

// The pointer leads into `items` and may dangle once an entry is added.
UserChapter* UserChapterData::GetChapter(std::int32_t chapter, std::int32_t level) {
  auto it = std::find_if(items.begin(), items.end(),
                         [&](const UserChapter& c) { return c.chapter == chapter && c.level == level; });
  return it == items.end() ? nullptr : &*it;
}

const UserChapter* UserChapterData::GetChapter(std::int32_t chapter, std::int32_t level) const {
  return const_cast<UserChapterData*>(this)->GetChapter(chapter, level);
}

std::int32_t UserChapterData::GetTotalStar(std::int32_t chapter) const {
  std::int32_t total = 0;
  for (const UserChapter& c : items)
    if (c.chapter == chapter) total += c.starNormal;
  return total;
}

LevelState UserChapterData::GetLevelState(std::int32_t chapter, std::int32_t level) const {
  const UserChapter* c = GetChapter(chapter, level);
  if (!c) return LevelState::LOCKED;
  return c->starNormal <= 0 ? LevelState::UNCOMPLETED : LevelState::COMPLETED;
}

// A recorded level opens its chapter even when lastUnlockedChapter is lower.
bool UserChapterData::IsChapterUnlocked(std::int32_t chapter) const {
  return chapter == 1 || lastUnlockedChapter >= chapter ||
         std::any_of(items.begin(), items.end(), [chapter](const UserChapter& c) { return c.chapter == chapter; });
}

// Past level 1 a level counts here once it is won itself. With level 3 won and 4 not, level 4
// gives false here but true in IsLevelPlayable.
bool UserChapterData::IsLevelUnlocked(std::int32_t chapter, std::int32_t level) const {
  if (chapter == 1 && level <= 1) return true;
  if (level == 1) return IsChapterUnlocked(chapter);
  const UserChapter* c = GetChapter(chapter, level);
  return c && c->starNormal > 0;
}

bool UserChapterData::IsLevelPlayable(std::int32_t chapter, std::int32_t level) const {
  if (level < 1 || !IsChapterUnlocked(chapter)) return false;
  return level == 1 || GetLevelState(chapter, level) == LevelState::COMPLETED ||
         GetLevelState(chapter, level - 1) == LevelState::COMPLETED;
}

UserChapter UserChapterData::GetLastestChapterLevel(std::int32_t chapter) const {
  const UserChapter* best = nullptr;
  for (const UserChapter& c : items)
    if (c.chapter == chapter && (!best || c.level > best->level)) best = &c;
  return best ? *best : UserChapter::StarterChapter(chapter);
}

// The two numbers can belong to different chapters: with chapter 5 unlocked and chapter 3 last
// played up to level 7, the result is (5, 7).
std::pair<std::int32_t, std::int32_t> UserChapterData::GetUnlockedChapterLevel() const {
  return {lastUnlockedChapter, GetLastestChapterLevel(lastPlayedChapter).level};
}

void UserChapterData::UnlockTo(std::int32_t chapter, std::int32_t level, std::span<const ChapterShape> catalogue) {
  lastUnlockedChapter = std::max(lastUnlockedChapter, chapter);
  // A negative chapter becomes 0 before the cast, which would otherwise turn it into a huge count.
  // Asking for chapter 3 of a two-chapter catalogue gives 2.
  const std::size_t count = std::min(catalogue.size(), static_cast<std::size_t>(std::max(chapter, 0)));
  // The upper bound is left out, so this gives 1 to 3 stars.
  auto randomStars = [] { return engine::Random::Shared().Range(1, 4); };
  for (std::size_t i = 0; i < count; ++i) {
    const ChapterShape& shape = catalogue[i];
    lastUnlockedChapter = std::max(lastUnlockedChapter, shape.id);
    selectedChapter = std::max(selectedChapter, shape.id);
    lastPlayedChapter = std::max(lastPlayedChapter, shape.id);
    // For chapter 3, level 4, the first two chapters are filled completely and the third up to
    // level 4.
    const std::int32_t lastLevel = i + 1 == count ? level : shape.levelCount;
    for (std::int32_t j = 1; j <= lastLevel; ++j) {
      if (UserChapter* c = GetChapter(shape.id, j)) {
        // A level already won keeps its stars.
        if (c->starNormal <= 0) c->starNormal = randomStars();
      } else {
        UserChapter won(shape.id, j, randomStars());
        won.receivedNormalReward = true;
        items.push_back(won);
      }
    }
  }
  // Saved once after the loops and before the broadcast, so listeners see the finished progress.
  Save();
  engine::Messenger::Get().Broadcast(UI::GameEvents::UPDATE_SELECTED_CHAPTER);
}

}  // namespace Tavrin::Data
