// The designers' headless play: one line per level, the same for the same seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "game/scenes/HeadlessPlay.h"
#include "tests/support/TempFolder.h"

namespace battletest {
namespace {

using Tavrin::GamePlay::HeadlessPlayOptions;
using Tavrin::GamePlay::ParsePlayTarget;
using Tavrin::GamePlay::RunHeadlessPlay;

// The whole text must be two numbers joined by a dash. "1-2x" fails on what is left over, "1-" on
// the absent level and "0-1" because chapters start at 1.
TEST(HeadlessPlay, ReadsChapterDashLevel) {
  struct Case {
    const char* text;
    bool ok;
    int chapter, level;
  };
  for (const Case c : {Case{"2-5", true, 2, 5},
                       {"10-1", true, 10, 1},
                       {"2", false, 0, 0},
                       {"a-1", false, 0, 0},
                       {"0-1", false, 0, 0},
                       {"1-", false, 0, 0},
                       {"1-2x", false, 0, 0},
                       {"-1-2", false, 0, 0}}) {
    SCOPED_TRACE(c.text);
    int chapter = 0, level = 0;
    EXPECT_EQ(ParsePlayTarget(c.text, chapter, level), c.ok);
    // After a refusal the two outputs are not checked, so a caller should use them only when the
    // result is true.
    if (c.ok) {
      EXPECT_EQ(std::pair(chapter, level), std::pair(c.chapter, c.level));
    }
  }
}

TEST(HeadlessPlay, AShippedLevelPlaysToAnEndAndTheSameSeedPlaysItAgain) {
  HeadlessPlayOptions options;
  options.chapter = 1;
  options.level = 1;
  options.seed = 42;
  // Two separate streams for the same options, so the complete outputs can be compared text for
  // text.
  std::ostringstream first, second;
  const int code = RunHeadlessPlay(options, first);
  RunHeadlessPlay(options, second);
  // Codes 0 and 1 both mean that the level was played; 2 reports an error. The test leaves open
  // whether this seed wins or loses, so a change in balance does not break it.
  EXPECT_LE(code, 1) << first.str();
  EXPECT_EQ(first.str(), second.str());
  EXPECT_TRUE(first.str().rfind("victory stars=", 0) == 0 || first.str().rfind("defeat stars=", 0) == 0) << first.str();
  EXPECT_NE(first.str().find(" killed="), std::string::npos);
}

TEST(HeadlessPlay, ADataFolderThatDoesNotExistYetIsMadeForANewPlayer) {
  testsupport::TempFolder parent;
  HeadlessPlayOptions options;
  // Two folder levels are absent below the temporary one, so creating only the last would fail.
  options.dataDir = parent.path() / "new" / "player";
  options.seed = 1;
  std::ostringstream out;
  // Chapter and level are left at their defaults, which must name a level that can be played.
  EXPECT_LE(RunHeadlessPlay(options, out), 1) << out.str();
  EXPECT_TRUE(std::filesystem::is_directory(options.dataDir));
}

TEST(HeadlessPlay, ALevelOutsideTheContentIsAnError) {
  HeadlessPlayOptions options;
  // Only the chapter is set. The message below names 99-1, so the level defaults to 1.
  options.chapter = 99;
  std::ostringstream out;
  EXPECT_EQ(RunHeadlessPlay(options, out), 2);
  // Only the start of the line is fixed; the rest of the message may change.
  EXPECT_EQ(out.str().rfind("error: no level 99-1", 0), 0u) << out.str();
}

}  // namespace
}  // namespace battletest
