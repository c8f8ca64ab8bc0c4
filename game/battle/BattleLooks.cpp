/*
 * Turns the JSON text of the battle's looks into a BattleLooks value and picks the look for a
 * given shot, hero or weapon type. Load fetches the text and hands it to Parse, which starts from
 * default looks and overwrites them section by section. Five sections have fixed names, listed in
 * tables that pair each name with a member; heroWeapons and enemyShots are open maps whose keys
 * come from the file. The lookup methods only read the result, and each has a fallback for an id,
 * path or type without a look of its own.
 */
#include "game/battle/BattleLooks.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/platform/StdCompat.h"
#include "engine/render/LookReader.h"
#include "engine/resources/Resources.h"

namespace Tavrin::GamePlay {
namespace {

using engine::looks::Json;
using engine::looks::Read;
using Looks = BattleLooks;

// Serves both the fixed entries of "shots" and the free paths of "enemyShots", so a field added
// here becomes available to both.
void ReadShot(const Json& j, ProjectileLook& look) {
  Read(j, "sprite", look.sprite);
  Read(j, "height", look.height);
  Read(j, "tint", look.tint);
  Read(j, "flipY", look.flipY);
  Read(j, "radius", look.radius);
  Read(j, "usingScale", look.usingScale);
  Read(j, "trail", look.trail);
  Read(j, "trailWidth", look.trailWidth);
}

void ReadSize(const Json& j, EnemySize& size) {
  Read(j, "height", size.height);
  Read(j, "hitRadius", size.hitRadius);
  Read(j, "barWidth", size.barWidth);
}

// Shared by "weapons" and "heroWeapons", so a hero's entry can set the same three fields as a
// weapon kind's.
void ReadWeapon(const Json& j, WeaponLook& look) {
  Read(j, "sprite", look.sprite);
  Read(j, "turn", look.turn);
  Read(j, "twoHands", look.twoHands);
}

// ReadLook takes more than one type; these two wrappers give ReadSection a function with one fixed
// signature.
void ReadBurst(const Json& j, BurstLook& look) { engine::looks::ReadLook(j, look); }
void ReadColor(const Json& j, engine::Color& color) { engine::looks::ReadLook(j, color); }

template <class Section, class T>
using Entry = engine::looks::Entry<Section, T>;

// The names of the file, one table a section: a member of the file that is not in its table is a typo.
// clang-format off
const Entry<Looks::Bursts, BurstLook> kBursts[] = {
    {"bowMuzzle", &Looks::Bursts::bowMuzzle}, {"throwMuzzle", &Looks::Bursts::throwMuzzle},
    {"gunMuzzle", &Looks::Bursts::gunMuzzle}, {"heroDust", &Looks::Bursts::heroDust},
    {"poisonBubbles", &Looks::Bursts::poisonBubbles}, {"blastSparks", &Looks::Bursts::blastSparks},
    {"blastSmoke", &Looks::Bursts::blastSmoke}, {"kegFuse", &Looks::Bursts::kegFuse},
    {"enemyHit", &Looks::Bursts::enemyHit}, {"deathSmoke", &Looks::Bursts::deathSmoke},
    {"deathStars", &Looks::Bursts::deathStars}, {"shotSpark", &Looks::Bursts::shotSpark},
    {"wallDust", &Looks::Bursts::wallDust}, {"tapFlash", &Looks::Bursts::tapFlash},
};
const Entry<Looks::Colors, engine::Color> kColors[] = {
    {"bowWeapon", &Looks::Colors::bowWeapon}, {"throwWeapon", &Looks::Colors::throwWeapon},
    {"gunWeapon", &Looks::Colors::gunWeapon}, {"otherWeapon", &Looks::Colors::otherWeapon},
    {"arrowGlow", &Looks::Colors::arrowGlow}, {"poisonPool", &Looks::Colors::poisonPool},
    {"poisonHaze", &Looks::Colors::poisonHaze}, {"poisonEdge", &Looks::Colors::poisonEdge},
    {"blastScorch", &Looks::Colors::blastScorch}, {"blastFlash", &Looks::Colors::blastFlash},
    {"blastShock", &Looks::Colors::blastShock}, {"shellRing", &Looks::Colors::shellRing},
    {"axeRing", &Looks::Colors::axeRing}, {"kegReach", &Looks::Colors::kegReach},
    {"tapMarkFill", &Looks::Colors::tapMarkFill}, {"tapMarkEdge", &Looks::Colors::tapMarkEdge},
    {"enemyShadow", &Looks::Colors::enemyShadow}, {"enemyBarFrame", &Looks::Colors::enemyBarFrame},
    {"enemyBarCache", &Looks::Colors::enemyBarCache}, {"enemyBarFill", &Looks::Colors::enemyBarFill},
    {"enemyBarBorder", &Looks::Colors::enemyBarBorder},
};
const Entry<Looks::Shots, ProjectileLook> kShots[] = {
    {"bowArrow", &Looks::Shots::bowArrow}, {"tapShot", &Looks::Shots::tapShot},
    {"skillArrow", &Looks::Shots::skillArrow}, {"plainEnemyShot", &Looks::Shots::plainEnemyShot},
};
const Entry<Looks::Sizes, EnemySize> kSizes[] = {
    {"enemy", &Looks::Sizes::enemy}, {"boss", &Looks::Sizes::boss},
};
// The file says "throw", but the member is called thrown because throw is a C++ keyword.
const Entry<Looks::Weapons, WeaponLook> kWeapons[] = {
    {"bow", &Looks::Weapons::bow}, {"throw", &Looks::Weapons::thrown}, {"gun", &Looks::Weapons::gun},
};
// clang-format on

/// A hero id as the file writes it, a member name; nothing for other text.
std::optional<int> HeroId(const std::string& name) {
  int id = 0;
  const auto [end, error] = engine::FromChars(name.data(), name.data() + name.size(), id);
  // The first test refuses text with no number or one too big for an int, the second a number with
  // something after it: "12" gives 12, while "12a" stops at the a and gives nothing.
  if (error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
  return id;
}

}  // namespace

engine::Color BattleLooks::WeaponColor(Data::WeaponType type) const {
  switch (type) {
    case Data::WeaponType::BOW: return colors.bowWeapon;
    case Data::WeaponType::THROW: return colors.throwWeapon;
    case Data::WeaponType::GUN: return colors.gunWeapon;
    case Data::WeaponType::ALL: break;
  }
  // Reached for ALL and for a value outside the enumeration. The switch has no default, so a
  // compiler can warn when a new weapon type lacks a case.
  return colors.otherWeapon;
}

// ALL takes the bow's flash, unlike in WeaponColor, which has a separate colour for it. The
// reference points into this object and must not outlive it.
const BurstLook& BattleLooks::Muzzle(Data::WeaponType type) const {
  switch (type) {
    case Data::WeaponType::GUN: return bursts.gunMuzzle;
    case Data::WeaponType::THROW: return bursts.throwMuzzle;
    default: return bursts.bowMuzzle;
  }
}

const WeaponLook& BattleLooks::WeaponOf(int heroId, Data::WeaponType type) const {
  // A hero's entry replaces the weapon kind's look as a whole; fields are not merged. An entry
  // that sets only the turn leaves the sprite empty, so the hero holds nothing.
  if (const auto it = heroWeapons.find(heroId); it != heroWeapons.end()) return it->second;
  switch (type) {
    case Data::WeaponType::GUN: return weapons.gun;
    case Data::WeaponType::THROW: return weapons.thrown;
    default: return weapons.bow;
  }
}

const ProjectileLook& BattleLooks::EnemyShot(const std::string& path) const {
  const auto it = enemyShots.find(path);
  return it != enemyShots.end() ? it->second : shots.plainEnemyShot;
}

BattleLooks BattleLooks::Parse(std::string_view json, std::string_view source) {
  BattleLooks looks;
  const auto file = engine::looks::ParseFile(json, source, "the battle is drawn with plain looks");
  if (!file) return looks;
  using engine::looks::ReadSection;
  ReadSection(*file, source, "bursts", looks.bursts, kBursts, ReadBurst);
  ReadSection(*file, source, "colors", looks.colors, kColors, ReadColor);
  ReadSection(*file, source, "shots", looks.shots, kShots, ReadShot);
  ReadSection(*file, source, "sizes", looks.sizes, kSizes, ReadSize);
  ReadSection(*file, source, "weapons", looks.weapons, kWeapons, ReadWeapon);
  if (const auto heroes = file->find("heroWeapons"); heroes != file->end() && heroes->is_object())
    for (const auto& [name, look] : heroes->items()) {
      // The number is the key, so "7" and "07" fill the same entry.
      if (const auto id = HeroId(name))
        engine::looks::ReadEntry(look, looks.heroWeapons[*id], ReadWeapon, source, "heroWeapons", name);
      else
        engine::Log::Error("{0}: heroWeapons.{1} is not a hero id", source, name);
    }
  // Paths are free text, so no name is refused. operator[] adds the path before its look is read,
  // so HasEnemyShot is true for a listed path even when its look could not be used.
  if (const auto shots = file->find("enemyShots"); shots != file->end() && shots->is_object())
    for (const auto& [path, look] : shots->items())
      engine::looks::ReadEntry(look, looks.enemyShots[path], ReadShot, source, "enemyShots", path);
  return looks;
}

BattleLooks BattleLooks::Load(const engine::Resources& resources) {
  constexpr std::string_view kPath = "Looks/Battle";
  const auto text = resources.LoadText(kPath);
  if (!text) {
    engine::Log::Error("{0} is missing; the battle is drawn with plain looks", kPath);
    return BattleLooks{};
  }
  return Parse(*text, kPath);
}

}  // namespace Tavrin::GamePlay
