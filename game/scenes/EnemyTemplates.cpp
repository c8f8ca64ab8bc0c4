#include "game/scenes/EnemyTemplates.h"

#include <fmt/format.h>

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/enemies/EnemyActionController.h"
#include "game/battle/enemies/HPBar.h"
#include "game/battle/enemies/SkeletonTint.h"
#include "game/battle/enemies/UnitAnimation.h"
#include "game/battle/enemies/UnitHealth.h"
#include "game/battle/projectiles/TemplateKit.h"
#include "game/battle/view/DepthSort.h"
#include "game/battle/view/ShapeRenderer.h"

namespace Tavrin::Scenes {
namespace {

using GamePlay::BattleSorting;
using GamePlay::ShapeRenderer;

constexpr float kLaunchAt = 0.6f;  // share of the attack clip where a ranged enemy lets go

/// How big a kind is drawn: bosses twice the size of the rest.
struct Build {
  float height;
  float hitRadius;
  float barWidth;
};

Build SizeOf(const Data::UnitBaseInfo& info) {
  if (Data::EnemyBaseData::IsBoss(info.id)) return {1.9f, 0.75f, 1.5f};
  return {0.95f, 0.38f, 0.8f};
}

std::shared_ptr<const engine::SkeletonData> MakeSkeleton(const Data::UnitBaseInfo& info, const std::string& picture,
                                                         const GamePlay::UnitAnimation& names) {
  auto data = std::make_shared<engine::SkeletonData>(picture);
  data->AddAnimation(names.idleAnim, 1.2f, engine::PuppetMotion::Idle);
  data->AddAnimation(names.moveAnim, 0.8f, engine::PuppetMotion::March);
  // The attack clip lasts one beat of the kind's attack speed.
  const float attack = info.atkSpeed > 0 ? 1.0f / info.atkSpeed : 1.0f;
  engine::AnimationClip& clip = data->AddAnimation(names.atkAnim, attack, engine::PuppetMotion::Attack);
  if (info.atkType == Data::UnitAttackType::RANGE) clip.AddEvent(names.rangeAtkEvent, attack * kLaunchAt);
  data->AddAnimation(names.dieAnim, 0.6f, engine::PuppetMotion::Death);
  data->AddSkin("default", picture);
  return data;
}

ShapeRenderer& AddBar(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Vec3 at,
                      engine::Color color, float radius, bool leftPivot) {
  engine::GameObject& object = GamePlay::AddChild(parent, name, at);
  auto* bar = object.AddComponent<ShapeRenderer>();
  bar->size = size;
  bar->pivot = leftPivot ? engine::Vec2{0, 0.5f} : engine::Vec2{0.5f, 0.5f};
  bar->cornerRadius = radius;
  bar->SetColor(color);
  bar->sortingOrder = BattleSorting::ENEMY_BAR;
  return *bar;
}

GamePlay::HPBar& AddHealthBar(engine::GameObject& root, const Build& build) {
  engine::GameObject& holder = GamePlay::AddChild(root, "HPBar", {0, build.height + 0.18f, 0});
  const float w = build.barWidth, h = 0.14f, inner = w - 0.06f;
  const engine::Vec3 left{-inner * 0.5f, 0, 0};
  auto* bar = holder.AddComponent<GamePlay::HPBar>();
  bar->_baseSprite = &AddBar(holder, "Base", {w, h}, {}, {40, 30, 40, 220}, h * 0.5f, false);
  bar->_cacheSprite = &AddBar(holder, "Cache", {inner, h - 0.05f}, left, {255, 236, 170, 255}, 0.04f, true);
  bar->_mainSprite = &AddBar(holder, "Main", {inner, h - 0.05f}, left, {235, 64, 64, 255}, 0.04f, true);
  ShapeRenderer& border = AddBar(holder, "Border", {w, h}, {}, engine::Color::Clear(), h * 0.5f, false);
  border.style.outline = {20, 16, 24, 255};
  border.style.outlineWidth = 2;
  bar->_borderSprite = &border;
  return *bar;
}

void BuildEnemy(engine::GameObject& root, const Data::UnitBaseInfo& info, int enemyLayer,
                const std::shared_ptr<const engine::SkeletonData>& skeletonData, const engine::Prefab* rangePrefab,
                const Audio::Clip& deathClip) {
  GamePlay::InactiveWhileBuilt building(root);
  const Build build = SizeOf(info);
  const std::string picture = fmt::format("E{0}", info.id);

  engine::GameObject& shadowObject = GamePlay::AddChild(root, "Shadow", {0, 0.02f, 0});
  auto* shadow = shadowObject.AddComponent<ShapeRenderer>();
  shadow->size = {build.height * 0.75f, build.height * 0.22f};
  shadow->cornerRadius = build.height * 0.11f;
  shadow->SetColor({20, 30, 20, 70});
  shadow->sortingOrder = BattleSorting::SHADOW;

  engine::SpriteRenderer& sprite = GamePlay::AddSprite(root, "Picture", picture, build.height, BattleSorting::ENEMY);
  sprite.pivot = {0.5f, 0};
  GamePlay::HPBar& bar = AddHealthBar(root, build);

  engine::GameObject& colliderObject = GamePlay::AddChild(root, "Collider", {0, build.height * 0.45f, 0});
  colliderObject.layer = enemyLayer;
  colliderObject.AddComponent<engine::CircleCollider2D>()->SetRadius(build.hitRadius);

  auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonData(skeletonData);
  skeleton->puppetStyle.size = build.height;
  skeleton->puppetStyle.facing = {0, -1};
  skeleton->SetPuppet(&sprite.gameObject());
  auto* source = root.AddComponent<engine::AudioSource>();

  auto* animation = root.AddComponent<GamePlay::UnitAnimation>();
  animation->skeleton = skeleton;
  auto* tint = root.AddComponent<GamePlay::SkeletonTint>();
  tint->skeleton = skeleton;
  auto* health = root.AddComponent<GamePlay::UnitHealth>();
  health->hpBar = &bar;
  health->unitAnimation = animation;
  health->colliderObject = &colliderObject;
  health->animationObject = &sprite.gameObject();
  health->audioSource = source;
  health->skeletonTint = tint;
  health->_deadClip = deathClip;

  auto* enemy = root.AddComponent<GamePlay::EnemyActionController>();
  enemy->unitHealth = health;
  enemy->unitAnimation = animation;
  enemy->audioSource = source;
  enemy->baseInfo = info;
  enemy->rangePrefab = rangePrefab;

  auto* depth = root.AddComponent<GamePlay::DepthSort>();
  depth->picture = &sprite;
  depth->baseOrder = BattleSorting::ENEMY;
}

}  // namespace

void RegisterEnemyTemplates(engine::Resources& resources, const Data::EnemyBaseData& enemies, int enemyLayer) {
  const GamePlay::UnitAnimation names;
  const Audio::SoundBank* sounds = GamePlay::BattleSounds();
  const Audio::Clip deathClip = sounds ? sounds->hitThud : nullptr;
  for (const Data::UnitBaseInfo& info : enemies.items) {
    const std::string name = fmt::format("E{0}", info.id);
    const engine::Prefab* rangePrefab = nullptr;
    if (info.atkType == Data::UnitAttackType::RANGE) {
      rangePrefab = info.projectile.empty() ? nullptr : resources.LoadPrefab(info.projectile);
      if (!rangePrefab)
        engine::Log::Warning("Enemy {0} shoots \"{1}\", which is not a registered template; its shots deal nothing",
                             info.id, info.projectile);
    }
    auto skeleton = MakeSkeleton(info, name, names);
    resources.RegisterPrefab("Enemies/" + name,
                             engine::Prefab{name, [info, enemyLayer, skeleton, rangePrefab, deathClip](engine::GameObject& root) {
                                              BuildEnemy(root, info, enemyLayer, skeleton, rangePrefab, deathClip);
                                            }});
  }
}

}  // namespace Tavrin::Scenes
