#pragma once
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Tavrin::GamePlay {

class GameOverPanel;
class PausePanel;
class ResultPanel;

/// The battle's three end screens.
struct EndScreens {
  engine::Ref<PausePanel> pausePanel;
  engine::Ref<ResultPanel> resultPanel;
  engine::Ref<GameOverPanel> gameOverPanel;
};

/// Builds the three screens, hidden, on a canvas of their own above the HUD
/// (and below the shared popups) under `canvasRoot`.
EndScreens CreateEndScreens(engine::GameObject& canvasRoot);

/// Each screen alone, under `parent` (a full-screen rectangle).
ResultPanel& BuildResultPanel(engine::GameObject& parent);
GameOverPanel& BuildGameOverPanel(engine::GameObject& parent);
PausePanel& BuildPausePanel(engine::GameObject& parent);

}  // namespace Tavrin::GamePlay
