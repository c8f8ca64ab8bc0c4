#pragma once
#include <string>

#include "game/data/tables/HeroBaseData.h"

namespace engine {
class Resources;
}

namespace Tavrin::GamePlay {

/// Template paths of a hero kind.
struct HeroPaths {
  static std::string Hero(int id);    // "Prefabs/Heroes/Hero_{0}"
  static std::string Muzzle(int id);  // its muzzle flash
};

/// Registers a template for every hero of the table with its muzzle flash, and
/// the skills' templates. A hero instance comes out inactive: Appear brings it in.
void RegisterHeroTemplates(engine::Resources& resources, const Data::HeroBaseData& heroes);

}  // namespace Tavrin::GamePlay
