#include "game/battle/BattleLooks.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/log/Log.h"
#include "engine/render/SpriteMap.h"
#include "engine/resources/Resources.h"

namespace Tavrin::GamePlay {
namespace {

using Json = nlohmann::json;
using Looks = BattleLooks;

/// A value of the wrong kind, named by its member (empty: the look itself) so the log can give the whole path.
struct BadField : std::runtime_error {
  BadField(std::string_view key, const std::string& why) : std::runtime_error(why), field(key) {}
  std::string field;
};

// Each reader keeps the default when the member is absent.
void Read(const Json& j, std::string_view key, float& out) {
  const auto it = j.find(key);
  if (it == j.end()) return;
  if (!it->is_number()) throw BadField(key, it->dump() + " is not a number");
  out = it->get<float>();
}

void Read(const Json& j, std::string_view key, int& out) {
  const auto it = j.find(key);
  if (it == j.end()) return;
  if (!it->is_number_integer()) throw BadField(key, it->dump() + " is not a whole number");
  out = it->get<int>();
}

void Read(const Json& j, std::string_view key, bool& out) {
  const auto it = j.find(key);
  if (it == j.end()) return;
  if (!it->is_boolean()) throw BadField(key, it->dump() + " is not true or false");
  out = it->get<bool>();
}

void Read(const Json& j, std::string_view key, std::string& out) {
  const auto it = j.find(key);
  if (it == j.end()) return;
  if (!it->is_string()) throw BadField(key, it->dump() + " is not a text");
  out = it->get<std::string>();
}

engine::Color ToColor(const Json& j, std::string_view key) {
  const auto color = j.is_string() ? engine::ParseHexColor(j.get<std::string>()) : std::nullopt;
  if (!color) throw BadField(key, j.dump() + " is not a colour (\"#RRGGBB\" or \"#RRGGBBAA\")");
  return *color;
}

void Read(const Json& j, std::string_view key, engine::Color& out) {
  const auto it = j.find(key);
  if (it != j.end()) out = ToColor(*it, key);
}

void ReadLook(const Json& j, BurstLook& look) {
  Read(j, "count", look.count);
  Read(j, "speed", look.speed);
  Read(j, "lifetime", look.lifetime);
  Read(j, "size", look.size);
  Read(j, "endSize", look.endSize);
  Read(j, "direction", look.direction);
  Read(j, "spread", look.spread);
  Read(j, "gravity", look.gravity);
  Read(j, "color", look.color);
  Read(j, "endColor", look.endColor);
}

void ReadLook(const Json& j, ProjectileLook& look) {
  Read(j, "sprite", look.sprite);
  Read(j, "height", look.height);
  Read(j, "tint", look.tint);
  Read(j, "flipY", look.flipY);
  Read(j, "radius", look.radius);
  Read(j, "usingScale", look.usingScale);
  Read(j, "trail", look.trail);
  Read(j, "trailWidth", look.trailWidth);
}

void ReadLook(const Json& j, EnemySize& size) {
  Read(j, "height", size.height);
  Read(j, "hitRadius", size.hitRadius);
  Read(j, "barWidth", size.barWidth);
}

void ReadLook(const Json& j, engine::Color& color) { color = ToColor(j, ""); }

template <class Section, class T>
using Entry = std::pair<std::string_view, T Section::*>;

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
// clang-format on

/// Reads one look; a bad one is logged with its whole path and left plain.
template <class T>
void ReadEntry(const Json& j, T& out, std::string_view source, std::string_view section, std::string_view name) {
  T look{};
  try {
    if (!j.is_object() && !std::is_same_v<T, engine::Color>) throw BadField("", j.dump() + " is not a JSON object");
    ReadLook(j, look);
    out = std::move(look);
  } catch (const BadField& e) {
    const std::string field = e.field.empty() ? "" : "." + e.field;
    engine::Log::Error("{0}: {1}.{2}{3}: {4}; it is drawn plain", source, section, name, field, e.what());
    out = T{};
  }
}

template <class Section, class T, std::size_t N>
void ReadSection(const Json& file, std::string_view source, std::string_view key, Section& section,
                 const Entry<Section, T> (&names)[N]) {
  const auto found = file.find(key);
  const Json empty = Json::object();
  const Json& j = found != file.end() && found->is_object() ? *found : empty;
  for (const auto& [name, field] : names) {
    const auto it = j.find(name);
    if (it == j.end())
      engine::Log::Error("{0}: {1}.{2} is missing; it is drawn plain", source, key, name);
    else
      ReadEntry(*it, section.*field, source, key, name);
  }
  for (const auto& [name, value] : j.items()) {
    bool known = false;
    for (const auto& entry : names) known = known || entry.first == name;
    if (!known) engine::Log::Error("{0}: {1}.{2} is not a look of the battle", source, key, name);
  }
}

}  // namespace

engine::Color BattleLooks::WeaponColor(Data::WeaponType type) const {
  switch (type) {
    case Data::WeaponType::BOW: return colors.bowWeapon;
    case Data::WeaponType::THROW: return colors.throwWeapon;
    case Data::WeaponType::GUN: return colors.gunWeapon;
    case Data::WeaponType::ALL: break;
  }
  return colors.otherWeapon;
}

const BurstLook& BattleLooks::Muzzle(Data::WeaponType type) const {
  switch (type) {
    case Data::WeaponType::GUN: return bursts.gunMuzzle;
    case Data::WeaponType::THROW: return bursts.throwMuzzle;
    default: return bursts.bowMuzzle;
  }
}

const ProjectileLook& BattleLooks::EnemyShot(const std::string& path) const {
  const auto it = enemyShots.find(path);
  return it != enemyShots.end() ? it->second : shots.plainEnemyShot;
}

BattleLooks BattleLooks::Parse(std::string_view json, std::string_view source) {
  BattleLooks looks;
  Json file;
  try {
    file = Json::parse(json);
  } catch (const Json::exception& e) {
    engine::Log::Error("{0}: {1}; the battle is drawn with plain looks", source, e.what());
    return looks;
  }
  if (!file.is_object()) {
    engine::Log::Error("{0}: not a JSON object; the battle is drawn with plain looks", source);
    return looks;
  }
  ReadSection(file, source, "bursts", looks.bursts, kBursts);
  ReadSection(file, source, "colors", looks.colors, kColors);
  ReadSection(file, source, "shots", looks.shots, kShots);
  ReadSection(file, source, "sizes", looks.sizes, kSizes);
  if (const auto shots = file.find("enemyShots"); shots != file.end() && shots->is_object())
    for (const auto& [path, look] : shots->items()) ReadEntry(look, looks.enemyShots[path], source, "enemyShots", path);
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
