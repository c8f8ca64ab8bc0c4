// Draws the skills over a real battle and writes them as PNGs, so the look can
// be checked by eye: into $TAVRIN_SHOTS_DIR when set, else a folder that is
// removed afterwards (the drawing itself is still exercised).
#include <cstdlib>
#include <filesystem>

#include "tests/game/battle/skills/SkillFixture.h"

namespace battletest {
namespace {

struct Shot {
  const char* file;
  std::size_t slot;     // whose skill, in the squad 1, 2, 3, 4
  bool released;        // cast, or still aiming
  double afterRelease;  // seconds of the effect before the picture
};

class SkillLookTest : public SkillTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(SkillLookTest, TheSkillDraws) {
  const Shot& shot = GetParam();
  testsupport::TempFolder scratch;
  const char* wanted = std::getenv("TAVRIN_SHOTS_DIR");
  const std::filesystem::path shots = wanted ? std::filesystem::path(wanted) : scratch.path();
  std::filesystem::create_directories(shots);

  StartBattle({1, 2, 3, 4}, 6);
  const std::vector<engine::Vec2> spots = {{-1.2f, 3.4f}, {0.6f, 2.6f}, {1.6f, 4.2f},
                                           {-2.4f, 5.6f}, {2.6f, 6.2f}, {0.2f, 7.4f}};
  std::vector<EnemyActionController*> enemies = Living();
  for (std::size_t i = 0; i < enemies.size(); ++i) Place(*enemies[i], spots[i]);
  HeroController& hero = Hero(shot.slot);
  hero.skillBtn->ClearCoolDown();
  app.RunSeconds(2);  // the wave's banner has gone
  const engine::Vec2 target{0.2f, 3.6f};
  PressSkill(hero);
  DragTo(Screen(target));
  if (shot.released) {
    Lift(Screen(target));
    app.RunSeconds(shot.afterRelease);
  }
  app.EnableRendering();  // only for the picture: drawing every frame would be slow
  const std::filesystem::path file = shots / shot.file;
  ASSERT_TRUE(app.SaveScreenshot(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 10'000u);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, SkillLookTest,
    ::testing::Values(Shot{"skill_guide_drag.png", 2, false, 0}, Shot{"skill_guide_arrow.png", 0, false, 0},
                      Shot{"skill_arrow.png", 0, true, 0.7}, Shot{"skill_field.png", 1, true, 0.75},
                      Shot{"skill_shell.png", 2, true, 1.2}, Shot{"skill_blast.png", 2, true, 1.72}),
    [](const ::testing::TestParamInfo<Shot>& p) {
      std::string name = p.param.file;
      return name.substr(0, name.find('.'));
    });

}  // namespace
}  // namespace battletest
