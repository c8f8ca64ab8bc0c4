/*
 * Checks the content validator by breaking a sound world in one place at a time. Each case pairs a
 * function that damages a fresh copy of the world with the exact text of the problem expected from
 * it. The undamaged world must give no problem at all, so an expected line comes from the damage
 * and not from the fixture.
 */
#include <gtest/gtest.h>

#include "tools/authoring/ContentValidator.h"

using namespace Tavrin::Authoring;
using Tavrin::Content::Chapter;
using Tavrin::GamePlay::ChapterLevel;
using Tavrin::GamePlay::EnemyWave;
using Tavrin::GamePlay::WaveEnemyInfo;

namespace {

// Builds one chapter of two levels, each with a wave holding enemy 1 at row 0, column 0 and boss
// 10 at row 1, column 4, the last column. usedEnemies names the ids in the order they first stand
// in the wave, because the validator compares the order too.
Ossel::AESEncryption::World SoundWorld() {
  Chapter c;
  c.basic.id = 1;
  for (int l = 1; l <= 2; ++l) {
    ChapterLevel level;
    level.chapter = 1;
    level.level = l;
    EnemyWave wave;
    wave.enemies = {WaveEnemyInfo(1, 0, 0, false), WaveEnemyInfo(10, 1, 4, true)};
    level.waves = {wave};
    level.usedEnemies = {{1, 1}, {10, 1}};
    c.levels.push_back(level);
  }
  return {{"v", 1, {"l1"}}, {c}};
}

}  // namespace

TEST(Validator, NamesEachProblemWithItsChapterAndLevel) {
  // Enemy 7 is left out, so the cases that use it find no template.
  const std::set<int> templates = {1, 2, 10};
  EXPECT_TRUE(ValidateWorld(SoundWorld(), templates).empty());
  struct Case {
    std::function<void(Ossel::AESEncryption::World&)> damage;
    std::string problem;
  };
  auto level2 = [](Ossel::AESEncryption::World& w) -> ChapterLevel& { return w.second[0].levels[1]; };
  const std::vector<Case> cases = {
      {[&](auto& w) { level2(w).waves.clear(); }, "Chapter 1 level 2: has no wave"},
      {[&](auto& w) { level2(w).waves[0].enemies[0].column = -1; },
       "Chapter 1 level 2: wave 1 entry 1 at row 0, column -1 is outside the spawn grid"},
      {[&](auto& w) { level2(w).waves[0].enemies[1].row = 5; },
       "Chapter 1 level 2: wave 1 entry 2 at row 5, column 4 is outside the spawn grid"},
      {[&](auto& w) { level2(w).waves[0].enemies[0].enemyId = 7; },
       "Chapter 1 level 2: wave 1 entry 1: enemy 7 has no template"},
      {[&](auto& w) {
         // Enemy 7 has no template and id 0 is below 1, so neither can be spawned. Id 0 is marked
         // as a boss since 0 % 10 == 0, and usedEnemies is kept in step, so those two checks stay
         // quiet.
         level2(w).waves[0].enemies = {WaveEnemyInfo(0, 0, 0, true), WaveEnemyInfo(7, 0, 1, false)};
         level2(w).usedEnemies = {{0, 1}, {7, 1}};
       },
       "Chapter 1 level 2: the final wave has no enemy that can be spawned, so the level can never be won"},
      {[&](auto& w) { level2(w).waves[0].enemies[1].isBoss = false; },
       "Chapter 1 level 2: wave 1 entry 2: enemy 10 is not marked as a boss"},
      {[&](auto& w) { level2(w).usedEnemies[0].amount = 2; },
       "Chapter 1 level 2: usedEnemies does not match the enemies of the waves"},
      {[&](auto& w) { level2(w).waves[0].normalConfig.hpScale = 5000; },
       "Chapter 1 level 2: wave 1: hpScale 5000 is outside 0..1000"},
      {[&](auto& w) { level2(w).waves[0].normalConfig.nextWave = -1; },
       "Chapter 1 level 2: wave 1: nextWave -1 is outside 0..3600"},
      {[&](auto& w) { level2(w).normalRewards = {Tavrin::Data::RewardItem::Init("", {}, 0)}; },
       "Chapter 1 level 2: reward 1: value 0 is outside 1..2147483647"},
      {[&](auto& w) { w.second[0].levels.resize(101, w.second[0].levels[0]); },
       "Chapter 1: has 101 levels; at most 100 are played"},
      {[&](auto& w) { w.second[0].basic.id = 4; }, "Chapter 1: the file carries chapter id 4"},
      {[&](auto& w) { w.second[0] = Chapter{}; }, "Chapter 1: the chapter file is missing or cannot be read"},
  };
  for (const Case& c : cases) {
    auto world = SoundWorld();
    c.damage(world);
    std::vector<std::string> lines;
    for (const auto& p : ValidateWorld(world, templates)) lines.push_back(p.ToString());
    // The expected line only has to be among the others, since one damage can cause several: the
    // copies of level 1 that fill up to 101 levels also report wrong level numbers.
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.problem), lines.end()) << c.problem;
  }
}
