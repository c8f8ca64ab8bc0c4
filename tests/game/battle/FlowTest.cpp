// The battle's course on the real scene: waves, captions, victory and its stars, defeat and revive.
#include "game/battle/endscreens/GameOverPanel.h"
#include "game/battle/endscreens/PausePanel.h"
#include "game/battle/endscreens/ResultPanel.h"
#include "game/battle/hud/BossHPBar.h"
#include "game/battle/hud/BossWarningUI.h"
#include "game/battle/hud/GamePlayPanel.h"
#include "tests/game/battle/BattleFixture.h"

namespace battletest {
namespace {

// Plays whole small levels on the real scene and checks how a battle moves from wave to wave and
// on to victory, defeat, revive, restart or the next level. A test hands Start a level built from
// Wave lists, waits with RunUntilSpawned until the wave is out, then clears it with KillAll, which
// brings the next wave or the victory. The events list collects what the battle logs, as a name, a
// number and a caption that may be empty. playedTime, justReplay and the time scale are static, so
// they are not tied to one manager.
class FlowTest : public BattleTest {};

struct StarCase {
  int wallDamage;  // dealt to a 500-health wall before the last enemy falls
  int stars;
};

// Three stars need 90% of the wall's health and two need 65%, both limits included. Of 500, a loss
// of 50 leaves 450 (90%) and three stars, 51 leaves 89.8% and two, 175 leaves 325 (65%) and still
// two, and 176 leaves one.
TEST_F(FlowTest, AWonLevelGetsTheStarsOfTheWallsHealth) {
  // A player at level 4 behind a wall of base health 400 defends 500.
  for (const StarCase c : {StarCase{50, 3}, {51, 2}, {175, 2}, {176, 1}}) {
    SCOPED_TRACE(c.wallDamage);
    data->userBasicData.curLevel = 4;
    GameplayManager& m = Start(Level({Wave({1})}), WallBase(400));
    ASSERT_EQ(m.baseWall->maxHP, 500);
    RunUntilSpawned();
    m.baseWall->TakeHit({false, c.wallDamage});
    KillAll();
    EXPECT_TRUE(Won());
    auto* result = m.uiManager->resultPanel.Get();
    EXPECT_TRUE(result->gameObject().activeSelf());
    EXPECT_EQ(result->anim->currentState(), "Show_" + std::to_string(c.stars));
    // The event ends in a blank because its caption part is empty for a victory.
    EXPECT_EQ(events.back(), "level_1_1_complete " + std::to_string(c.stars) + " ");
  }
}

TEST_F(FlowTest, CaptionsCountTheWavesAndNameTheFinalOne) {
  GameplayManager& m = Start(Level({Wave({1}), Wave({1}), Wave({1})}));
  std::vector<std::string> captions;
  for (int wave = 1; wave <= 3; ++wave) {
    RunUntilSpawned();
    captions.push_back(m._txtWaveComming->text);
    EXPECT_EQ(m.curSpawnWave, wave);
    KillAll();
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Wave 1/3", "Wave 2/3", "Final wave 3/3"}));
  EXPECT_TRUE(Won());
}

TEST_F(FlowTest, ClearingTheFieldCallsTheNextWaveAtOnceWithItsClockFromZero) {
  GameplayManager& m = Start(Level({Wave({1, 1}, 20), Wave({1}, 20)}));
  RunUntilSpawned();
  ASSERT_TRUE(m._canCountWaveTime);
  app.RunFrames(60);  // a second of the 20 s clock
  // One second of 20 fills 0.05 of the clock; the lower bound leaves room for a frame or so.
  EXPECT_GT(m._imgClockFill->fillAmount, 0.04f);
  KillAll();
  EXPECT_EQ(m.curSpawnWave, 2);
  EXPECT_FALSE(m._canCountWaveTime);  // the clock waits for wave 2 to be out
  EXPECT_EQ(m._countTimeTemp, 0);
  EXPECT_EQ(m._imgClockFill->fillAmount, 0);
}

TEST_F(FlowTest, TheClockStartsTheNextWaveWhenItRunsOut) {
  GameplayManager& m = Start(Level({Wave({1}, 1), Wave({1}, 1)}));
  RunUntilSpawned();
  EXPECT_EQ(m.curSpawnWave, 1);
  // 66 frames are 1.1 s: the clock of 1 s runs out, with a little time left for wave 2 to appear.
  app.RunFrames(66);
  EXPECT_EQ(m.curSpawnWave, 2);
  EXPECT_EQ(Living().size(), 2u);  // wave 1's enemy still stands
}

TEST_F(FlowTest, ALostLevelRevivesWithTheSameWavesAndEnemies) {
  GameplayManager& m = Start(Level({Wave({1, 1}), Wave({1})}));
  RunUntilSpawned();
  // Pointers to the living enemies, so the comparison after the revive asks for the very same
  // objects and not for new ones of the same kind.
  const std::vector<EnemyActionController*> before = Living();
  // 5 more than the wall has left, to show that its health stops at 0.
  m.baseWall->TakeHit({false, m.baseWall->curHP + 5});
  EXPECT_EQ(m.baseWall->curHP, 0);
  EXPECT_TRUE(m.IsDefeated());
  EXPECT_TRUE(m.uiManager->gameOverPanel->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_EQ(events.back(), "level_1_1_fail 0 Wave 1/2");
  m.baseWall->TakeHit({false, 10});  // a fallen wall takes no more hits
  EXPECT_EQ(m.baseWall->curHP, 0);

  m.ContinueGame(true);
  EXPECT_EQ(m.State, GameState::PLAYING);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(m.curSpawnWave, 1);
  EXPECT_EQ(Living(), before);
  EXPECT_EQ(m.baseWall->curHP, m.baseWall->maxHP);
  EXPECT_EQ(m.reviceCounter, 1);
  EXPECT_EQ(GameplayManager::playedTime, 2);
  // Invulnerable for 3 s, then hits count again.
  m.baseWall->TakeHit({false, 10});
  EXPECT_EQ(m.baseWall->curHP, m.baseWall->maxHP);
  // 185 frames are just over the 3 s of protection.
  app.RunFrames(185);
  m.baseWall->TakeHit({false, 10});
  EXPECT_EQ(m.baseWall->curHP, m.baseWall->maxHP - 10);
}

TEST_F(FlowTest, MarchingEnemiesBreakTheWall) {
  // Tough enemies on a row just above a wall of 1 health at player level 1 (26 in all).
  GameplayManager& m = Start(Level({Wave({1, 1, 1}, 20, 100)}), [](GameplayManager& g) {
    // Changed through the callback given to Start, so that the wall and the grid have these values
    // when the battle begins.
    g.baseWall->baseInfo.hp = 1;
    for (auto& row : g.spawnMatrix.rows)
      for (auto& cell : row.rowItems) cell.y = -3.5f;
  });
  EXPECT_TRUE(app.RunUntil([&] { return m.IsDefeated(); }, 60 * 30));
  // Each of the enemies must have found something to attack, not just the one that broke the wall.
  for (EnemyActionController* e : Living()) EXPECT_TRUE(e->target);
}

struct MissingCase {
  const char* name;
  std::vector<EnemyWave> waves;
};

// A wave made up only of unknown ids counts as cleared, and a level without waves as won;
// otherwise the battle would wait for enemies that never come.
TEST_F(FlowTest, AnIdWithoutATemplateIsSkippedAndTheLevelCanStillBeWon) {
  const std::vector<MissingCase> cases = {
      {"beside real enemies", {Wave({99, 1, 99}), Wave({1, 99})}},
      {"alone in the final wave", {Wave({1}), Wave({99, 99})}},
      {"no waves at all", {}},
  };
  for (const MissingCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameplayManager& m = Start(Level(c.waves));
    // Five rounds are more than these levels need; the limit keeps a level that never ends from
    // hanging the test.
    for (int guard = 0; guard < 5 && m.State == GameState::PLAYING; ++guard) {
      RunUntilSpawned();
      for (EnemyActionController* e : Living()) EXPECT_EQ(e->gameObject().name, "E1");
      KillAll();
      app.RunFrames(2);
    }
    EXPECT_TRUE(Won());
    // Asked with count, which adds nothing, so it also shows that looking for id 99 during play
    // left no empty entry behind.
    EXPECT_EQ(m._enemyPrefabs.count(99), 0u);
  }
}

TEST_F(FlowTest, AHoleInTheGridIsSkippedWithoutAWait) {
  GameplayManager& m = Start(Level({Wave({1, 0, -3, 1})}));
  // Both real entries are out within the first spawn waits (two waits of at most 0.4 s).
  app.RunFrames(40);
  // Ids of 0 and below put nobody on the field, so four entries give two enemies.
  EXPECT_EQ(Living().size(), 2u);
  EXPECT_TRUE(m.spawnedLastEnemy);
}

TEST_F(FlowTest, AnEntryOutsideTheGridSpawnsAtTheNearestCell) {
  EnemyWave wave;
  // Row and column are clamped separately: column -1 becomes 0, and row 7, column 9 becomes the
  // last cell of the last row.
  wave.enemies = {{1, 0, -1, false}, {1, 7, 9, false}};
  GameplayManager& m = Start(Level({wave}));
  RunUntilSpawned();
  const std::vector<EnemyActionController*> living = Living();
  ASSERT_EQ(living.size(), 2u);
  const engine::Vec3 firstCell = m.spawnMatrix.rows.front().rowItems.front();
  const engine::Vec3 lastCell = m.spawnMatrix.rows.back().rowItems.back();
  // Only x is compared, since the enemies walk down in y once they are out. The tolerance allows
  // for a spawn a little beside its cell.
  EXPECT_NEAR(living[0]->transform().GetPosition().x, firstCell.x, 0.31f);
  EXPECT_NEAR(living[1]->transform().GetPosition().x, lastCell.x, 0.31f);
}

// ForceGameOver does nothing unless developmentBuild is set. ContinueGame then takes the battle
// out of defeat, so that ForceWin starts from play.
TEST_F(FlowTest, ForcedResultsAndTheDevelopmentGuard) {
  GameplayManager& m = Start(Level({Wave({1}), Wave({1})}));
  BattleHooks::Get().developmentBuild = false;
  m.ForceGameOver();
  EXPECT_EQ(m.State, GameState::PLAYING);
  BattleHooks::Get().developmentBuild = true;
  m.ForceGameOver();
  EXPECT_TRUE(m.IsDefeated());
  m.ContinueGame(false);
  m.ForceWin();
  EXPECT_TRUE(Won());
  EXPECT_TRUE(m.spawnedEnemies.empty());
}

TEST_F(FlowTest, TheTimeScaleOfSkillAimingResetsItselfOnlyWhilePlaying) {
  GameplayManager& m = Start(Level({Wave({1})}));
  m.SetTimeScale(0.2f, 0.5f);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  // At a fifth of the speed, 0.5 s of game time takes 2.5 s or 150 frames, and 10 more are to
  // spare.
  app.RunFrames(160);  // 0.5 s of game time at a fifth of the speed
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
  m.State = GameState::SHOWING_RESULT_FAIL;
  // Outside play the request is ignored and the scale stays at 1.
  m.SetTimeScale(0.2f, 0);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(FlowTest, ARestartIsLoggedAsAReplay) {
  GameplayManager& m = Start(Level({Wave({1})}));
  EXPECT_EQ(events.front(), "level_1_1_start 0 ");
  // From here on m belongs to the old scene and must not be used. The static justReplay carries
  // the restart over to the next start, which logs it and clears it.
  m.RestartGame();  // loads the scene anew at once, between frames
  EXPECT_TRUE(GameplayManager::justReplay);
  Play(Level({Wave({1})}));
  EXPECT_EQ(events.back(), "level_1_1_replay 0 ");
  EXPECT_FALSE(GameplayManager::justReplay);
}

TEST_F(FlowTest, ABossEntryRaisesTheWarningAndShowsItsHealth) {
  GameplayManager& m = Start(Level({Wave({10}), Wave({1})}));
  RunUntilSpawned();
  BossWarningUI& warning = *m.uiManager->bossWarning;
  BossHPBar& bar = *m.uiManager->bossHPBar;
  EXPECT_TRUE(warning.gameObject().activeSelf());
  EXPECT_TRUE(bar.gameObject().activeSelf());
  EnemyActionController& boss = *Living().front();
  boss.unitHealth->TakeHit({false, boss.unitHealth->maxHP / 2});
  app.RunFrames(1);
  // Half the maximum is an integer division, so an odd maximum leaves slightly more than half.
  EXPECT_NEAR(bar._slider->Value(), 0.5f, 0.01f);
  app.RunFrames(60 * 4);  // the warning flashes, then hides itself
  EXPECT_FALSE(warning.gameObject().activeSelf());
  Kill(boss);
  app.RunFrames(1);
  EXPECT_FALSE(bar.gameObject().activeSelf());
}

TEST_F(FlowTest, NextLevelMovesOnOrSaysTheNextChapterIsComingSoon) {
  // The catalogue holds one chapter of three levels: after its last, nothing comes next yet.
  for (const auto& [level, comingSoon] : {std::pair{1, false}, {3, true}}) {
    SCOPED_TRACE(level);
    std::vector<std::string> popups;
    int reloads = 0;
    GameplayManager& m = Start(Level({Wave({1})}));
    // The two hooks stand in for the scene change and the popup and record the calls in this
    // round's locals.
    BattleHooks::Get().goGamePlay = [&](TabType) { ++reloads; };
    BattleHooks::Get().showConfirmPopup = [&](std::string text, std::string yes, std::string, std::function<void()>,
                                              std::function<void()>) { popups.push_back(text + "|" + yes); };
    data->SetCurrentPlay(1, level);
    // Any value but 1 would do: moving on resets it to 1, while the popup leaves it alone.
    GameplayManager::playedTime = 3;
    m.NextLevel();
    EXPECT_EQ(m.State, GameState::PREPARING);
    EXPECT_TRUE(m.spawnedEnemies.empty());
    EXPECT_EQ(reloads, comingSoon ? 0 : 1);
    EXPECT_EQ(popups.size(), comingSoon ? 1u : 0u);
    if (comingSoon) {
      EXPECT_EQ(popups.front(), "Next chapter is coming soon! Back home now!|Home");
    }
    EXPECT_EQ(data->curPlayLevel, comingSoon ? 3 : 2);
    EXPECT_EQ(GameplayManager::playedTime, comingSoon ? 3 : 1);
  }
}

TEST_F(FlowTest, PauseStopsTimeWithoutLeavingPlay) {
  GameplayManager& m = Start(Level({Wave({1})}));
  m.Pause();
  EXPECT_TRUE(m.uiManager->pausePanel->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_EQ(m.State, GameState::PLAYING);
  const float clock = m._countTimeTemp;
  app.RunFrames(30);
  // The state is still PLAYING, so it is the time scale of 0 that holds the wave clock.
  EXPECT_EQ(m._countTimeTemp, clock);
}

}  // namespace
}  // namespace battletest
