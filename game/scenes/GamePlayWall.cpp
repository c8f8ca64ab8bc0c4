/*
 * Builds the wall as one sleeping object: bricks and stone shapes, a collider, the animator states
 * that recolour them, the controller and the heroes' stands. WallArt gathers the renderers, and
 * the animator's callbacks hold copies of it, so it must be complete before AddLooks runs. The
 * caller still has to give the controller its health bar and wake the root.
 */
#include "game/scenes/GamePlayWall.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/view/ShapeRenderer.h"
#include "game/battle/wall/BaseWallController.h"

namespace Tavrin::Scenes {
namespace {

using GamePlay::BattleSorting;
using GamePlay::ShapeRenderer;

constexpr engine::Color kStone{214, 196, 170, 255};
constexpr engine::Color kStoneDark{150, 126, 100, 255};
constexpr engine::Color kHitTint{255, 140, 130, 255};
constexpr engine::Color kShieldTint{255, 236, 140, 255};

/// Everything the wall's looks tint together.
struct WallArt {
  engine::SpriteRenderer* bricks = nullptr;
  std::vector<ShapeRenderer*> stones;
  // The bricks take the tint as it is; the stones have colours of their own, so those are
  // multiplied by it. kHitTint turns kStone into (214, 107, 86), while white leaves it unchanged.
  // Working from the constants, not the present fill, keeps repeated tints from darkening the
  // stones step by step.
  void Tint(engine::Color c) const {
    if (bricks) bricks->color = c;
    for (ShapeRenderer* s : stones) {
      s->style.fill = engine::Color{static_cast<std::uint8_t>(kStone.r * c.r / 255),
                                    static_cast<std::uint8_t>(kStone.g * c.g / 255),
                                    static_cast<std::uint8_t>(kStone.b * c.b / 255), 255};
      s->style.fillTo = engine::Color{static_cast<std::uint8_t>(kStoneDark.r * c.r / 255),
                                      static_cast<std::uint8_t>(kStoneDark.g * c.g / 255),
                                      static_cast<std::uint8_t>(kStoneDark.b * c.b / 255), 255};
    }
  }
};

// The pivot is the middle of the bottom edge, so "at" is where the stone stands and it grows
// upwards from there.
ShapeRenderer& Stone(engine::GameObject& wall, std::string name, engine::Vec2 at, engine::Vec2 size, float radius) {
  engine::GameObject* object = engine::CreateGameObject(std::move(name), &wall);
  object->transform().localPosition = {at.x, at.y, 0};
  auto* stone = object->AddComponent<ShapeRenderer>();
  stone->size = size;
  stone->pivot = {0.5f, 0};
  stone->cornerRadius = radius;
  stone->style.gradient = engine::GradientDirection::Vertical;
  stone->style.outline = {110, 84, 60, 255};
  stone->style.outlineWidth = 4;
  stone->sortingOrder = BattleSorting::WALL;
  return *stone;
}

// The callbacks capture the art by value because BuildWall's local is gone when they run; the
// copies point to the same renderers.
void AddLooks(engine::GameObject& wall, const WallArt& art) {
  auto* animator = wall.AddComponent<engine::Animator>();
  // Paints everything white again, since the other two states leave their last tint behind.
  animator->AddState({"Normal", 0, "", [art] { art.Tint(engine::Color::White()); }, nullptr, nullptr});
  animator->AddState({"Hit", 0, "", [art] { art.Tint(kHitTint); }, nullptr, nullptr});
  // Invulnerable: a golden shimmer that pulses until the state ends.
  animator->AddState({"Immortal", 0, "", nullptr, nullptr, [art](float) {
                        // Moves t between 0 and 1, a full pulse whenever GameTime advances by
                        // about 0.63 (2 pi / 10).
                        const float t = 0.5f + 0.5f * std::sin(static_cast<float>(engine::Time::GameTime()) * 10);
                        art.Tint(engine::Lerp(engine::Color::White(), kShieldTint, t));
                      }});
  for (const char* state : {"Normal", "Hit", "Immortal"}) animator->AddTransition("", state, state);
}

}  // namespace

WallParts BuildWall(const GamePlayLayout& layout, const Data::UnitBaseInfo& wallTable) {
  WallParts parts;
  engine::GameObject* wall = engine::CreateGameObject("BaseWall");
  wall->SetActive(false);
  wall->tag = std::string(GamePlay::BattleTags::BASE_WALL);
  wall->layer = layout.baseWallLayer;
  parts.root = wall;

  const float width = layout.wallSize.x, height = layout.wallSize.y;
  WallArt art;
  art.bricks = wall->AddComponent<engine::SpriteRenderer>();
  art.bricks->sprite = "wall";
  art.bricks->pivot = {0.5f, 0};
  art.bricks->width = width;
  // The parts overlap so that no gap shows. At height 2.6 the bricks reach 2.08, the walkway
  // covers 1.98 to 2.29 and the merlons 2.24 to 2.65, just over the nominal top.
  art.bricks->height = height * 0.8f;
  art.bricks->sortingOrder = BattleSorting::WALL;
  art.stones.push_back(&Stone(*wall, "Walkway", {0, height * 0.76f}, {width + 0.2f, height * 0.12f}, 0.06f));
  const int merlons = 9;
  for (int i = 0; i < merlons; ++i) {
    // Centres the row on the wall: at width 9.6 the step is 1.07, so merlon 0 stands at -4.27,
    // merlon 4 at 0 and merlon 8 at 4.27.
    const float x = (static_cast<float>(i) - (merlons - 1) * 0.5f) * (width / merlons);
    art.stones.push_back(&Stone(*wall, fmt::format("Merlon{0}", i), {x, height * 0.86f},
                                {width / merlons * 0.62f, height * 0.16f}, 0.08f));
  }
  // Stone sets no fill, so this gives the stones their first colours before any state has run.
  art.Tint(engine::Color::White());

  auto* collider = wall->AddComponent<engine::BoxCollider2D>();
  collider->SetSize({width, height});
  // The wall's origin is at its foot, so the box is raised by half its height to span 0 to height.
  collider->SetOffset({0, height * 0.5f});
  // Must follow the last stone, as the art is copied here, and precede the GetComponent below,
  // which looks for the animator it adds.
  AddLooks(*wall, art);

  auto* controller = wall->AddComponent<GamePlay::BaseWallController>();
  controller->baseInfo = wallTable;
  controller->sprite = art.bricks;
  controller->_animator = wall->GetComponent<engine::Animator>();
  parts.controller = controller;

  for (std::size_t i = 0; i < layout.heroStands.size(); ++i) {
    engine::GameObject* stand = engine::CreateGameObject(fmt::format("CharPos{0}", i), wall);
    // Positions are relative to the wall, so the stands move with it.
    stand->transform().localPosition = {layout.heroStands[i].x, layout.heroStands[i].y, 0};
    parts.heroStands.push_back(stand);
  }
  return parts;
}

}  // namespace Tavrin::Scenes
