/*
 * Gives a hero root the controller, skill prefab and aiming guide that belong to its id.
 * `AddHeroKind` is the way in: it picks the controller, then builds either a straight direction
 * guide or a draggable area marker and hands it to the controller. The guides are made of sprites
 * and lines on child objects, layered around `SkillSorting::GUIDE`: veil at -2, filled area and
 * throw line at -1, rings and beams at 0, ticks and dots at +1, icons at +2. They are built
 * inactive, so nothing shows until a guide is switched on.
 */
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/battle/projectiles/TemplateKit.h"
#include "game/battle/skills/BlastSkill.h"
#include "game/battle/skills/Hero02Skill01.h"
#include "game/battle/skills/HeroKinds.h"
#include "game/battle/skills/SkillDirectionGuide.h"
#include "game/battle/skills/SkillDragGuide.h"
#include "game/battle/skills/SkillLook.h"
#include "game/battle/skills/SkillShapes.h"
#include "game/battle/skills/SkillTemplates.h"

namespace Tavrin::GamePlay {
namespace {

constexpr float DIRECTION_LENGTH = 9;  // world units from the hero to the aimed point
constexpr float DRAG_HOME = 5.5f;      // where the marker starts, ahead of the hero

engine::Color Alpha(engine::Color c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }

/// A veil over the battlefield while the guide shows, so slow motion reads at a glance.
void AddVeil(engine::GameObject& guide) {
  constexpr float COVER = 48;  // world units: the whole field from anywhere on it
  AddSprite(guide, "Veil", "dot", COVER, SkillSorting::GUIDE - 2, {14, 12, 48, 70});
}

engine::LineRenderer& AddBeam(engine::GameObject& guide, std::string name, float width, engine::Color from,
                              engine::Color to) {
  auto* line = AddChild(guide, std::move(name)).AddComponent<engine::LineRenderer>();
  line->useLocalSpace = true;
  // Local points turn and move with the guide. The beam runs from 0.7 to 8.5, leaving the hero and
  // the middle of the target at 9 uncovered.
  line->points = {{0, 0.7f, 0}, {0, DIRECTION_LENGTH - 0.5f, 0}};
  line->width = width;
  line->color = from;
  line->endColor = to;
  line->sortingOrder = SkillSorting::GUIDE;
  return *line;
}

SkillGuide& AddDirectionGuide(engine::GameObject& hero, const std::string& icon) {
  engine::GameObject& object = AddChild(hero, "SkillGuide", {0, 0.2f, 0});
  // Switched off before its components are added, so the guide starts hidden and wakes with its
  // fields set.
  object.SetActive(false);
  auto* guide = object.AddComponent<SkillDirectionGuide>();
  AddVeil(object);
  const engine::Color gold{255, 196, 48, 255};
  AddBeam(object, "Glow", 0.46f, Alpha(gold, 170), Alpha(gold, 40));
  AddBeam(object, "Core", 0.12f, {255, 255, 240, 250}, {255, 244, 190, 90});
  // Gives four dots, at 2, 3.5, 5 and 6.5; the next would be at 8, which the limit of 9 - 1 shuts
  // out.
  for (float y = 2; y < DIRECTION_LENGTH - 1; y += 1.5f) {
    engine::SpriteRenderer& dot = AddSprite(object, "Dot", "dot", 0.24f, SkillSorting::GUIDE + 1, {255, 255, 255, 230});
    dot.transform().localPosition = {0, y, 0};
  }
  engine::GameObject& tip = AddChild(object, "Target", {0, DIRECTION_LENGTH, 0});
  AddRing(tip, "Ring", 0.6f, 0.08f, gold, SkillSorting::GUIDE + 1);
  AddSprite(tip, "Icon", icon, 0.85f, SkillSorting::GUIDE + 2).gameObject().AddComponent<Pulse>();
  guide->_target = &tip;
  return *guide;
}

/// The ticks of a crosshair just outside the ring, turning slowly.
void AddCrosshair(engine::GameObject& aim, float radius, engine::Color color) {
  engine::GameObject& cross = AddChild(aim, "Crosshair");
  cross.AddComponent<Spin>()->speed = 40;
  for (int i = 0; i < 4; ++i) {
    auto* tick = AddChild(cross, "Tick").AddComponent<engine::LineRenderer>();
    tick->useLocalSpace = true;
    tick->width = 0.1f;
    tick->color = tick->endColor = color;
    tick->sortingOrder = SkillSorting::GUIDE + 1;
    // The four ticks share the same local points, and only the rotation of 0, 90, 180 or 270
    // degrees sets them apart.
    tick->transform().localRotation = 90.0f * static_cast<float>(i);
    // For a radius of 2.5 a tick reaches from 2.0 to 2.875, so it crosses the ring.
    tick->points = {{0, radius * 0.8f, 0}, {0, radius * 1.15f, 0}};
  }
}

// What sets one drag guide apart from another. `AddHeroKind` fills it by position, so the order of
// the fields matters.
struct DragLook {
  float radius = BlastSkill::DEFAULT_RADIUS;
  float outerRadius = 0;  // 0: none (the rain's spread)
  engine::Color tone;
};

SkillGuide& AddDragGuide(engine::GameObject& hero, const std::string& icon, const DragLook& look) {
  engine::GameObject& object = AddChild(hero, "SkillGuide", {0, DRAG_HOME, 0});
  object.SetActive(false);
  auto* guide = object.AddComponent<SkillDragGuide>();
  AddVeil(object);
  engine::GameObject& marker = AddChild(object, "Marker");
  engine::GameObject& aim = AddChild(marker, "Aim");
  // The sprite's height is the full width of the disc, hence twice the radius: 2.5 gives 5 units.
  AddSprite(aim, "Area", "dot", 2 * look.radius, SkillSorting::GUIDE - 1, Alpha(look.tone, 80));
  AddRing(aim, "Ring", look.radius, 0.11f, Alpha(look.tone, 235), SkillSorting::GUIDE);
  if (look.outerRadius > 0) AddRing(aim, "Spread", look.outerRadius, 0.05f, Alpha(look.tone, 110), SkillSorting::GUIDE);
  AddCrosshair(aim, look.radius, Alpha(look.tone, 235));
  AddSprite(aim, "Icon", icon, 0.95f, SkillSorting::GUIDE + 2).gameObject().AddComponent<Pulse>();

  // No points are set here: the line is left to the `Tether`, which gets the hero and the aim as
  // its two ends.
  auto* line = AddChild(object, "Throw").AddComponent<engine::LineRenderer>();
  line->width = 0.07f;
  line->color = {255, 255, 255, 170};
  line->endColor = Alpha(look.tone, 200);
  line->sortingOrder = SkillSorting::GUIDE - 1;
  auto* tether = line->gameObject().AddComponent<Tether>();
  tether->from = &hero;
  tether->fromOffset = {0, 0.5f, 0};
  tether->to = &aim;

  // The guide gets both levels: the marker as its target and, inside it, the aim that holds all
  // the marker's pictures.
  guide->_target = &marker;
  guide->_dragTargetSprite = &aim;
  return *guide;
}

}  // namespace

HeroController* AddHeroKind(engine::GameObject& root, const Data::UnitDataDetail& hero) {
  int kind = hero.data.id;
  HeroController* controller = nullptr;
  // A new kind needs a case here and in the switch below, where an unlisted one would get the last
  // guide.
  switch (kind) {
    case 1: controller = root.AddComponent<Hero01>(); break;
    case 2: controller = root.AddComponent<Hero02>(); break;
    case 3: controller = root.AddComponent<Hero03>(); break;
    case 4: controller = root.AddComponent<Hero04>(); break;
    case 5: controller = root.AddComponent<Hero05>(); break;
    default:
      engine::Log::Warning("Hero {0} has no skill kind of its own; it casts the piercing arrow", kind);
      // Changing `kind` too keeps the prefab and the guide chosen below in step with the
      // substitute controller.
      kind = 1;
      controller = root.AddComponent<Hero01>();
      break;
  }
  controller->baseData = hero;
  controller->skill1Prefab = engine::Resources::Get().LoadPrefab(SkillPaths::Skill(kind));
  // The guide shows the icon of the hero's first skill, or a plain dot when the hero has none.
  const std::string icon = hero.Skills.empty() ? std::string("dot") : hero.Skills.front().icon;
  SkillGuide* guide = nullptr;
  switch (kind) {
    case 1: guide = &AddDirectionGuide(root, icon); break;
    // The radius is the constant the skill deals damage with, so the marker shows the true reach.
    case 2: guide = &AddDragGuide(root, icon, {Hero02Skill01::DAMAGE_RADIUS, 0, {150, 255, 110, 255}}); break;
    case 3: guide = &AddDragGuide(root, icon, {BlastSkill::DEFAULT_RADIUS, 0, {255, 90, 70, 255}}); break;
    case 4:
      guide = &AddDragGuide(
          root, icon,
          {BlastSkill::DEFAULT_RADIUS, BlastSkill::DEFAULT_RADIUS + Hero04::RAIN_HALF_WIDTH, {255, 160, 50, 255}});
      break;
    default: guide = &AddDragGuide(root, icon, {BlastSkill::DEFAULT_RADIUS, 0, {255, 205, 70, 255}}); break;
  }
  controller->_skill01Guide = guide;
  return controller;
}

}  // namespace Tavrin::GamePlay
