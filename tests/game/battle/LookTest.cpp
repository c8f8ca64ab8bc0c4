// The battle as the player sees it: a picture of the middle of wave 2, with the squad fighting.
#include <filesystem>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "game/battle/heroes/HeroController.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/support/ReferenceLook.h"

namespace battletest {
namespace {

class LookTest : public BattleTest {};

TEST_F(LookTest, TheMiddleOfWaveTwoShowsTheWholeBattle) {
  Squad({1, 2, 3, 4});
  // Wave 2 is tough enough to stand its ground against the squad for a while.
  GameplayManager& m = Start(Level({Wave({1, 5, 1}, 3), Wave({3, 2, 1, 6, 5, 1, 4, 7, 1, 2}, 30, 8), Wave({9})}));
  ASSERT_EQ(m._heroControllers.size(), 4u);
  ASSERT_TRUE(app.RunUntil([&] { return m.curSpawnWave == 2 && m._canCountWaveTime; }, 60 * 30));
  app.RunFrames(60 * 5);  // the wave walks into the heroes' range
  // A kill just before the picture leaves a coin on its way to the counter.
  if (auto living = Living(); !living.empty()) Kill(*living.front());
  app.RunFrames(20);
  const std::string file = (folder / "battle_wave2.png").string();  // the fixture's own folder
  ASSERT_TRUE(app.SaveScreenshot(file));
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(m.stats.enemiesKilled, 0);
  EXPECT_FALSE(Living().empty());
  const engine::OffscreenTarget& shot = *engine::RenderSystem::Current()->offscreen();
  // The wall stands across the bottom, bricks and not the field's green.
  const engine::Color wall = shot.Pixel(15, 1700);
  EXPECT_GT(wall.r, wall.g);
  EXPECT_TRUE(testsupport::LooksAsDrawnAfresh(app));
}

}  // namespace
}  // namespace battletest
