// Draws each end screen over a real battle and writes it as a PNG, so the look
// can be checked by eye: into $TAVRIN_SHOTS_DIR when set, else a folder that is
// removed afterwards. Drawn from cached pictures, it matches the shapes drawn afresh.
#include <cstdlib>
#include <filesystem>

#include "tests/game/battle/endscreens/EndScreenFixture.h"
#include "tests/support/ReferenceLook.h"

namespace battletest {
namespace {

enum class Screen { VICTORY, DEFEAT_REVIVE, DEFEAT_HOME, PAUSE };

struct Shot {
  const char* file;
  Screen screen;
  double seconds;  // how long it runs before the picture is taken
};

class EndScreenLookTest : public EndScreenTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(EndScreenLookTest, TheScreenDraws) {
  const Shot& shot = GetParam();
  testsupport::TempFolder scratch;
  const char* wanted = std::getenv("TAVRIN_SHOTS_DIR");
  const std::filesystem::path shots = wanted ? std::filesystem::path(wanted) : scratch.path();
  std::filesystem::create_directories(shots);

  ChapterLevel level = Level({Wave({1, 2, 1})});
  level.normalRewards = {Reward(Data::RewardType::COIN, 250), Reward(Data::RewardType::GEM, 10),
                         Reward(Data::RewardType::EXP, 40), Reward(Data::RewardType::HERO, 3),
                         Reward(Data::RewardType::GOLD_KEY, 1)};
  Squad({1, 3});
  Start(level);
  RunUntilSpawned();
  app.RunSeconds(1.5);
  switch (shot.screen) {
    case Screen::VICTORY: KillAll(); break;
    case Screen::DEFEAT_REVIVE:
    case Screen::DEFEAT_HOME: Defeat(); break;
    case Screen::PAUSE: manager->Pause(); break;
  }
  app.RunSeconds(shot.seconds);
  app.EnableRendering();  // only for the picture: drawing every frame would be slow
  const std::filesystem::path file = shots / shot.file;
  ASSERT_TRUE(app.SaveScreenshot(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 10'000u);
  EXPECT_TRUE(testsupport::LooksAsDrawnAfresh(app));
}

INSTANTIATE_TEST_SUITE_P(EndScreens, EndScreenLookTest,
                         ::testing::Values(Shot{"victory.png", Screen::VICTORY, 2.0},
                                           Shot{"defeat_revive.png", Screen::DEFEAT_REVIVE, 1.8},
                                           Shot{"defeat_home.png", Screen::DEFEAT_HOME, 7.5},
                                           Shot{"pause.png", Screen::PAUSE, 0.5}));

}  // namespace
}  // namespace battletest
