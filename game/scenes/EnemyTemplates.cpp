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

GamePlay::HPBar& AddHealthBar(engine::GameObject& root, const Build& build) {
  engine::GameObject& holder = GamePlay::AddChild(root, "HPBar", {0, build.height + 0.18f, 0});
  auto* bar = holder.AddComponent<GamePlay::HPBar>();
  bar->sortingOrder = BattleSorting::ENEMY_BAR;
  const float w = build.barWidth, h = 0.14f;
  bar->_baseSprite = {{w, h}, engine::ShapeStyle::Solid({40, 30, 40, 220}), h * 0.5f};
  // The moving layers sit inside the frame.
  bar->_cacheSprite = {{w - 0.06f, h - 0.05f}, engine::ShapeStyle::Solid({255, 236, 170, 255}), 0.04f};
  bar->_mainSprite = {{w - 0.06f, h - 0.05f}, engine::ShapeStyle::Solid({235, 64, 64, 255}), 0.04f};
  engine::ShapeStyle border = engine::ShapeStyle::Solid(engine::Color::Clear());
  border.outline = {20, 16, 24, 255};
  border.outlineWidth = 2;
  bar->_borderSprite = {{w, h}, border, h * 0.5f};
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

  enemy->picture = &sprite;
  enemy->depthSort.baseOrder = BattleSorting::ENEMY;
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
