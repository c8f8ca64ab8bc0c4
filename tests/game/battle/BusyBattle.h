#pragma once
// The crowd battle of game/scenes/CrowdBattle.h headless, for measurements (bench/battle.cpp,
// bench/render.cpp) and the allocation test, on a save folder of its own. Header-only, so the
// benchmarks can share it.
#include <optional>

#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/enemies/EnemyActionController.h"
#include "game/scenes/CrowdBattle.h"
#include "tests/support/TempFolder.h"

namespace battletest {

class BusyBattle {
 public:
  /// `enemyHp` 0 keeps every enemy alive for the whole run.
  BusyBattle(int enemies, int shots, int enemyHp = 0) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::SaveStore::SetDataFolder(folder_.path());
    crowd_.emplace(app.engine(), enemies, shots, enemyHp);
    manager = crowd_->manager;
    app.RunUntil([&] { return crowd_->Playing(); }, 600);
    crowd_->Fill();
  }
  ~BusyBattle() { engine::SaveStore::CloseShared(); }
  BusyBattle(const BusyBattle&) = delete;
  BusyBattle& operator=(const BusyBattle&) = delete;

  /// One frame of the battle.
  void Frame() { app.RunFrames(1); }

  /// Brings the field back to its numbers: fallen enemies return at the top, spent shots fly again.
  void TopUp() { crowd_->TopUp(); }

  testsupport::TempFolder folder_;
  engine::HeadlessApp app;
  Tavrin::GamePlay::GameplayManager* manager = nullptr;

 private:
  std::optional<Tavrin::GamePlay::CrowdBattle> crowd_;
};

}  // namespace battletest
