/*
 * Follows a player's progress through chapters and levels: recording wins, unlocking chapters,
 * reading level states and star totals, and stepping to the next level. Each test installs a small
 * catalogue or hand-made records, then calls the data manager, which combines the catalogue's
 * level counts with the player's own records. Those records, the unlocked and selected chapters
 * and the last played level are saved together under the key SlotData.
 */
#include "tests/game/data/DataFixture.h"

using namespace datatest;
using Data::LevelState;
using Tavrin::GamePlay::PlayedLevelResult;

namespace {

/// A catalogue of chapters 1..n with the given level counts.
std::vector<Tavrin::Content::Chapter> Catalogue(std::vector<int> levelCounts) {
  std::vector<Tavrin::Content::Chapter> chapters;
  for (std::size_t i = 0; i < levelCounts.size(); ++i) {
    Tavrin::Content::Chapter c;
    // Ids start at 1 while the vector starts at 0, so chapter n sits at index n - 1.
    c.basic.id = static_cast<int>(i) + 1;
    // The levels stay default-constructed, as these tests depend on how many there are and not on
    // their content.
    c.levels.resize(static_cast<std::size_t>(levelCounts[i]));
    chapters.push_back(std::move(c));
  }
  return chapters;
}

struct Win {
  int chapter, level, star;
  bool isEndChapter;
  // In order: a record existed before, the level had already been won, and a new chapter was
  // opened.
  PlayedLevelResult expected;
};

}  // namespace

TEST_F(DataTest, SavePlayedLevelRecordsWinsAndUnlocksTheNextChapter) {
  dm->chapters = Catalogue({3, 3, 10});
  Data::UserChapterData& progress = dm->userChapters;
  // One player's road, in order: each win's result, then the record it leaves.
  const std::vector<Win> road = {
      {1, 2, 2, false, {false, false, false}},  // first win of (1, 2)
      {1, 2, 1, false, {true, true, false}},    // again, with fewer stars
      {1, 1, 3, false, {true, false, false}},   // the starter record existed, never won
      {1, 3, 3, true, {false, false, true}},    // last level of chapter 1 opens chapter 2
      {1, 3, 2, true, {true, true, false}},     // winning it again opens nothing new
      {2, 3, 3, true, {false, false, true}},    // chapter 3 opens
      {3, 10, 3, true, {false, false, false}},  // last level of the last chapter
  };
  // The rows share one player and build on each other, so moving or removing a row changes the
  // results expected after it.
  for (const Win& w : road) {
    SCOPED_TRACE(::testing::Message() << "win " << w.chapter << "-" << w.level);
    engine::LogCapture log;
    // The -1 forces no play count, so each win adds one to the record's own.
    EXPECT_EQ(dm->SavePlayedLevel(w.chapter, w.level, w.star, w.isEndChapter, -1, false), w.expected);
    EXPECT_TRUE(log.Contains(w.expected.existed ? "has existed!" : "Saved chapter"));
    // The latest result replaces the old one even when it is worse: 1-2 falls from 2 stars to 1.
    EXPECT_EQ(progress.GetChapter(w.chapter, w.level)->starNormal, w.star);
  }
  const Data::UserChapter* twice = progress.GetChapter(1, 2);
  EXPECT_EQ((std::tuple{twice->starNormal, twice->playedTime, twice->receivedNormalReward}), (std::tuple{1, 2, false}));
  // Opening chapter 2 created a record for its first level with no stars, although the road never
  // plays 2-1.
  ASSERT_NE(progress.GetChapter(2, 1), nullptr);
  EXPECT_EQ(progress.GetChapter(2, 1)->starNormal, 0);
  EXPECT_EQ(progress.selectedChapter, 3);
  EXPECT_EQ(progress.lastUnlockedChapter, 3);
  EXPECT_EQ((std::pair{progress.lastPlayedChapter, progress.lastPlayedLevel}), (std::pair{1, 1}))
      << "a win that ends a chapter is not the last played";
  EXPECT_FALSE(progress.IsExisted(4, 1));
  EXPECT_EQ(Stored("SlotData"), nlohmann::json(progress));
}

TEST_F(DataTest, TheLastChapterOpensNothingAlsoWhenItsFirstLevelWasNeverPlayed) {
  dm->chapters = Catalogue({2, 2});
  dm->userChapters.lastUnlockedChapter = 2;  // reached without a record of (2, 1), as a designer's shortcut does
  EXPECT_EQ(dm->SavePlayedLevel(2, 2, 3, true, -1, false), (PlayedLevelResult{false, false, false}));
  EXPECT_FALSE(dm->userChapters.IsExisted(3, 1));
}

TEST_F(DataTest, SavePlayedLevelHonoursAForcedCountAndTheRewardFlag) {
  dm->chapters = Catalogue({5});
  // The 7 sets the play count outright and the final true marks the normal reward as received.
  dm->SavePlayedLevel(1, 4, 2, false, 7, true);
  const Data::UserChapter* c = dm->userChapters.GetChapter(1, 4);
  EXPECT_EQ((std::tuple{c->playedTime, c->receivedNormalReward}), (std::tuple{7, true}));
  // With the stars gone, only the reward flag can still mark this level as done.
  dm->userChapters.GetChapter(1, 4)->starNormal = 0;
  EXPECT_TRUE(dm->SavePlayedLevel(1, 4, 1, false, -1, false).alreadyDone) << "the reward flag alone counts as done";
  EXPECT_EQ(c->playedTime, 8);
}

