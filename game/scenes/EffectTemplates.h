#pragma once
#include <string_view>

namespace engine {
class Pool;
class Resources;
}  // namespace engine

namespace Tavrin::Scenes {

/// Template paths of the battle's own effects.
struct EffectPaths {
  static constexpr std::string_view HIT_ENEMY = "Prefabs/VFX/HitEnemy";
  static constexpr std::string_view HIT_DEAD_ENEMY = "Prefabs/VFX/HitDeadEnemy";
  static constexpr std::string_view DROP_COIN = "Prefabs/VFX/DropCoin";
  static constexpr std::string_view TAP_MARK = "Prefabs/VFX/TapMark";
};

/// Registers the hit spark, the death burst, the dropped coin and the tap mark.
void RegisterEffectTemplates(engine::Resources& resources);

/// Puts them, the floating damage number, the bow's arrow, the tap shot and the hit effects of
/// shots in the "VFX" pool with room for a busy battle.
void PreloadEffects(engine::Pool& vfx, const engine::Resources& resources);

}  // namespace Tavrin::Scenes
