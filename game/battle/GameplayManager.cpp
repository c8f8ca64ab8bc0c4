// GameplayManager: life cycle, the battle's end, and the operations the screens call.
#include "game/battle/GameplayManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/storage/SaveStore.h"
#include "game/battle/GameplayPrefabs.h"
#include "game/battle/endscreens/GameOverPanel.h"
#include "game/battle/endscreens/PausePanel.h"
#include "game/battle/endscreens/ResultPanel.h"
#include "game/battle/enemies/DropCoin.h"
#include "game/battle/enemies/EnemyActionController.h"
#include "game/battle/heroes/HeroController.h"
#include "game/battle/hud/GamePlayPanel.h"
#include "game/battle/hud/GamePlayUIManager.h"
#include "game/battle/hud/IngameBGMController.h"
#include "game/battle/wall/BaseWallController.h"
#include "game/battle/wall/DamageWarningImage.h"
#include "game/data/DataManager.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "game/ui/helpers/Terms.h"
#include "game/ui/helpers/Utils.h"

namespace Tavrin::GamePlay {
void GameplayManager::Awake() {
  Claim(this);
  State = GameState::PREPARING;
  spawnRoutines_.reserve(8);
  // Hundreds of enemies cast their wall rays each step: one sync a step (FixedUpdate) instead of one per ray.
  engine::Physics2D::SetAutoSyncTransforms(false);
}

void GameplayManager::Start() { StartCoroutine(IEStartGame()); }

void GameplayManager::OnDestroy() {
  StoreCoins();  // give-up, restart, next level, home and quit all end the scene
  Release(this);
  // The setting is static and outlives this object, so Awake's change has to be undone or later
  // scenes would have to sync by hand.
  engine::Physics2D::SetAutoSyncTransforms(true);
}

void GameplayManager::Update() {
  if (State != GameState::PLAYING) return;
  stats.battleSeconds += engine::Time::DeltaTime();
  if (engine::Engine::Current().input().GetPointerDown()) SpawnHitScreen();
  CountWaveTime();
  EndWhenNothingIsLeft();
}

void GameplayManager::FixedUpdate() {
  // Enemies move in Update, so one sync before the step's queries serves every one of them.
  engine::Physics2D::SyncTransforms();
}

void GameplayManager::SpawnHitScreen() {
  engine::Pool* pool = commonVFXPool.Get();
  const engine::Camera* camera = mainCam.Get();
  if (!pool || !camera || !_tapPrefab) return;
  const engine::Vec3 p = camera->ScreenToWorld(engine::Engine::Current().input().PointerPosition());
  pool->Spawn(*_tapPrefab, {p.x, p.y, 0}, 0);
}

float GameplayManager::GetEnemyHP(float scale, int chapter) const {
  return static_cast<float>(chapter) * scale * Services::RemoteConfigManager::remoteData.enemyHPMultiple;
}

float GameplayManager::GetEnemyDmg(float scale, int chapter) const {
  return static_cast<float>(chapter) * scale * Services::RemoteConfigManager::remoteData.enemyDmgMultiple;
}

bool GameplayManager::IsLastLevel() const {
  // Levels count from 1, so in a chapter of 20 levels, level 20 is the last. The id test keeps an
  // unfilled chapter, with level 0 and no levels, from matching as 0 == 0.
  return _chapterDetail.basic.id != 0 && chapterLevel.level == static_cast<int>(_chapterDetail.levels.size());
}

bool GameplayManager::IsDefeated() const {
  const BaseWallController* wall = baseWall.Get();
  // SHOWING_RESULT_FAIL equals SHOWING_RESULT_SUCCESS, so the State test alone also passes after a
  // win; the dead wall is what tells a defeat apart.
  return State == GameState::SHOWING_RESULT_FAIL && wall && wall->State == UnitState::DEAD;
}

void GameplayManager::ShowVictory(const ChapterLevel& level, int stars, bool isEndChapter) {
  ForEachHero(&HeroController::ResetSkillGuild);
  // Tested before State changes: ResetTimeScale does nothing outside PLAYING, so a slow-motion
  // timer still pending could no longer restore normal speed.
  if (State == GameState::PLAYING) engine::Time::SetTimeScale(1);
  State = GameState::SHOWING_RESULT_SUCCESS;
  {
    // The coins picked up go into the save with the win the result screen records.
    engine::SaveStore::Batch win(engine::SaveStore::Shared());
    StoreCoins();
    if (GamePlayUIManager* ui = uiManager.Get(); ui && ui->resultPanel)
      ui->resultPanel->Show(level, stars, isEndChapter);
    win.Commit();
  }
  BattleHooks::Get().logChapterLevel(level.chapter, level.level, LevelEventType::COMPLETE, stars, "");
  if (IngameBGMController* music = IngameBGMController::Current()) music->PlayVictoryBGM();
}

void GameplayManager::SetGameOver() {
  State = GameState::SHOWING_RESULT_FAIL;
  StoreCoins();
  if (GamePlayUIManager* ui = uiManager.Get(); ui && ui->gameOverPanel) ui->gameOverPanel->Show();
  if (IngameBGMController* music = IngameBGMController::Current()) music->PlayDefeatBGM();
  const int waves = static_cast<int>(chapterLevel.waves.size());
  BattleHooks::Get().logChapterLevel(chapterLevel.chapter, chapterLevel.level, LevelEventType::FAIL, 0,
                                     fmt::format("Wave {0}/{1}", curSpawnWave, waves));
}

void GameplayManager::StoreCoins() {
  // Coins still in the scene are paid first so that the save below includes them.
  for (DropCoin* coin : engine::FindObjectsOfType<DropCoin>()) coin->PayNow();
  if (const DataManager* data = DataManager::Current()) data->userBasicData.Save();
}

// Vibration needs a DataManager with the setting on; the warning picture depends on neither.
void GameplayManager::ShowDmgWarning() {
  const DataManager* data = DataManager::Current();
  if (data && data->userBasicData.vibration) BattleHooks::Get().vibrate();
  if (DamageWarningImage* warning = _dmgWarning.Get()) warning->Show();
}

void GameplayManager::ContinueGame(bool revive) {
  if (BaseWallController* wall = baseWall.Get()) wall->Reset(revive);
  ForEachHero(&HeroController::ResetSkillCooldown);
  State = GameState::PLAYING;
  engine::Time::SetTimeScale(1);
  // Continuing without a revive stops here, so only revives are counted: after a restart, the
  // first one takes playedTime from 1 to 2.
  if (!revive) return;
  ++playedTime;
  ++reviceCounter;
}

void GameplayManager::RestartGame() {
  // Leaving PLAYING makes Update return early, so no wave clock or end check runs while the scene
  // is being replaced.
  State = GameState::PREPARING;
  justReplay = true;
  BattleHooks::Get().goGamePlay(TabType::NONE);
  playedTime = 1;
}

void GameplayManager::NextLevel() {
  ClearAllEnemies();
  State = GameState::PREPARING;
  DataManager* data = DataManager::Current();
  // Having no DataManager is handled like having no next chapter: the player is offered only the
  // way home.
  if (!data || data->IsNextComminSoon()) {
    BattleHooks::Get().showConfirmPopup(
        UI::Term("NEXT_CHAPTER_COMING_SOON"), UI::Term("BACK_HOME"), "",
        [] {
          // The popup can outlive this manager, so the button looks up the current one instead of
          // capturing this.
          if (GameplayManager* m = GameplayManager::Current()) m->GoHome(TabType::NONE);
        },
        nullptr);
    return;
  }
  data->SetNextChapterLevel();
  BattleHooks::Get().goGamePlay(TabType::NONE);
  playedTime = 1;
}

void GameplayManager::GoHome(TabType tab) {
  ClearAllEnemies();
  State = GameState::PREPARING;
  // Home can be chosen while time is stopped or slowed; the scale is global and would carry over
  // into the lobby.
  engine::Time::SetTimeScale(1);
  BattleHooks::Get().goLobby(tab);
  playedTime = 1;
}

// Spawning stops before the pool is emptied so that no routine adds an enemy afterwards. An empty
// list with spawnedLastEnemy set looks like a cleared final wave, so the callers here go on to
// take State out of PLAYING.
void GameplayManager::ClearAllEnemies() {
  StopSpawnRoutines();
  if (engine::Pool* pool = enemyPool.Get()) pool->DespawnAll();
  spawnedEnemies.clear();  // despawned enemies must not be targeted
  spawnedLastEnemy = true;
}

void GameplayManager::ForceWin() {
  ClearAllEnemies();
  const BaseWallController* wall = baseWall.Get();
  ShowVictory(chapterLevel, wall ? wall->GetStarFromHP() : 0, IsLastLevel());
}

void GameplayManager::ForceGameOver() {
  if (!BattleHooks::Get().developmentBuild) return;
  // The hit goes through the wall instead of calling SetGameOver directly, because IsDefeated also
  // needs the wall to be DEAD.
  if (BaseWallController* wall = baseWall.Get()) wall->TakeHit({true, 1000000});
}

// Only opens the panel; State remains PLAYING.
void GameplayManager::Pause() {
  if (GamePlayUIManager* ui = uiManager.Get(); ui && ui->pausePanel) ui->pausePanel->Show();
}

void GameplayManager::SetTimeScale(float value, float resetAfter) {
  if (State != GameState::PLAYING) return;
  engine::Time::SetTimeScale(value);
  if (resetAfter <= 0) return;
  // An older timer is dropped first, or it would end the new effect early: a reset due in 1 second
  // would cut a 3-second slowdown short.
  StopCoroutine(resetTimeScale_);
  resetTimeScale_ = StartCoroutine(IEResetTimeScale(resetAfter));
}

engine::Routine GameplayManager::IEResetTimeScale(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // Goes through the State check because the battle may have ended during the wait.
  ResetTimeScale();
}

void GameplayManager::ResetTimeScale() {
  if (State == GameState::PLAYING) engine::Time::SetTimeScale(1);
}

void GameplayManager::DespawnEnemy(engine::Transform& enemy) {
  if (engine::Pool* pool = enemyPool.Get()) pool->Despawn(&enemy.gameObject());
}

// Unlike ClearAllEnemies, this leaves spawnedLastEnemy false, since the battle is to run again
// from 0 seconds. State returns to PLAYING only after the enemies, the clock and its text are
// reset.
void GameplayManager::Reset() {
  State = GameState::PREPARING;
  if (engine::Pool* pool = enemyPool.Get()) pool->DespawnAll();
  spawnedEnemies.clear();
  spawnedLastEnemy = false;
  playingTime = 0;
  if (GamePlayUIManager* ui = uiManager.Get(); ui && ui->playPanel)
    ui->playPanel->SetTimerText(Helpers::Utils::SecondToMinute(playingTime));
  State = GameState::PLAYING;
}

bool GameplayManager::IsHeroShowingSkill() const {
  for (const auto& hero : _heroControllers)
    if (const HeroController* h = hero.Get(); h && h->IsShowingSkillGuide()) return true;
  return false;
}

void GameplayManager::ForEachHero(void (HeroController::*operation)()) {
  for (const auto& hero : _heroControllers)
    if (HeroController* h = hero.Get()) (h->*operation)();
}

}  // namespace Tavrin::GamePlay