TEST_F(DataTest, AnUnlockedChapterWithAStarterRecordMovesTheSelection) {
  dm->chapters = Catalogue({2, 2});
  dm->userChapters.Add(Data::UserChapter::StarterChapter(2), false);
  // The last flag stays false because the first record of chapter 2 was already there, yet the
  // unlocked and selected chapters still move on.
  EXPECT_EQ(dm->SavePlayedLevel(1, 2, 3, true, -1, false), (PlayedLevelResult{false, false, false}));
  EXPECT_EQ(dm->userChapters.lastUnlockedChapter, 2);
  EXPECT_EQ(dm->userChapters.selectedChapter, 2);
}

TEST_F(DataTest, LevelStatesStarsAndLocks) {
  Data::UserChapterData& p = dm->userChapters;
  p.items = {Data::UserChapter(1, 1, 3), Data::UserChapter(1, 2, 2), Data::UserChapter(1, 3, 0),
             Data::UserChapter::StarterChapter(2)};
  EXPECT_EQ(p.GetTotalStar(1), 5);
  struct Case {
    int chapter, level;
    LevelState state;
    bool unlocked;
  };
  // The state comes from the record: stars make it COMPLETED, no stars UNCOMPLETED, no record
  // LOCKED. Being unlocked is a separate answer, so neither can be derived from the other: 1-3 is
  // UNCOMPLETED but not unlocked, and 1-0 is LOCKED but unlocked.
  const std::vector<Case> cases = {
      {1, 1, LevelState::COMPLETED, true},   {1, 3, LevelState::UNCOMPLETED, false}, {1, 4, LevelState::LOCKED, false},
      {2, 1, LevelState::UNCOMPLETED, true}, {3, 1, LevelState::LOCKED, false},      {1, 0, LevelState::LOCKED, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.chapter << "-" << c.level);
    EXPECT_EQ(p.GetLevelState(c.chapter, c.level), c.state);
    EXPECT_EQ(p.IsLevelUnlocked(c.chapter, c.level), c.unlocked);
  }
  p.lastUnlockedChapter = 3;
  // Chapter 3 still has no record; raising lastUnlockedChapter alone opens its first level.
  EXPECT_TRUE(p.IsLevelUnlocked(3, 1));
  EXPECT_EQ(p.GetLastestChapterLevel(1).level, 3);
  EXPECT_EQ(p.GetLastestChapterLevel(5).chapter, 5) << "a chapter without records gives its own level 1";
  EXPECT_EQ(p.GetLastestChapterLevel(5).level, 1);
  EXPECT_EQ(p.items.size(), 4u) << "and does not add it";
  p.lastPlayedChapter = 1;
  EXPECT_EQ(p.GetUnlockedChapterLevel(), (std::pair{3, 3}));
}

TEST_F(DataTest, TheNextLevelAndComingSoon) {
  dm->chapters = Catalogue({2, 3, 10});
  struct Case {
    int chapter, level;
    bool comingSoon;
  };
  // True only from the final level of the final chapter onwards. 2-10 is past the end of its
  // three-level chapter but still has chapter 3 ahead.
  for (const Case& c : std::vector<Case>{{3, 10, true}, {2, 10, false}, {3, 9, false}, {3, 11, true}})
    EXPECT_EQ(dm->IsNextComingSoon(c.chapter, c.level), c.comingSoon) << c.chapter << "-" << c.level;
  EXPECT_TRUE(dm->IsLastChapter(3));
  EXPECT_FALSE(dm->IsLastChapter(2));

  dm->SetCurrentPlay(1, 1);
  dm->SetNextChapterLevel();
  EXPECT_EQ((std::pair{dm->curPlayChapter, dm->curPlayLevel}), (std::pair{1, 2}));
  engine::LogCapture log;
  // Chapter 1 has two levels, so stepping on from 1-2 rolls over to 2-1 and also moves the
  // selected chapter.
  dm->SetNextChapterLevel();
  EXPECT_EQ((std::pair{dm->curPlayChapter, dm->curPlayLevel}), (std::pair{2, 1}));
  EXPECT_EQ(dm->userChapters.selectedChapter, 2);
  EXPECT_TRUE(log.Contains("Unlock next chapter 2!"));
  EXPECT_EQ(&dm->GetCurZoneLevel(false), &dm->chapters[1].levels[0]);
  dm->SetCurrentPlay(4, 1);
  // The catalogue ends at chapter 3, so looking up chapter 4 throws and does not fall back to
  // another level.
  EXPECT_THROW(dm->GetCurZoneLevel(false), std::out_of_range);

  dm->chapters.clear();
  // With no catalogue there is nothing to go on to, so the answer is true even for 1-1.
  EXPECT_TRUE(dm->IsNextComingSoon(1, 1));
}

TEST_F(DataTest, UnlockToOpensChaptersUpToALevel) {
  dm->chapters = Catalogue({3, 4, 5});
  // Takes the stars from the existing first record, so the loop below proves that UnlockTo also
  // fills records already present.
  dm->userChapters.items.front().starNormal = 0;
  dm->UnlockTo(2, 2);
  const Data::UserChapterData& p = dm->userChapters;
  EXPECT_EQ((std::tuple{p.lastUnlockedChapter, p.selectedChapter, p.lastPlayedChapter}), (std::tuple{2, 2, 2}));
  for (auto [chapter, level] : {std::pair{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}) {
    const Data::UserChapter* c = p.GetChapter(chapter, level);
    ASSERT_NE(c, nullptr) << chapter << "-" << level;
    // Only the range of 1 to 3 stars is promised, not an exact number.
    EXPECT_GE(c->starNormal, 1);
    EXPECT_LE(c->starNormal, 3);
  }
  EXPECT_FALSE(p.IsExisted(2, 3));
  EXPECT_EQ(messages.sent.back(), (SentMessage{"UPDATE_SELECTED_CHAPTER", std::nullopt}));
  EXPECT_EQ(Stored("SlotData"), nlohmann::json(p));
}
