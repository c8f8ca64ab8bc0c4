// GameplayManager: the start of a battle (level, squad, pools) up to the first wave.
#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/pool/PoolManager.h"
#include "engine/resources/Resources.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/enemies/EnemyActionController.h"
#include "game/battle/heroes/HeroController.h"
#include "game/battle/hud/GamePlayPanel.h"
#include "game/battle/hud/GamePlayUIManager.h"
#include "game/battle/hud/IngameBGMController.h"
#include "game/battle/skills/SkillButtonBar.h"
#include "game/data/DataManager.h"
#include "game/ui/helpers/Terms.h"

namespace Tavrin::GamePlay {
namespace {

// Every battle pool: cap enforced, the oldest live instance reused at the cap, idle ones above 10 culled.
// A wave comes when its clock runs out, whoever still fights, so every enemy of a level can stand on
// the field at once: each kind preloads all its entries, so the battle builds none during play, up
// to a bound that keeps the start short on a level far larger than the shipped ones (18 at most).
constexpr int kEnemyPreloadMax = 40;
// Counts per enemy kind, as each prefab is registered on its own. Instances between the preload
// and this cap are built during play.
constexpr int kEnemyCap = 150;
constexpr int kMeleePreload = 5;
constexpr int kRangePreload = 1;
constexpr int kShotCap = 50;
constexpr int kSkillPreload = 1;
constexpr int kMuzzlePreload = 10;
constexpr int kHeroPieceCap = 20;

/// A preloaded instance of the template, to read what the template carries.
engine::GameObject* IdleInstance(engine::Pool& pool, const engine::Prefab& prefab) {
  // The pool's instances are children of its object and are recognised by name, so they have to
  // keep the name of their prefab.
  for (engine::GameObject* child : pool.gameObject().children())
    if (child->name == prefab.name) return child;
  return nullptr;
}

}  // namespace

// Settles the level and its chapter, then builds the squad and the pools step by step. If no level
// can be had it ends early, the state stays PREPARING and Update does nothing.
engine::Routine GameplayManager::IEStartGame() {
  DataManager* data = DataManager::Current();
  if (chapterLevel.id <= 0) {
    if (!data) {
      engine::Log::Error("No DataManager: the battle has no level to play");
      co_return;
    }
    try {
      chapterLevel = data->GetCurZoneLevel(false);
    } catch (const std::exception& e) {
      engine::Log::Error("No level {0}-{1} to play: {2}", data->curPlayChapter, data->curPlayLevel, e.what());
      co_return;
    }
  }
  if (data) {
    try {
      // A selected chapter that differs or cannot be read is replaced by the level's own, so both
      // paths end with the same selection.
      if (data->GetSelectedChapter().basic.id != chapterLevel.chapter) data->SetSelectedChapter(chapterLevel.chapter);
    } catch (const std::exception&) {
      data->SetSelectedChapter(chapterLevel.chapter);
    }
  }
  BattleHooks::Get().logChapterLevel(chapterLevel.chapter, chapterLevel.level,
                                     justReplay ? LevelEventType::REPLAY : LevelEventType::START, 0, "");
  // Cleared once logged, so one restart marks one start as a replay.
  justReplay = false;
  if (data) {
    try {
      _chapterDetail = data->GetChapterById(chapterLevel.chapter);
    } catch (const std::exception& e) {
      engine::Log::Warning("Chapter {0} is not in the catalogue ({1}); the battle keeps its own background",
                           chapterLevel.chapter, e.what());
    }
  }
  if (engine::SpriteRenderer* background = _gameBG.Get(); background && !_chapterDetail.basic.bannerName.empty())
    background->sprite = _chapterDetail.GetBackgroundPath();

  co_await engine::WaitForSeconds{0.2};
  // The order matters: ShowHeroes walks the list that PrepareHeroPool fills, and the waves need
  // the enemy pool and prefabs before StartGame lets them run.
  co_await PrepareHeroPool();
  co_await PrepareEnemyPool();
  co_await ShowHeroes();
  StartGame();
}

// Works in two passes: the first places each hero on its stand, the second registers the skill and
// muzzle prefabs of those heroes. The heroes themselves are not pooled.
engine::Routine GameplayManager::PrepareHeroPool() {
  _heroControllers.clear();
  const DataManager* data = DataManager::Current();
  if (!data) co_return;
  const std::vector<Data::UserHeroBasic> heroes = data->userHeroes.GetAllHeroes(false);
  const std::vector<Data::HeroSlot> slots = data->userHeroSlots.GetAllSlot(false);
  if (heroes.empty() || slots.empty()) co_return;

  engine::Resources& resources = engine::Resources::Get();
  for (const Data::HeroSlot& slot : slots) {
    // A hero id of 0 or less marks an empty slot.
    if (slot.heroId <= 0) continue;
    const engine::Prefab* prefab = resources.LoadPrefab(fmt::format("Prefabs/Heroes/Hero_{0}", slot.heroId));
    if (!prefab) continue;
    // With five stands, slots 0 to 4 are valid; slot 5 or -1 would index outside the list, and a
    // stand whose object is gone cannot carry a hero.
    if (slot.slot < 0 || static_cast<std::size_t>(slot.slot) >= charPosList.size() || !charPosList[slot.slot]) {
      engine::Log::Warning("Hero {0} stands in slot {1}, which the wall does not have; left out", slot.heroId,
                           slot.slot);
      continue;
    }
    engine::GameObject* hero =
        engine::Instantiate(*prefab, {}, 0, charPosList[static_cast<std::size_t>(slot.slot)].Get());
    // Zero relative to the parent puts the hero exactly on its stand.
    hero->transform().localPosition = {};
    if (auto* controller = hero->GetComponent<HeroController>()) {
      _heroControllers.push_back(controller);
      AttachSkillButton(*controller, slot.slot);
    }
    // Hidden until ShowHeroes calls Appear, so the squad does not show up one by one while it
    // loads.
    hero->SetActive(false);
    // One hero a frame spreads the loading instead of stalling a single frame.
    co_await engine::EndOfFrame{};
  }

  heroPool = engine::PoolManager::Create(_heroPoolName);
  for (const auto& ref : _heroControllers) {
    HeroController* hero = ref.Get();
    // Frames pass between the steps of this loop, so the hero and the pool are checked again each
    // time.
    if (!hero || !heroPool) continue;
    if (const engine::Prefab* skill = hero->GetSkillPrefab()) heroPool->Register(*skill, kSkillPreload, kHeroPieceCap);
    if (const engine::Prefab* muzzle = hero->GetMuzzlePrefab())
      heroPool->Register(*muzzle, kMuzzlePreload, kHeroPieceCap);
    co_await engine::EndOfFrame{};
  }
}

engine::Routine GameplayManager::PrepareEnemyPool() {
  enemyPool = engine::PoolManager::Create(_enemyPoolName);
  engine::Pool* pool = enemyPool.Get();
  if (!pool) co_return;
  engine::Resources& resources = engine::Resources::Get();
  for (const ChapterLevel::UsedEnemy& used : chapterLevel.usedEnemies) {
    const engine::Prefab* prefab = resources.LoadPrefab(fmt::format("Enemies/E{0}", used.id));
    if (!prefab) continue;
    // A level with 18 of a kind preloads 18; one with 60 preloads 40 and leaves the rest to be
    // built when needed.
    pool->Register(*prefab, std::min(used.amount, kEnemyPreloadMax), kEnemyCap);
    // Which shots a kind uses is known only from its component, so a preloaded instance is read.
    // With an amount of 0 there is none, and no shots are registered.
    engine::GameObject* sample = IdleInstance(*pool, *prefab);
    if (auto* enemy = sample ? sample->GetComponent<EnemyActionController>() : nullptr) {
      if (enemy->meleePrefab) pool->Register(*enemy->meleePrefab, kMeleePreload, kShotCap);
      if (enemy->rangePrefab) pool->Register(*enemy->rangePrefab, kRangePreload, kShotCap);
    }
    // Recorded only for kinds whose prefab loaded, so an id absent from the map has nothing to
    // spawn.
    _enemyPrefabs[used.id] = prefab;
    co_await engine::EndOfFrame{};
  }
}

engine::Routine GameplayManager::ShowHeroes() {
  for (const auto& ref : _heroControllers) {
    if (HeroController* hero = ref.Get()) hero->Appear();
    // The pause follows the last hero too: a squad of five takes 2.5 seconds before the battle
    // starts.
    co_await engine::WaitForSeconds{0.5};
  }
}

void GameplayManager::StartGame() {
  if (IngameBGMController* music = IngameBGMController::Current()) music->PlayIngameBGM();
  // The step that really starts the battle, kept as a callback so that the stage title can be
  // shown first.
  auto begin = [this] {
    // The battle may be decided while the title is still up, for example by ForceWin, and must not
    // be set back to PLAYING. As both results share one value, this holds for a defeat too.
    if (State == GameState::SHOWING_RESULT_SUCCESS) return;
    _canCountWaveTime = false;
    StartSpawnRoutine();
    State = GameState::PLAYING;
  };
  GamePlayUIManager* ui = uiManager.Get();
  // Without the panel nobody would call begin, and the battle would stay in PREPARING, so it is
  // run directly.
  if (ui && ui->playPanel)
    ui->playPanel->ShowChapter(UI::TermFormat("STAGE_NAME", chapterLevel.chapter, chapterLevel.level), begin);
  else
    begin();
}

}  // namespace Tavrin::GamePlay
