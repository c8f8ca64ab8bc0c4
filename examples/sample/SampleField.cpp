/*
 * Builds the sample's world from two constant tables and some fixed scenery. The scenery comes
 * first, then the looks are loaded once and passed to the defenders and the enemies. Each hero and
 * the bow gets a shooter with one projectile of its own, and each enemy is registered with the
 * battle, where shooters can find it. Seeds count up from fixed numbers, so each burst has its own
 * and keeps it from run to run.
 */
#include "examples/sample/SampleField.h"

#include <array>
#include <cstdint>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "examples/sample/SampleBattle.h"
#include "examples/sample/SampleEffects.h"
#include "examples/sample/SampleEnemy.h"
#include "examples/sample/SampleProjectile.h"
#include "examples/sample/SampleShooter.h"
#include "examples/sample/SampleSorting.h"
#include "examples/sample/SampleUnits.h"

namespace engine::sample {
namespace {

// The wall's picture is 2 units high, so it covers y from -5 to -3.
constexpr float WALL_Y = -4.0f;       // the wall's centre
constexpr float HERO_FEET = -3.3f;    // heroes stand on the wall's top
constexpr float ENEMY_STOP = -2.75f;  // enemies' feet at the wall's top edge
// An enemy's height is taken off this to place its feet: one 1.9 high comes back at 2.5 with its
// head at 4.4.
constexpr float FIELD_TOP = 4.4f;     // enemies come back with their heads below the interface

// One defender: its picture, its place along the wall, the sprite and spark colour of its shot,
// and the value handed to its shooter's firstShot.
struct HeroSpec {
  const char* picture;
  float x;
  const char* shot;
  Color spark;
  float firstShot;
};

// One enemy's starting place and strength. The height sizes the unit and also sets its respawn
// point and where its health bar and coins sit.
struct EnemySpec {
  const char* picture;
  Vec2 feet;
  float height;
  float speed;
  float health;
  float phase;
};

// The firstShot values differ, so the heroes do not all fire together.
constexpr std::array<HeroSpec, 4> HEROES_ON_WALL{{
    {"Hero01", -4.0f, "arrow_green", {110, 230, 90, 255}, 0.10f},
    {"Hero02", -1.6f, "arrow_blue", {70, 170, 255, 255}, 0.55f},
    {"Hero03", 1.6f, "arrow_violet", {180, 110, 255, 255}, 0.35f},
    {"Hero04", 4.0f, "arrow_red", {255, 100, 70, 255}, 0.80f},
}};

// The first enemy starts with its feet on the stop line, so its Start picks the attack clip at
// once; the others have to march there.
constexpr std::array<EnemySpec, 9> ENEMIES{{
    {"E1", {-2.8f, ENEMY_STOP}, 1.05f, 0.25f, 70, 0.0f},
    {"E3", {1.0f, -1.2f}, 1.05f, 0.30f, 60, 0.3f},
    {"E2", {-1.1f, 0.1f}, 1.0f, 0.25f, 60, 0.5f},
    {"E4", {3.1f, 0.5f}, 1.0f, 0.20f, 60, 0.1f},
    {"E5", {-3.2f, 1.5f}, 1.0f, 0.30f, 50, 0.6f},
    {"E6", {2.0f, 1.5f}, 0.95f, 0.20f, 50, 0.2f},
    {"E8", {-1.9f, 2.6f}, 1.0f, 0.25f, 50, 0.7f},
    {"E7", {3.4f, 2.9f}, 0.9f, 0.30f, 50, 0.4f},
    {"E20", {0.3f, 2.5f}, 1.9f, 0.12f, 400, 0.0f},
}};

SpriteRenderer& AddSprite(GameObject& object, const char* sprite, float height, int order) {
  auto* renderer = object.AddComponent<SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->height = height;
  renderer->sortingOrder = order;
  return *renderer;
}

// The position is local: with a parent it is an offset from that parent, without one it is a place
// in the world.
GameObject& Place(const char* name, Vec2 at, GameObject* parent = nullptr) {
  GameObject* object = CreateGameObject(name, parent);
  object->transform().localPosition = Vec3(at, 0);
  return *object;
}

void BuildScenery() {
  CreateGameObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 9.6f;  // 100 canvas pixels a unit
  // The height is twice the camera's 9.6.
  AddSprite(Place("Backdrop", {0, 0}), "Sprites/Chapter1", 19.2f, BACKDROP_ORDER);
  // x and y place the tree; z is not depth but the height of its picture.
  const std::array<Vec3, 5> trees{
      {{-4.7f, 2.2f, 1.3f}, {4.8f, 3.4f, 1.5f}, {-4.9f, 5.0f, 1.1f}, {4.6f, -0.6f, 1.2f}, {-4.8f, -1.5f, 1.0f}}};
  for (const Vec3& t : trees) AddSprite(Place("Tree", t.xy()), "Chapter1", t.z, SCENERY_ORDER);
  AddSprite(Place("Wall", {0, WALL_Y}), "wall", 2.0f, WALL_ORDER).width = 11.0f;
}

// Makes a shot that waits out of sight far below the wall, with picture and trail switched off.
// Its owner keeps the one object as its projectile rather than getting a new one for each shot.
SampleProjectile& CreateShot(GameObject& root, const SampleLooks& looks, const char* sprite, Color spark,
                             std::uint64_t seed) {
  GameObject& object = Place("Shot", {0, -20}, &root);
  SpriteRenderer& picture = AddSprite(object, sprite, 0.95f, SHOT_ORDER);
  picture.SetEnabled(false);
  auto* trail = object.AddComponent<TrailRenderer>();
  trail->color = {spark.r, spark.g, spark.b, 170};
  trail->width = 0.14f;
  trail->time = 0.25f;
  // One order lower, so the trail is drawn behind the arrow.
  trail->sortingOrder = SHOT_ORDER - 1;
  trail->SetEnabled(false);
  auto* shot = object.AddComponent<SampleProjectile>();
  // The sparks hang on the root, not on the shot, so moving the shot does not drag them along.
  shot->impact = &AddImpactSparks(root, looks, spark, seed);
  return *shot;
}

void BuildDefenders(SampleBattle& battle, GameObject& shots, const SampleLooks& looks) {
  // The four heroes take seeds 11 to 14 and the bow takes 15; adding a hero moves the bow's seed.
  std::uint64_t seed = 11;
  for (const HeroSpec& h : HEROES_ON_WALL) {
    SkeletonAnimation& hero = CreateUnit(h.picture, {h.picture, 1.25f, {0, 1}, 0.5f}, {h.x, HERO_FEET});
    // Heroes stay in one place, so a fixed order is enough; enemies work theirs out from their
    // height on the field in Update.
    hero.gameObject().FindChild("Picture")->GetComponent<SpriteRenderer>()->sortingOrder = HERO_ORDER;
    auto* shooter = hero.gameObject().AddComponent<SampleShooter>();
    shooter->battle = &battle;
    shooter->firstShot = h.firstShot;
    shooter->muzzle = {0, 1.0f};
    shooter->projectile = &CreateShot(shots, looks, h.shot, h.spark, seed++);
  }

  // The bow grows out of the wall's middle and aims by itself.
  GameObject& bow = Place("Bow", {0, -3.55f});
  AddSprite(bow, "bow", 1.3f, BOW_ORDER);
  auto* shooter = bow.AddComponent<SampleShooter>();
  shooter->battle = &battle;
  shooter->period = 0.7f;
  shooter->firstShot = 0.25f;
  shooter->muzzle = {0, 0};
  shooter->pictureAngle = 45;  // the bow's picture points up and to the right
  shooter->projectile = &CreateShot(shots, looks, "arrow_gold", {255, 220, 90, 255}, seed++);
  // The guide is an object of its own at the origin, not a child of the bow. Its end colour has
  // zero alpha, so the line fades out along its length.
  auto* guide = Place("AimGuide", {0, 0}).AddComponent<LineRenderer>();
  guide->width = 0.07f;
  guide->color = {255, 255, 255, 200};
  guide->endColor = {255, 255, 255, 0};
  guide->sortingOrder = AIM_ORDER;
  shooter->aimGuide = guide;
}

// Hangs the bar on the enemy so that it moves along. The fill is a child of the bar, and the enemy
// keeps both: the bar to hide while it dies, the fill to shorten when it is hit.
void AddHealthBar(SampleEnemy& enemy, float width, float above) {
  GameObject& bar = Place("HealthBar", {0, above}, &enemy.gameObject());
  SpriteRenderer& back = AddSprite(bar, "panel", 0.16f, BAR_ORDER);
  back.width = width;
  back.color = {40, 36, 52, 230};
  // One order above the back, which has the same size and would otherwise compete with it.
  SpriteRenderer& fill = AddSprite(Place("Fill", {0, 0}, &bar), "panel", 0.16f, BAR_ORDER + 1);
  fill.width = width;
  fill.color = {235, 70, 64, 255};
  fill.useFill = true;
  enemy.healthBar = &bar;
  enemy.healthFill = &fill;
}

void BuildEnemies(SampleBattle& battle, const SampleLooks& looks) {
  // Each enemy uses two seeds, dust first and then coins: the first takes 101 and 102, the second
  // 103 and 104.
  std::uint64_t seed = 101;
  for (const EnemySpec& e : ENEMIES) {
    SkeletonAnimation& unit = CreateUnit(e.picture, {e.picture, e.height, {0, -1}, 0.9f}, e.feet);
    GameObject& object = unit.gameObject();
    object.GetComponentInChildren<SpriteRenderer>()->flipX = e.feet.x > 0;  // they look towards the middle
    auto* enemy = object.AddComponent<SampleEnemy>();
    enemy->battle = &battle;
    enemy->speed = e.speed;
    // SampleEnemy::Start reads the wall line, health and phase, so they must be set before it
    // runs.
    enemy->wallLine = ENEMY_STOP;
    enemy->respawnY = FIELD_TOP - e.height;
    enemy->maxHealth = e.health;
    enemy->phase = e.phase;
    AddHealthBar(*enemy, e.height > 2 ? 1.6f : 0.9f, e.height + 0.15f);

    // Placed just under the feet, on the side of the wall it strikes.
    enemy->dust = &AddWallDust(object, looks, {0, -0.15f}, seed++);
    // At 0.4 of the height, so the coins leave the body and not the ground.
    enemy->coinDrop = &AddCoinDrop(object, looks, {0, e.height * 0.4f}, seed++);
    battle.Register(*enemy);
  }
}

}  // namespace

void BuildSampleField(SampleBattle& battle) {
  BuildScenery();
  // Loaded before any unit is built, as both builders copy their bursts' looks from it.
  const SampleLooks looks = SampleLooks::Load(Resources::Get());
  BuildDefenders(battle, *CreateGameObject("Shots"), looks);
  BuildEnemies(battle, looks);
}

}  // namespace engine::sample
