#pragma once
#include <string>

namespace Tavrin::GamePlay {

/// Template paths of the skills' objects, one per hero kind (1..5).
struct SkillPaths {
  static std::string Skill(int heroKind);  // "Prefabs/Skills/Hero0{0}"
};

}  // namespace Tavrin::GamePlay
