/*
 * Turns the battle's JSON text into a GamePlayLayout and fits it to the canvas. Load fetches the
 * text for Parse, which starts from a default layout and lets ReadAll overwrite the members the
 * JSON names, through tables pairing a key with a member pointer. The Read overloads convert by
 * the member's type and throw on a bad value; Parse catches that and returns the built-in layout
 * whole. ForCanvasHeight then adds a shift to a copy, so give it the layout as written: fitting a
 * fitted one would shift the field twice.
 */
#include "game/scenes/GamePlayLayout.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/CameraView.h"
#include "engine/render/SpriteMap.h"
#include "engine/resources/Resources.h"

namespace Tavrin::Scenes {
namespace {

using Json = nlohmann::json;

// Each reader keeps the default when the member is absent; a member of the wrong kind throws,
// and Parse reports it with the member's name.
void Read(const Json& j, const char* key, float& out) {
  if (j.contains(key)) out = j.at(key).get<float>();
}

void Read(const Json& j, const char* key, int& out) {
  if (j.contains(key)) out = j.at(key).get<int>();
}

// The array must hold exactly two elements; [1, 2, 3] is refused rather than cut short.
engine::Vec2 ToVec2(const Json& j) {
  if (!j.is_array() || j.size() != 2) throw std::invalid_argument("expected [x, y]");
  return {j[0].get<float>(), j[1].get<float>()};
}

void Read(const Json& j, const char* key, engine::Vec2& out) {
  if (j.contains(key)) out = ToVec2(j.at(key));
}

void Read(const Json& j, const char* key, std::vector<float>& out) {
  if (j.contains(key)) out = j.at(key).get<std::vector<float>>();
}

void Read(const Json& j, const char* key, std::vector<engine::Vec2>& out) {
  if (!j.contains(key)) return;
  // A list in the JSON replaces the defaults instead of adding to them. An empty one leaves the
  // member empty, which Parse refuses for the hero stands.
  out.clear();
  for (const Json& item : j.at(key)) out.push_back(ToVec2(item));
}

engine::Color ToColor(const Json& j) {
  const auto text = j.get<std::string>();
  const auto color = engine::ParseHexColor(text);
  if (!color) throw std::invalid_argument("\"" + text + "\" is not a colour (#RRGGBB)");
  return *color;
}

void Read(const Json& j, const char* key, engine::Color& out) {
  if (j.contains(key)) out = ToColor(j.at(key));
}

// The three parts are optional one by one: a coin entry with just a position moves the counter and
// keeps its default anchor and size.
void Read(const Json& j, const char* key, HudPlace& out) {
  if (!j.contains(key)) return;
  const Json& place = j.at(key);
  Read(place, "anchor", out.anchor);
  Read(place, "position", out.position);
  Read(place, "size", out.size);
}

// Colours left out come from a fresh FieldTheme, not from the theme before it in the list.
FieldTheme ToTheme(const Json& j) {
  FieldTheme t;
  Read(j, "groundTop", t.groundTop);
  Read(j, "groundBottom", t.groundBottom);
  Read(j, "path", t.path);
  Read(j, "pathEdge", t.pathEdge);
  Read(j, "grass", t.grass);
  Read(j, "treeCrown", t.treeCrown);
  Read(j, "treeShade", t.treeShade);
  Read(j, "trunk", t.trunk);
  Read(j, "rock", t.rock);
  if (j.contains("flowers")) {
    t.flowers.clear();
    for (const Json& c : j.at("flowers")) t.flowers.push_back(ToColor(c));
  }
  return t;
}

// The match is exact, so "Tree" with a capital throws, and through Parse one unknown name costs
// the whole layout.
Decoration::Kind ToKind(const std::string& name) {
  static constexpr std::pair<std::string_view, Decoration::Kind> kKinds[] = {
      {"tree", Decoration::Kind::Tree},       {"bush", Decoration::Kind::Bush},   {"rock", Decoration::Kind::Rock},
      {"flowers", Decoration::Kind::Flowers}, {"grass", Decoration::Kind::Grass},
  };
  for (const auto& [text, kind] : kKinds)
    if (text == name) return kind;
  throw std::invalid_argument("\"" + name + "\" is not a decoration (tree, bush, rock, flowers, grass)");
}

using L = GamePlayLayout;
// A member pointer carries its member's type, so one table can hold members of one type only. That
// is why a section such as "field" or "wall" has two tables and is read twice.
template <class T>
using Field = std::pair<const char*, T L::*>;

/// The members of the object `section` read into the layout by name; an absent section keeps them all. A bad
/// value throws, named by its section and member.
template <class T, std::size_t N>
void ReadSection(const Json& j, const char* section, L& l, const Field<T> (&fields)[N]) {
  if (!j.contains(section)) return;
  for (const auto& [key, field] : fields) {
    try {
      // The type of the member picks the Read overload, so a new type of member needs an overload
      // as well as a table.
      Read(j.at(section), key, l.*field);
    } catch (const std::exception& e) {
      // The prefix tells which entry is bad: a coin position with three numbers is reported as
      // "hud.coin: expected [x, y]".
      throw std::invalid_argument(std::string(section) + "." + key + ": " + e.what());
    }
  }
}

// clang-format off
const Field<float> kCamera[] = {{"orthographicSize", &L::orthographicSize}};
const Field<float> kField[] = {{"horizonY", &L::horizonY}, {"laneWidth", &L::laneWidth},
                               {"fieldTopY", &L::fieldTopY}, {"destroyMargin", &L::destroyMargin}};
const Field<engine::Vec2> kFieldPoints[] = {{"tapAttack", &L::tapAttack}};
const Field<int> kLayers[] = {{"BaseWall", &L::baseWallLayer}, {"Hero", &L::heroLayer}, {"Enemy", &L::enemyLayer},
                              {"Projectile", &L::projectileLayer}, {"DestroyArea", &L::destroyAreaLayer}};
const Field<std::vector<float>> kGridLines[] = {{"columns", &L::spawnColumns}, {"rows", &L::spawnRows}};
// Each pair is read as [lowest, highest] offset; the scene passes x on as the minimum and y as the
// maximum.
const Field<engine::Vec2> kGridJitter[] = {{"jitterX", &L::jitterX}, {"jitterY", &L::jitterY}};
const Field<engine::Vec2> kWall[] = {{"size", &L::wallSize}};
const Field<std::vector<engine::Vec2>> kWallStands[] = {{"heroStands", &L::heroStands}};
const Field<HudPlace> kHud[] = {
    {"coin", &L::coin}, {"gem", &L::gem}, {"pause", &L::pause}, {"waveClock", &L::waveClock},
    {"waveCaption", &L::waveCaption}, {"title", &L::title}, {"waveBanner", &L::waveBanner},
    {"bossWarning", &L::bossWarning}, {"bossBar", &L::bossBar}, {"wallBar", &L::wallBar}};
// clang-format on

void ReadAll(const Json& j, GamePlayLayout& l) {
  ReadSection(j, "camera", l, kCamera);
  ReadSection(j, "field", l, kField);
  ReadSection(j, "field", l, kFieldPoints);
  ReadSection(j, "layers", l, kLayers);
  ReadSection(j, "spawnGrid", l, kGridLines);
  ReadSection(j, "spawnGrid", l, kGridJitter);
  ReadSection(j, "wall", l, kWall);
  ReadSection(j, "wall", l, kWallStands);
  ReadSection(j, "hud", l, kHud);
  if (j.contains("themes")) {
    l.themes.clear();
    for (const Json& theme : j.at("themes")) l.themes.push_back(ToTheme(theme));
    // ThemeOf divides by the number of themes, so the list must hold at least one.
    if (l.themes.empty()) l.themes.push_back(FieldTheme{});
  }
  if (j.contains("decorations")) {
    l.decorations.clear();
    for (const Json& d : j.at("decorations")) {
      Decoration decoration;
      // "kind" and "at" are required, since at() throws on a missing key; "size" falls back to the
      // default.
      decoration.kind = ToKind(d.at("kind").get<std::string>());
      decoration.position = ToVec2(d.at("at"));
      Read(d, "size", decoration.size);
      l.decorations.push_back(decoration);
    }
  }
}

}  // namespace

// Chapters below 1 count as chapter 1. With three themes, chapter 3 gives index 2 and chapter 4
// gives (4 - 1) % 3 = 0, the first again. The reference points into this layout's list, so it
// lasts no longer than the layout.
const FieldTheme& GamePlayLayout::ThemeOf(int chapter) const {
  const int count = static_cast<int>(themes.size());
  const int index = ((std::max(chapter, 1) - 1) % count + count) % count;
  return themes[static_cast<std::size_t>(index)];
}

GamePlayLayout GamePlayLayout::ForCanvasHeight(float canvasHeight) const {
  GamePlayLayout fitted = *this;
  const engine::CameraView standard{{}, orthographicSize};
  // A canvas below the minimum height counts as the minimum, so the field grows but does not
  // shrink.
  fitted.reachAbove = std::max(0.0f, (canvasHeight - engine::Input::kCanvasMinHeight) / standard.PixelsPerUnit());
  if (fitted.reachAbove == 0) return fitted;  // the layout as written, to the last bit
  // Decorations scale about the bottom edge so that the old horizon lands on the new one. With
  // size 8, horizon 6.2 and a reach of 2, the stretch is 16.2 / 14.2, and a decoration halfway up
  // at -0.9 moves to 0.1, halfway again.
  const float bottom = -orthographicSize, stretch = (horizonY + fitted.reachAbove - bottom) / (horizonY - bottom);
  fitted.horizonY += fitted.reachAbove;
  fitted.fieldTopY += fitted.reachAbove;
  for (float& row : fitted.spawnRows) row += fitted.reachAbove;
  for (Decoration& d : fitted.decorations) d.position.y = bottom + (d.position.y - bottom) * stretch;
  return fitted;
}

GamePlayLayout GamePlayLayout::Parse(std::string_view json, std::string_view source) {
  GamePlayLayout layout;
  try {
    const Json j = Json::parse(json);
    // A bare list or number is valid JSON in which no section would be found, so without this
    // check the defaults would be used with nothing logged.
    if (!j.is_object()) throw std::invalid_argument("the layout is not a JSON object");
    ReadAll(j, layout);
  } catch (const std::exception& e) {
    engine::Log::Error("{0}: {1}; the battle uses its built-in layout", source, e.what());
    // A new layout, because the local one may already hold values read before the error.
    return GamePlayLayout{};
  }
  // Absent members keep their defaults, so these cases come from values written in the JSON, such
  // as "rows": [].
  if (layout.spawnRows.empty() || layout.spawnColumns.empty() || layout.heroStands.empty() ||
      layout.orthographicSize <= 0) {
    engine::Log::Error(
        "{0}: the spawn grid, the hero stands and the camera size must not be empty; the battle uses "
        "its built-in layout",
        source);
    return GamePlayLayout{};
  }
  return layout;
}

GamePlayLayout GamePlayLayout::Load(const engine::Resources& resources) {
  constexpr std::string_view kPath = "Layout/GamePlay";
  const auto text = resources.LoadText(kPath);
  if (!text) {
    engine::Log::Error("{0} is missing; the battle uses its built-in layout", kPath);
    return GamePlayLayout{};
  }
  return Parse(*text, kPath);
}

}  // namespace Tavrin::Scenes
