#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/scenes/GamePlayLayout.h"

namespace Tavrin::GamePlay {
class DamageWarningImage;
class GamePlayUIManager;
class WallHPBar;
}  // namespace Tavrin::GamePlay

namespace Tavrin::Scenes {

/// The parts of the battle HUD the rest of the scene is wired to.
struct HudParts {
  engine::GameObject* canvasRoot = nullptr;
  GamePlay::GamePlayUIManager* uiManager = nullptr;
  engine::ui::Image* clockFill = nullptr;
  engine::ui::Label* waveCaption = nullptr;
  GamePlay::DamageWarningImage* damageWarning = nullptr;
  GamePlay::WallHPBar* wallBar = nullptr;
  engine::ui::Button* pauseButton = nullptr;
};

/// Builds the battle's canvas: coin and gem counters, pause button, wave clock
/// and caption, level title, wave banner, boss warning and bar, the wall's
/// health bar, the red damage flash, the skill button bar and the end screens.
/// The canvas root comes back inactive: everything wakes when the caller activates it.
HudParts BuildHud(const GamePlayLayout& layout);

}  // namespace Tavrin::Scenes
