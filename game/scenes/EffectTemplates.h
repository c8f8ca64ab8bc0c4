#pragma once
#include <string_view>

namespace engine {
class GameObject;
class Pool;
class Resources;
}  // namespace engine

namespace Tavrin::GamePlay {
struct BattleLooks;
}

namespace Tavrin::Scenes {

/// Template paths of the battle's own effects.
struct EffectPaths {
  static constexpr std::string_view HIT_ENEMY = "Prefabs/VFX/HitEnemy";
  static constexpr std::string_view HIT_DEAD_ENEMY = "Prefabs/VFX/HitDeadEnemy";
  static constexpr std::string_view DROP_COIN = "Prefabs/VFX/DropCoin";
  static constexpr std::string_view TAP_MARK = "Prefabs/VFX/TapMark";
};

// The builds of the templates at those paths.

/// The sparks of a hit on an enemy.
void BuildHitSpark(engine::GameObject& root, const GamePlay::BattleLooks& looks);
/// The puff and stars an enemy leaves when it dies.
void BuildDeathBurst(engine::GameObject& root, const GamePlay::BattleLooks& looks);
/// A coin that flies from a fallen enemy to the coin counter.
void BuildDropCoin(engine::GameObject& root);
/// The ring where a finger tapped the field.
void BuildTapMark(engine::GameObject& root, const GamePlay::BattleLooks& looks);

/// Puts them, the floating damage number, the bow's arrow, the tap shot and the hit effects of
/// shots in the "VFX" pool with room for a busy battle.
void PreloadEffects(engine::Pool& vfx, const engine::Resources& resources);

}  // namespace Tavrin::Scenes
