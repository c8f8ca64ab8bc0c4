#pragma once
// The game as a player starts it on a fresh save, with fixed steps and a seeded random source:
// the splash, then the lobby's home tab (the day's login gift taken), then battle 1-1 from its
// play button. The player is past the first-play tutorial and the battle's skill hint, which have
// tests of their own: their dialog and slow motion would hold the journey. Header-only, so the
// render benchmark walks the same journey as the look tests.
#include "engine/app/HeadlessApp.h"
#include "engine/core/Engine.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/skills/SkillButtonBar.h"
#include "game/data/DataManager.h"
#include "game/lobby/chapters/LevelCell.h"
#include "game/lobby/daily/DailyRewardPanel.h"
#include "game/lobby/shell/LobbyUIManager.h"
#include "game/lobby/shell/PanelHome.h"
#include "game/scenes/GameStart.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/helpers/GameLanguage.h"
#include "game/ui/screens/RewardPanel.h"
#include "tests/support/TempFolder.h"

namespace gametest {

class RealStart {
  testsupport::TempFolder folder_;  // outlives the app, which saves as it closes

 public:
  /// Runs until the splash shows with the player's data loaded, in the chosen `language` (else the default).
  explicit RealStart(std::string_view language = {}) {
    engine::SaveStore::SetDataFolder(folder_.path());
    if (!language.empty())
      engine::SaveStore::Shared().preferences().SetString(Tavrin::UI::GameLanguage::PREF_KEY, language);
    engine::Random::SeedAll(5);
    Tavrin::RegisterScenesAndStart(app.engine());
    ok = app.RunUntil([] { return Data() && Data()->isLoadedData; }, 600);
    if (ok) {
      Data()->userTutData.isAllDone = true;
      Data()->userTutData.items.push_back({std::string(Tavrin::GamePlay::SkillButtonBar::SKILL_HINT_KEY)});
    }
    app.RunSeconds(1);
  }
  ~RealStart() { engine::SaveStore::CloseShared(); }
  RealStart(const RealStart&) = delete;
  RealStart& operator=(const RealStart&) = delete;

  /// The lobby's home tab, its opening animations over and the day's login gift taken.
  void ToLobby() {
    app.engine().scenes().LoadScene("Lobby");
    app.RunSeconds(2);
    ok = ok && Home() != nullptr;
    if (!ok) return;
    auto* calendar = static_cast<Tavrin::UI::Lobby::DailyRewardPanel*>(
        Tavrin::UI::Lobby::LobbyUIManager::Current()->panelDailyReward.Get());
    ok = calendar && calendar->readyToClaim;
    if (!ok) return;
    TapOn(calendar->_btnClaim->gameObject());
    Tavrin::UI::UIManager* ui = Tavrin::UI::UIManager::Instance();
    ok = ui && ui->_rewardPanel;
    if (!ok) return;
    TapOn(ui->_rewardPanel->gameObject().GetComponentInChildren<Tavrin::UI::ButtonBase>()->gameObject());
    TapOn(calendar->_btnClose->gameObject());
    ok = !calendar->_canvas->enabled();
  }
  /// Battle 1-1 from the first level cell's play button, played until wave 2 has marched for a few seconds.
  void ToWaveTwo() {
    using namespace Tavrin::GamePlay;
    Tavrin::UI::Lobby::LevelCell* cell = Home() ? Home()->_chapterLevelcells[0].Get() : nullptr;
    if (!cell) return void(ok = false);
    app.Tap(cell->_btnOK->gameObject().GetComponent<engine::ui::RectTransform>()->CanvasRect().Center());
    ok = ok && app.RunUntil([] { return Battle() && Battle()->State == GameState::PLAYING; }, 60 * 20);
    ok = ok && app.RunUntil([] { return Battle()->curSpawnWave == 2 && Battle()->_canCountWaveTime; }, 60 * 120);
    app.RunSeconds(4);
  }

  /// Taps the middle of the object's rectangle and lets the press play out.
  void TapOn(const engine::GameObject& object) {
    app.Tap(object.GetComponent<engine::ui::RectTransform>()->CanvasRect().Center());
    app.RunSeconds(2);
  }

  static Tavrin::GamePlay::DataManager* Data() { return Tavrin::GamePlay::DataManager::Current(); }
  static Tavrin::GamePlay::GameplayManager* Battle() { return Tavrin::GamePlay::GameplayManager::Current(); }
  static Tavrin::UI::Lobby::PanelHome* Home() {
    auto* lobby = Tavrin::UI::Lobby::LobbyUIManager::Current();
    return lobby ? static_cast<Tavrin::UI::Lobby::PanelHome*>(lobby->fightTab.Get()) : nullptr;
  }

  bool ok = true;  // every step reached where it was going
  engine::HeadlessApp app;
};

}  // namespace gametest
