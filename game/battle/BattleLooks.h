#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "game/battle/projectiles/ProjectileBuild.h"
#include "game/battle/projectiles/TemplateKit.h"
#include "game/data/tables/TableEnums.h"

namespace engine {
class Resources;
}

namespace Tavrin::GamePlay {

/// How big an enemy kind is drawn, in world units.
struct EnemySize {
  float height = 1;
  float hitRadius = 0.4f;
  float barWidth = 0.8f;
};

/// What a hero holds on the wall beside its picture.
struct WeaponLook {
  std::string sprite;  // of what it holds; empty: nothing
  float turn = 0;      // degrees that make that picture point up
  bool twoHands = false;
};

/// How the battle's effects, shots and units look: "Looks/Battle" from the resources, so a
/// designer tunes a burst, a colour or a size without a rebuild. A look the file leaves out or
/// gets wrong keeps the plain default of its kind, logged with the file and the field; the
/// others still load.
struct BattleLooks {
  struct Bursts {
    BurstLook bowMuzzle, throwMuzzle, gunMuzzle;  // the flash of each weapon kind's shot
    BurstLook heroDust;                           // a hero landing on its stand
    BurstLook poisonBubbles, blastSparks, blastSmoke, kegFuse;
    BurstLook enemyHit, deathSmoke, deathStars;
    BurstLook shotSpark, wallDust, tapFlash;
  };
  struct Colors {
    engine::Color bowWeapon, throwWeapon, gunWeapon, otherWeapon;  // stand ring, aiming line, muzzle fade
    engine::Color arrowGlow, poisonPool, poisonHaze, poisonEdge;
    engine::Color blastScorch, blastFlash, blastShock, shellRing, axeRing, kegReach;
    engine::Color tapMarkFill, tapMarkEdge;
    engine::Color enemyShadow, enemyBarFrame, enemyBarCache, enemyBarFill, enemyBarBorder;
  };
  struct Shots {
    ProjectileLook bowArrow, tapShot, skillArrow;
    ProjectileLook plainEnemyShot;  // an enemy shot the file has no look for
  };
  struct Sizes {
    EnemySize enemy, boss;
  };
  struct Weapons {
    WeaponLook bow, thrown, gun;  // by weapon kind, for a hero without a look of its own
  };

  Bursts bursts;
  Colors colors;
  Shots shots;
  Sizes sizes;
  Weapons weapons;
  std::unordered_map<int, WeaponLook> heroWeapons;             // by hero id
  std::unordered_map<std::string, ProjectileLook> enemyShots;  // by the template path the enemy table names

  engine::Color WeaponColor(Data::WeaponType type) const;
  /// The flash of a weapon kind's shot.
  const BurstLook& Muzzle(Data::WeaponType type) const;
  const ProjectileLook& EnemyShot(const std::string& path) const;
  /// The hero's own weapon look, else its weapon kind's.
  const WeaponLook& WeaponOf(int heroId, Data::WeaponType type) const;
  bool HasEnemyShot(const std::string& path) const { return enemyShots.count(path) != 0; }

  /// Reads the looks from JSON text; `source` names the file in what is logged.
  static BattleLooks Parse(std::string_view json, std::string_view source);
  /// "Looks/Battle" from the resources; plain looks (logged) when it is missing.
  static BattleLooks Load(const engine::Resources& resources);
};

}  // namespace Tavrin::GamePlay
