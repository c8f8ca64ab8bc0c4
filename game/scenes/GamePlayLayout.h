#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "game/battle/view/BattlefieldBackdrop.h"

namespace engine {
class Resources;
}

namespace Tavrin::Scenes {

using GamePlay::Decoration;
using GamePlay::FieldTheme;

/// A HUD element: the point of the canvas it hangs from (0..1 each way, also its
/// pivot), its offset from that point and its size, in reference-canvas pixels.
struct HudPlace {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 position{};
  engine::Vec2 size{100, 100};
};

/// Where everything of the "GamePlay" scene goes: Resources/Layout/GamePlay.json.
struct GamePlayLayout {
  // Camera and field.
  float orthographicSize = 8;
  float horizonY = 6.2f;   // where the forest line meets the sky
  float laneWidth = 0.8f;  // the trodden track down each spawn column, world units
  float fieldTopY = 5.6f;  // enemies become targets below this line, clear of the HUD

  // Physics layers.
  int baseWallLayer = 8, heroLayer = 9, enemyLayer = 10, projectileLayer = 11, destroyAreaLayer = 12;

  // Enemies: the spawn grid (rows from the top, above the view so they walk in) and the jitter around each cell.
  std::vector<float> spawnColumns{-3.2f, -1.6f, 0, 1.6f, 3.2f};
  std::vector<float> spawnRows{10.0f, 9.6f, 9.2f, 8.8f, 8.4f};
  engine::Vec2 jitterX{-0.3f, 0.3f};
  engine::Vec2 jitterY{-0.15f, 0.15f};

  // The wall (its pivot is its bottom edge) and the squad's stand positions on it.
  engine::Vec2 wallSize{9.6f, 2.6f};
  std::vector<engine::Vec2> heroStands{{-3.1f, 2.7f}, {-1.15f, 2.7f}, {1.15f, 2.7f}, {3.1f, 2.7f}};
  engine::Vec2 tapAttack{0, -1};
  float destroyMargin = 1.5f;  // how far outside the view the field's edges lie

  // HUD.
  HudPlace coin{{0, 1}, {40, -40}, {260, 84}};
  HudPlace gem{{1, 1}, {-168, -40}, {230, 84}};
  HudPlace pause{{1, 1}, {-28, -28}, {112, 112}};
  HudPlace waveClock{{0.5f, 1}, {0, -24}, {124, 124}};
  HudPlace waveCaption{{0.5f, 1}, {0, -150}, {460, 60}};
  HudPlace title{{0.5f, 0.5f}, {0, 260}, {880, 210}};
  HudPlace waveBanner{{0.5f, 0.5f}, {0, 430}, {720, 140}};
  HudPlace bossWarning{{0.5f, 0.5f}, {0, 120}, {780, 170}};
  HudPlace bossBar{{0.5f, 1}, {0, -222}, {780, 58}};
  HudPlace wallBar{{0.5f, 0}, {0, 18}, {800, 62}};

  std::vector<FieldTheme> themes{FieldTheme{}};
  std::vector<Decoration> decorations;

  // How far the view reaches above a 16:9 one, world units (set by ForCanvasHeight).
  float reachAbove = 0;

  /// The layout for a canvas that tall. The world keeps its width, so a taller canvas shows a longer
  /// field: the wall stays at the bottom edge, the top of the field (the horizon, the line where enemies
  /// become targets, the spawn rows above the view) moves up with the top edge, and the decorations
  /// spread over the longer field. The layout as written is the one for 1920.
  GamePlayLayout ForCanvasHeight(float canvasHeight) const;
  /// Where the camera stands: its view's bottom edge is -orthographicSize on every canvas.
  float CameraY() const { return reachAbove * 0.5f; }

  /// The theme of a chapter (1-based; chapters beyond the list wrap around).
  const FieldTheme& ThemeOf(int chapter) const;

  /// Reads the layout from its JSON text; values it leaves out keep the defaults above.
  /// Text that does not parse gives the defaults, with the reason logged.
  static GamePlayLayout Parse(std::string_view json, std::string_view source);
  /// "Layout/GamePlay" from the resources; the defaults (logged) when missing.
  static GamePlayLayout Load(const engine::Resources& resources);
};

}  // namespace Tavrin::Scenes
