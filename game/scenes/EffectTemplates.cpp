/*
 * Builds the short-lived objects of the battlefield, such as sparks, puffs, coins and tap rings,
 * and fills the pool with them. Each build function receives an empty root, adds its pictures as
 * children and then the component that drives them. Apart from the coin, they all end with a
 * despawn timer. The templates must be registered before the preload step, which looks them up by
 * path.
 */
#include "game/scenes/EffectTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/pool/Pool.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/BattleLooks.h"
#include "game/battle/enemies/AutoDespawn.h"
#include "game/battle/enemies/DropCoin.h"
#include "game/battle/projectiles/ProjectileTemplates.h"
#include "game/battle/projectiles/TemplateKit.h"
#include "game/battle/view/PopRing.h"
#include "game/battle/view/ShapeRenderer.h"

namespace Tavrin::Scenes {
namespace {

using GamePlay::BattleSorting;

// Sets how long an effect lasts; too short a time would cut off its burst or ring.
void AddAutoDespawn(engine::GameObject& root, float seconds) {
  root.AddComponent<GamePlay::AutoDespawn>()->despawnDuration = seconds;
}

// A path with no template is passed over without a message, so an effect missing from the pool
// points to its registration.
void Preload(engine::Pool& vfx, const engine::Resources& resources, std::string_view path, int preload, int cap) {
  if (const engine::Prefab* prefab = resources.LoadPrefab(path)) vfx.Register(*prefab, preload, cap);
}

}  // namespace

void BuildHitSpark(engine::GameObject& root, const GamePlay::BattleLooks& looks) {
  // The guard must be a named local: an unnamed temporary would be destroyed on this line and not
  // at the end of the build.
  GamePlay::InactiveWhileBuilt building(root);
  GamePlay::AddBurst(root, "Sparks", looks.bursts.enemyHit, BattleSorting::EFFECT);
  AddAutoDespawn(root, 0.5f);
}

void BuildDeathBurst(engine::GameObject& root, const GamePlay::BattleLooks& looks) {
  GamePlay::InactiveWhileBuilt building(root);
  GamePlay::AddBurst(root, "Smoke", looks.bursts.deathSmoke, BattleSorting::EFFECT);
  // The stars sort one step above the smoke, so the puff doesn't hide them.
  GamePlay::AddBurst(root, "Stars", looks.bursts.deathStars, BattleSorting::EFFECT + 1);
  AddAutoDespawn(root, 0.7f);
}

void BuildDropCoin(engine::GameObject& root) {
  GamePlay::InactiveWhileBuilt building(root);
  engine::SpriteRenderer& sprite = GamePlay::AddSprite(root, "Coin", "coin", 0.5f, BattleSorting::COIN);
  // No despawn timer is added here, unlike the other effects; DropCoin gets the sprite to work
  // with.
  root.AddComponent<GamePlay::DropCoin>()->_sprite = &sprite;
}

void BuildTapMark(engine::GameObject& root, const GamePlay::BattleLooks& looks) {
  GamePlay::InactiveWhileBuilt building(root);
  engine::GameObject& ringObject = GamePlay::AddChild(root, "Ring");
  auto* ring = ringObject.AddComponent<GamePlay::ShapeRenderer>();
  ring->kind = GamePlay::ShapeRenderer::Kind::Circle;
  ring->size = {0.9f, 0.9f};
  ring->style = engine::ShapeStyle::Solid(looks.colors.tapMarkFill);
  ring->style.outline = looks.colors.tapMarkEdge;
  ring->style.outlineWidth = 6;
  ring->sortingOrder = BattleSorting::EFFECT;
  // PopRing sits on the root but works on the child's shape, hence the pointer.
  root.AddComponent<GamePlay::PopRing>()->ring = ring;
  AddAutoDespawn(root, 0.4f);
}

void PreloadEffects(engine::Pool& vfx, const engine::Resources& resources) {
  Preload(vfx, resources, EffectPaths::HIT_ENEMY, 20, 120);
  Preload(vfx, resources, EffectPaths::HIT_DEAD_ENEMY, 10, 60);
  Preload(vfx, resources, EffectPaths::DROP_COIN, 20, 150);
  Preload(vfx, resources, EffectPaths::TAP_MARK, 4, 20);
  // The damage number, the shots and their hit effects are built elsewhere but share this pool, so
  // their paths come from ProjectilePaths.
  Preload(vfx, resources, GamePlay::ProjectilePaths::DAMAGE_TEXT, 30, 150);
  Preload(vfx, resources, GamePlay::ProjectilePaths::BOW_ARROW, 10, 60);
  Preload(vfx, resources, GamePlay::ProjectilePaths::HIT_SPARK, 20, 120);
  Preload(vfx, resources, GamePlay::ProjectilePaths::HIT_DUST, 10, 60);
  Preload(vfx, resources, GamePlay::ProjectilePaths::TAP_SHOT, 4, 20);
  Preload(vfx, resources, GamePlay::ProjectilePaths::TAP_FLASH, 4, 20);
}

}  // namespace Tavrin::Scenes
