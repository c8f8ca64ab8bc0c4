/*
 * Builds enemies: the motions shared by a whole kind, and the object of each instance. The
 * skeleton is made once per kind, with the attack clip's length taken from the kind's attack
 * speed. The object build then adds shadow, picture, health bar and hit area as children, and puts
 * animation, health and behaviour on the root. These components reach each other through raw
 * pointers set here, so each one must exist before it is wired to the next. Sizes come from the
 * looks, with one set for bosses and one for the rest.
 */
#include "game/scenes/EnemyTemplates.h"

#include <fmt/format.h>

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/BattleLooks.h"
#include "game/battle/enemies/EnemyActionController.h"
#include "game/battle/enemies/HPBar.h"
#include "game/battle/enemies/SkeletonTint.h"
#include "game/battle/enemies/UnitAnimation.h"
#include "game/battle/enemies/UnitHealth.h"
#include "game/battle/projectiles/TemplateKit.h"
#include "game/battle/view/ShapeRenderer.h"

namespace Tavrin::Scenes {
namespace {

using GamePlay::BattleSorting;
using GamePlay::ShapeRenderer;

constexpr float kLaunchAt = 0.6f;  // share of the attack clip where a ranged enemy lets go

// Returns a reference into `looks`, so the result must not outlive it.
const GamePlay::EnemySize& SizeOf(const Data::UnitBaseInfo& info, const GamePlay::BattleLooks& looks) {
  return Data::EnemyBaseData::IsBoss(info.id) ? looks.sizes.boss : looks.sizes.enemy;
}

// Stacks the bar from four layers. With a width of 1, the frame is 1 by 0.14 with round ends of
// 0.07, and the two moving layers are 0.94 by 0.09, which leaves 0.03 at each side and 0.025 above
// and below.
GamePlay::HPBar& AddHealthBar(engine::GameObject& root, const GamePlay::EnemySize& build,
                              const GamePlay::BattleLooks::Colors& colors) {
  engine::GameObject& holder = GamePlay::AddChild(root, "HPBar", {0, build.height + 0.18f, 0});
  auto* bar = holder.AddComponent<GamePlay::HPBar>();
  bar->sortingOrder = BattleSorting::ENEMY_BAR;
  const float w = build.barWidth, h = 0.14f;
  bar->_baseSprite = {{w, h}, engine::ShapeStyle::Solid(colors.enemyBarFrame), h * 0.5f};
  // The moving layers sit inside the frame.
  bar->_cacheSprite = {{w - 0.06f, h - 0.05f}, engine::ShapeStyle::Solid(colors.enemyBarCache), 0.04f};
  bar->_mainSprite = {{w - 0.06f, h - 0.05f}, engine::ShapeStyle::Solid(colors.enemyBarFill), 0.04f};
  // The fill is clear, so the border adds only its outline and the moving layers stay visible
  // through it.
  engine::ShapeStyle border = engine::ShapeStyle::Solid(engine::Color::Clear());
  border.outline = colors.enemyBarBorder;
  border.outlineWidth = 2;
  bar->_borderSprite = {{w, h}, border, h * 0.5f};
  return *bar;
}

}  // namespace

std::string EnemyPaths::Enemy(int id) { return "Enemies/" + EnemyPaths::Picture(id); }
std::string EnemyPaths::Picture(int id) { return fmt::format("E{0}", id); }

std::shared_ptr<const engine::SkeletonData> EnemySkeleton(const Data::UnitBaseInfo& info) {
  using Names = GamePlay::UnitAnimation;
  const std::string picture = EnemyPaths::Picture(info.id);
  auto data = std::make_shared<engine::SkeletonData>(picture);
  data->AddAnimation(std::string(Names::IDLE_ANIM), 1.2f, engine::PuppetMotion::Idle);
  data->AddAnimation(std::string(Names::MOVE_ANIM), 0.8f, engine::PuppetMotion::March);
  // The attack clip lasts one beat of the kind's attack speed.
  const float attack = info.atkSpeed > 0 ? 1.0f / info.atkSpeed : 1.0f;
  // A speed of 2 gives a clip of 0.5 seconds. Zero or a negative speed falls back to one second,
  // which avoids dividing by zero.
  engine::AnimationClip& clip =
      data->AddAnimation(std::string(Names::ATTACK_ANIM), attack, engine::PuppetMotion::Attack);
  // Only ranged kinds get the event that lets a shot go. In a 0.5 second clip it falls at 0.3
  // seconds, so a faster attack also releases sooner.
  if (info.atkType == Data::UnitAttackType::RANGE)
    clip.AddEvent(std::string(Names::RANGE_ATTACK_EVENT), attack * kLaunchAt);
  data->AddAnimation(std::string(Names::DIE_ANIM), 0.6f, engine::PuppetMotion::Death);
  data->AddSkin("default", picture);
  return data;
}

void BuildEnemy(engine::GameObject& root, const EnemyTemplate& kind, const GamePlay::BattleLooks& looks) {
  // Held by name until the function returns, so it covers all the wiring below.
  GamePlay::InactiveWhileBuilt building(root);
  const Data::UnitBaseInfo& info = kind.info;
  const GamePlay::EnemySize& build = SizeOf(info, looks);
  const std::string picture = EnemyPaths::Picture(info.id);

  engine::GameObject& shadowObject = GamePlay::AddChild(root, "Shadow", {0, 0.02f, 0});
  auto* shadow = shadowObject.AddComponent<ShapeRenderer>();
  // The whole enemy scales from its height. At height 2 the shadow is 1.5 by 0.44 with a corner
  // radius of 0.22, half its own height, so its ends are fully round.
  shadow->size = {build.height * 0.75f, build.height * 0.22f};
  shadow->cornerRadius = build.height * 0.11f;
  shadow->SetColor(looks.colors.enemyShadow);
  shadow->sortingOrder = BattleSorting::SHADOW;

  engine::SpriteRenderer& sprite = GamePlay::AddSprite(root, "Picture", picture, build.height, BattleSorting::ENEMY);
  // The pivot at the bottom centre puts the root at the enemy's feet, which is why the bar and the
  // hit area are placed upwards by shares of the height.
  sprite.pivot = {0.5f, 0};
  GamePlay::HPBar& bar = AddHealthBar(root, build, looks.colors);

  engine::GameObject& colliderObject = GamePlay::AddChild(root, "Collider", {0, build.height * 0.45f, 0});
  // The layer goes on the child that carries the collider, not on the root.
  colliderObject.layer = kind.layer;
  colliderObject.AddComponent<engine::CircleCollider2D>()->SetRadius(build.hitRadius);

  auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonData(kind.skeleton);
  skeleton->puppetStyle.size = build.height;
  skeleton->puppetStyle.facing = {0, -1};
  // The skeleton moves the picture's own object, so the bar, the shadow and the hit area don't
  // swing along with it.
  skeleton->SetPuppet(&sprite.gameObject());
  auto* source = root.AddComponent<engine::AudioSource>();

  auto* animation = root.AddComponent<GamePlay::UnitAnimation>();
  animation->skeleton = skeleton;
  auto* tint = root.AddComponent<GamePlay::SkeletonTint>();
  tint->skeleton = skeleton;
  // Health is wired after the bar, animation, sound source and tint because it holds pointers to
  // all of them.
  auto* health = root.AddComponent<GamePlay::UnitHealth>();
  health->hpBar = &bar;
  health->unitAnimation = animation;
  health->colliderObject = &colliderObject;
  health->animationObject = &sprite.gameObject();
  health->audioSource = source;
  health->skeletonTint = tint;
  // May be null when there was no sound bank at registration.
  health->_deadClip = kind.deathClip;

  auto* enemy = root.AddComponent<GamePlay::EnemyActionController>();
  enemy->unitHealth = health;
  enemy->unitAnimation = animation;
  enemy->audioSource = source;
  enemy->baseInfo = info;
  // Null for melee kinds, and for ranged ones whose projectile had no template.
  enemy->rangePrefab = kind.rangePrefab;

  enemy->picture = &sprite;
  // The same base order as the picture was created with, so depth sorting starts from the enemies'
  // own layer.
  enemy->depthSort.baseOrder = BattleSorting::ENEMY;
}

}  // namespace Tavrin::Scenes
