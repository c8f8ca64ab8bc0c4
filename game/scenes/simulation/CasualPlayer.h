#pragma once
#include "engine/core/Math.h"

namespace engine {
class HeadlessApp;
}

namespace Tavrin::GamePlay {
class GameplayManager;
}

namespace Tavrin::Simulation {

/// How often the simulated finger acts, in seconds of game time.
struct CasualHabits {
  float tapInterval = 0.4f;  // a few taps a second
  bool castSkills = true;
};

/// A casual player's finger in one battle: it taps at the enemy nearest the wall a few times a second,
/// and casts each hero's skill as soon as it is ready, aimed at the densest group of enemies. Call
/// Act before every frame of the battle.
class CasualPlayer {
 public:
  CasualPlayer(engine::HeadlessApp& app, CasualHabits habits) : app_(app), habits_(habits) {}

  void Act(GamePlay::GameplayManager& battle);
  /// The battle is over: a finger still down is lifted, so the next one starts with it up.
  void Lift();

 private:
  enum class Finger { Up, Tapping, Aiming, Releasing };

  bool StartSkill(GamePlay::GameplayManager& battle);

  engine::HeadlessApp& app_;
  CasualHabits habits_;
  Finger finger_ = Finger::Up;
  engine::Vec2 at_{};
  float sinceTap_ = 0;
};

}  // namespace Tavrin::Simulation
