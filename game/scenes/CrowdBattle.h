#pragma once
// A battle at full tilt, for measurements: the real battle scene with the squad of four, the bow,
// `enemies` enemies spread over the field (150 fill the view; more stretch up beyond it at the same
// density) and a stream of player shots kept at `shots` in flight. The benchmarks and the allocation
// test build it headless (tests/game/battle/BusyBattle.h); `tavrin --crowd-battle N` (in a browser,
// ?crowd-battle=N) starts the game on it, so a frame can be measured where a player cannot reach.
#include "engine/resources/Prefab.h"
#include "game/data/tables/DamageInfo.h"

namespace engine {
class Engine;
}

namespace Tavrin::GamePlay {

class GameplayManager;

class CrowdBattle {
 public:
  /// The player shots in flight in the measured crowd.
  static constexpr int kShots = 60;

  /// Loads the battle scene on `engine` with an empty first wave whose clock never runs out, a wall that
  /// does not fall and no hooks (nothing is saved). The same crowd every time: the random source is seeded.
  /// `enemyHp` 0 keeps every enemy alive for the whole run.
  CrowdBattle(engine::Engine& engine, int enemies, int shots, int enemyHp = 0);

  /// The battle has left its opening and plays: the field can be filled.
  bool Playing() const;
  /// Makes room for the shots and calls TopUp until all of them fly (with shots, the enemies come too).
  void Fill();
  /// Brings the field back to its numbers: fallen enemies return at the top, spent shots fly again (a few a
  /// call, as a steady stream).
  void TopUp();

  GameplayManager* manager = nullptr;

 private:
  static constexpr int kShotsPerFrame = 2;
  static constexpr float kFieldBottom = -3.0f;
  static constexpr float kFieldHeight = 10.5f;  // from just above the wall to the top of the view
  static constexpr float kCrowdPerField = 150;
  int enemies_, shots_, enemyHp_;
  engine::Prefab shot_;
  Data::DamageInfo shotDamage_;
};

/// Starts the game on a crowd of `enemies` with CrowdBattle::kShots shots in flight instead of the
/// splash, kept full every frame once the battle plays.
void StartCrowdBattle(engine::Engine& engine, int enemies);

}  // namespace Tavrin::GamePlay
