#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace Tavrin::GamePlay {

struct BattleLooks;
struct SkillSounds;

/// Template paths of the skills' objects, one per hero kind (1..5).
struct SkillPaths {
  static std::string Skill(int heroKind);  // "Prefabs/Skills/Hero0{0}"
};

/// What falls from the sky in a falling blast.
struct ShellLook {
  std::string sprite;
  float turn = 0;      // degrees that make the picture point down
  engine::Color ring;  // the lock-on ring where it lands
};

// The builds of the skills' templates.

/// Hero01's piercing arrow.
void BuildSkillArrow(engine::GameObject& root, const BattleLooks& looks);
/// Hero02's poison cloud.
void BuildPoisonField(engine::GameObject& root, const BattleLooks& looks, const SkillSounds& sounds);
/// Hero03's and Hero04's shell out of the sky.
void BuildFallingBlast(engine::GameObject& root, const BattleLooks& looks, const SkillSounds& sounds,
                       const ShellLook& look);
/// Hero05's keg, which bursts after its fuse.
void BuildKeg(engine::GameObject& root, const BattleLooks& looks, const SkillSounds& sounds);

}  // namespace Tavrin::GamePlay
