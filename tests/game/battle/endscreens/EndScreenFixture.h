#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/endscreens/GameOverPanel.h"
#include "game/battle/endscreens/PausePanel.h"
#include "game/battle/endscreens/ResultPanel.h"
#include "game/services/ads/MobileServicesManager.h"
#include "game/services/ads/RewardedAds.h"
#include "tests/game/battle/BattleFixture.h"

namespace battletest {

namespace Services = Tavrin::Services;
namespace UI = Tavrin::UI;

/// An advert that is always ready and ends when the test says so.
class ScriptedAds : public Services::IRewardedAds {
 public:
  bool IsInitialized() const override { return true; }
  void Initialize() override {}
  void LoadRewardedAd() override {}
  bool IsRewardedAdReady() const override { return true; }
  void ShowRewardedAd() override { ++shown; }

  void Finish(bool watched) {
    const Services::AdInfo info{"test", "rewardedVideo"};
    watched ? rewardedAdCompleted.Invoke(info) : rewardedAdSkipped.Invoke(info);
  }
  int shown = 0;
};

/// The real battle scene with scripted adverts and taps on the end screens' buttons.
class EndScreenTest : public BattleTest {
 protected:
  EndScreenTest() {
    const Data::GameTables& tables = Data::TablesRepository::Shared().tables();
    data->equipmentBaseData = &tables.equipment;
    data->expBaseData = &tables.playerLevels;
    auto owned = std::make_unique<ScriptedAds>();
    ads = owned.get();
    Services::MobileServicesManager::Instance()->SetAds(std::move(owned));
  }

  /// A press and release in the middle of the control, as a finger would.
  void TapOn(const engine::Component& control) {
    const auto* rect = control.gameObject().GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(rect, nullptr);
    ASSERT_TRUE(control.gameObject().activeInHierarchy()) << control.gameObject().name << " is not on screen";
    app.Tap(rect->CanvasRect().Center());
  }

  /// The wall falls; the defeat screen opens. After a revive it first waits out the wall's invulnerability.
  GameOverPanel& Defeat() {
    app.RunUntil([&] { return !manager->baseWall->_isImmortal; }, 600);
    manager->baseWall->TakeHit({false, manager->baseWall->curHP + 1});
    app.RunFrames(2);
    return *manager->uiManager->gameOverPanel;
  }

  ResultPanel& result() const { return *manager->uiManager->resultPanel; }
  GameOverPanel& gameOver() const { return *manager->uiManager->gameOverPanel; }
  PausePanel& pause() const { return *manager->uiManager->pausePanel; }

  ScriptedAds* ads = nullptr;
};

inline Data::RewardItem Reward(Data::RewardType type, int value) { return Data::RewardItem::Init("", type, value); }

}  // namespace battletest
