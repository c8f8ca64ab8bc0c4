#pragma once
#include <string_view>

namespace Tavrin::GamePlay {

/// The battle's physics layers (object layer numbers). The scene layout may
/// renumber them; these are the numbers it ships with.
struct BattleLayers {
  static constexpr int BASE_WALL = 8;
  static constexpr int HERO = 9;
  static constexpr int ENEMY = 10;
  static constexpr int PROJECTILE = 11;
  static constexpr int DESTROY_AREA = 12;
};

/// Tags the battle's physics code tells objects apart by.
struct BattleTags {
  static constexpr std::string_view BASE_WALL = "BaseWall";
  static constexpr std::string_view DESTROY_AREA = "DestroyArea";
};

/// Drawing order of the battlefield, lowest first.
struct BattleSorting {
  static constexpr int BACKGROUND = -100;
  static constexpr int DECORATION = -60;
  static constexpr int SHADOW = -20;
  static constexpr int WALL = 0;
  static constexpr int ENEMY = 10;  // plus a share of the screen height, so lower enemies stand in front
  static constexpr int ENEMY_BAR = 35;
  static constexpr int HERO = 40;
  static constexpr int PROJECTILE = 50;
  static constexpr int EFFECT = 60;
  static constexpr int DAMAGE_TEXT = 70;
  static constexpr int COIN = 80;
};

}  // namespace Tavrin::GamePlay
