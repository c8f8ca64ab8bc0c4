#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/common/SingleInstance.h"

namespace Tavrin::GamePlay {

class BossHPBar;
class BossWarningUI;
class GameOverPanel;
class GamePlayPanel;
class PausePanel;
class ResultPanel;

/// The battle's screens: the permanent HUD, the three end screens and the boss displays.
class GamePlayUIManager : public engine::Component, public Game::SingleInstance<GamePlayUIManager> {
 public:
  engine::Ref<GamePlayPanel> playPanel;
  engine::Ref<PausePanel> pausePanel;
  engine::Ref<ResultPanel> resultPanel;
  engine::Ref<GameOverPanel> gameOverPanel;
  engine::Ref<BossHPBar> bossHPBar;
  engine::Ref<BossWarningUI> bossWarning;

  /// World positions of the HUD's coin and gem icons (where dropped coins fly).
  engine::Vec3 GetCoinUIPosition() const;
  engine::Vec3 GetGemUIPosition() const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Tavrin::GamePlay
