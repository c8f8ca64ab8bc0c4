#pragma once
#include <memory>
#include <string>

#include "game/data/tables/HeroBaseData.h"

namespace engine {
struct BurstLook;
class GameObject;
struct Prefab;
class SkeletonData;
}  // namespace engine

namespace Tavrin::GamePlay {

struct BattleLooks;

/// Template paths of a hero kind.
struct HeroPaths {
  static std::string Hero(int id);    // "Prefabs/Heroes/Hero_{0}"
  static std::string Muzzle(int id);  // its muzzle flash
};

/// What one hero kind's template is made of.
struct HeroTemplate {
  Data::UnitDataDetail detail;
  std::shared_ptr<const engine::SkeletonData> skeleton;  // HeroSkeleton(detail), shared by every instance
  const engine::Prefab* muzzle = nullptr;                // its muzzle flash's template
};

/// The idle, shooting and skill motions of a hero kind, with the events its attack and skill wait for.
std::shared_ptr<const engine::SkeletonData> HeroSkeleton(const Data::UnitDataDetail& detail);

/// A hero on the wall: its kind, picture, weapons, stand ring, aiming line and landing dust. It comes
/// out inactive: Appear brings it in.
void BuildHero(engine::GameObject& root, const HeroTemplate& kind, const BattleLooks& looks);

/// A hero's muzzle flash, shown by each shot.
void BuildMuzzle(engine::GameObject& root, const engine::BurstLook& flash);

}  // namespace Tavrin::GamePlay
