#pragma once
#include <memory>
#include <string>

#include "game/audio/SoundBank.h"
#include "game/data/tables/UnitBaseInfo.h"

namespace engine {
class GameObject;
struct Prefab;
class SkeletonData;
}  // namespace engine

namespace Tavrin::GamePlay {
struct BattleLooks;
}

namespace Tavrin::Scenes {

/// Template path and picture of an enemy kind.
struct EnemyPaths {
  static std::string Enemy(int id);    // "Enemies/E{0}"
  static std::string Picture(int id);  // "E{0}"
};

/// What one enemy kind's template is made of.
struct EnemyTemplate {
  Data::UnitBaseInfo info;
  std::shared_ptr<const engine::SkeletonData> skeleton;  // EnemySkeleton(info), shared by every instance
  const engine::Prefab* rangePrefab = nullptr;           // what a ranged kind shoots; nullptr: nothing
  Audio::Clip deathClip;
  int layer = 0;  // of its hit area
};

/// The idle, walking, attacking and dying motions of a kind; the attack lasts one beat of its attack speed.
std::shared_ptr<const engine::SkeletonData> EnemySkeleton(const Data::UnitBaseInfo& info);

/// An enemy of the kind: its behaviour and health with the kind's numbers, its animated picture, health bar,
/// shadow and hit area.
void BuildEnemy(engine::GameObject& root, const EnemyTemplate& kind, const GamePlay::BattleLooks& looks);

}  // namespace Tavrin::Scenes
