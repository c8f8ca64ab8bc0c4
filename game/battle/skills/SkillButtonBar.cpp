/*
 * Builds one round skill button per call out of stacked images and ties it to a hero.
 * CreateSkillButtonBar has to run first, because AttachSkillButton looks the bar up through
 * SkillButtonBar::Current and gives up without it. The button is put together on an inactive
 * object, placed from the hero's projected position, linked both ways with the hero and only then
 * switched on.
 */
#include "game/battle/skills/SkillButtonBar.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/heroes/HeroController.h"
#include "game/battle/skills/SkillButton.h"
#include "game/battle/skills/SkillLook.h"

namespace Tavrin::GamePlay {
namespace {

using engine::ui::Image;
using engine::ui::ImageType;

// The corner radius is half the side, so the square turns into a circle: size 136 gives radius 68.
// It leaves the image Sliced; a caller needing another type sets it afterwards.
Image& AddRound(engine::GameObject& parent, std::string name, float size, const engine::ShapeStyle& style) {
  engine::ui::RectTransform* rect = engine::ui::CreateUiObject(std::move(name), &parent);
  rect->sizeDelta = {size, size};
  auto* image = rect->gameObject().AddComponent<Image>();
  image->type = ImageType::Sliced;
  image->cornerRadius = size * 0.5f;
  image->shape = style;
  return *image;
}

engine::ShapeStyle Style(engine::Color top, engine::Color bottom, engine::Color outline, float outlineWidth) {
  engine::ShapeStyle s;
  s.fill = top;
  s.fillTo = bottom;
  s.gradient = engine::GradientDirection::Vertical;
  s.outline = outline;
  s.outlineWidth = outlineWidth;
  return s;
}

/// The button's pieces, back to front: glow, frame, icon, cooldown cover, ring.
SkillButton& BuildButton(engine::GameObject& bar, int slot) {
  constexpr float size = SkillButtonBar::BUTTON_SIZE;
  engine::ui::RectTransform* rect = engine::ui::CreateUiObject(fmt::format("SkillButton_{0}", slot), &bar);
  // Anchored to the bar's bottom left corner, so the point from ButtonCentre can be used directly
  // as the anchored position.
  rect->SetAnchors({0, 0}, {0, 0});
  rect->sizeDelta = {size, size};
  engine::GameObject& root = rect->gameObject();
  root.SetActive(false);  // built whole before its first Awake

  engine::ShapeStyle glowStyle = engine::ShapeStyle::Solid({255, 226, 90, 150});
  glowStyle.shadow = {255, 210, 60, 160};
  glowStyle.shadowOffset = {0, 0};
  glowStyle.shadowSoftness = 26;
  // 136 * 1.22 is about 166, so the glow reaches some 15 pixels past the frame on each side.
  Image& glow = AddRound(root, "Glow", size * 1.22f, glowStyle);
  glow.raycastTarget = false;
  Pulse* breathe = glow.gameObject().AddComponent<Pulse>();
  breathe->amount = 0.07f;
  breathe->period = 0.9f;

  engine::ShapeStyle frameStyle = Style({255, 255, 255, 255}, {206, 214, 232, 255}, {58, 46, 96, 255}, 9);
  frameStyle.shadow = {0, 0, 0, 110};
  frameStyle.shadowOffset = {0, -7};
  // The one piece whose raycastTarget is left alone; the other four turn theirs off so that they
  // don't take the press from it.
  Image& frame = AddRound(root, "Frame", size, frameStyle);

  engine::ui::RectTransform* iconRect = engine::ui::CreateUiObject("Icon", &root);
  iconRect->sizeDelta = {size * 0.62f, size * 0.62f};
  auto* icon = iconRect->gameObject().AddComponent<Image>();
  icon->preserveAspect = true;
  icon->raycastTarget = false;

  // 18 less than the frame, twice its outline width of 9, which gives a cover of 118.
  Image& fill = AddRound(root, "CoolDown", size - 18, engine::ShapeStyle::Solid({24, 22, 48, 175}));
  // Replaces the Sliced type set by AddRound; the radial settings below belong to a Filled image.
  fill.type = ImageType::Filled;
  fill.fillMethod = engine::FillMethod::Radial360;
  fill.fillOrigin = 2;  // drains from the top
  fill.fillClockwise = false;
  fill.raycastTarget = false;

  Image& ring =
      AddRound(root, "Ring", size, Style(engine::Color::Clear(), engine::Color::Clear(), {255, 206, 64, 255}, 7));
  ring.raycastTarget = false;

  auto* button = root.AddComponent<SkillButton>();
  button->checkTutorial = false;  // the lobby's tutorial lock stays out of the battle
  button->targetGraphic = &frame;
  button->imgFrame = &frame;
  button->imgIcon = icon;
  button->imgFill = &fill;
  button->imgRing = &ring;
  button->imgGlow = &glow;
  // Pressing opens the aiming guide; the guide itself waits for the finger to lift.
  button->_onPointerDown.AddListener([b = engine::Ref<SkillButton>(button)] {
    // The listener holds a Ref and checks it on each press, so nothing happens once it no longer
    // yields a button. The id is 0 for every slot; the slot only goes into the object's name.
    if (SkillButton* self = b.Get()) self->DoSkill(0);
  });
  return *button;
}

// Projects the hero's stand, its parent's position if it has one, and steps down BELOW_HERO. Feet
// at y 400 give 232; feet at 250 would give 82 and are raised to LOWEST_CENTRE, 120. With no
// camera at all the feet count as (540, 400).
engine::Vec2 ButtonCentre(const HeroController& hero) {
  const engine::GameObject& self = hero.gameObject();
  const engine::Vec3 stand = self.parent() ? self.parent()->transform().GetPosition() : hero.transform().GetPosition();
  const GameplayManager* manager = GameplayManager::Current();
  const engine::Camera* camera = manager && manager->mainCam ? manager->mainCam.Get() : engine::Camera::Main();
  const engine::Vec2 feet = camera ? camera->WorldToScreen(stand) : engine::Vec2{540, 400};
  return {feet.x, std::max(feet.y - SkillButtonBar::BELOW_HERO, SkillButtonBar::LOWEST_CENTRE)};
}

}  // namespace

SkillButtonBar& CreateSkillButtonBar(engine::GameObject& hudCanvasRoot) {
  engine::ui::RectTransform* rect = engine::ui::CreateUiObject("SkillButtons", &hudCanvasRoot);
  // Covers the whole canvas, so the corner the buttons are anchored to is the canvas's own.
  rect->StretchToParent();
  return *rect->gameObject().AddComponent<SkillButtonBar>();
}

SkillButton* AttachSkillButton(HeroController& hero, int slot) {
  SkillButtonBar* bar = SkillButtonBar::Current();
  // Leaves before the hero is touched: its skillBtn and tutorial fields stay as they were.
  if (!bar) {
    engine::Log::Once(engine::LogLevel::Warning, "No skill button bar in this battle; the heroes cannot cast");
    return nullptr;
  }
  SkillButton& button = BuildButton(bar->gameObject(), slot);
  auto* rect = button.gameObject().GetComponent<engine::ui::RectTransform>();
  rect->anchoredPosition = ButtonCentre(hero);
  button.SetHero(&hero);
  hero.skillBtn = &button;
  // The first skill that comes ready in a player's life is taught once (and in the tutorial's cast step).
  hero.ignoreTutorial = false;
  hero.tutorialKey = std::string(SkillButtonBar::SKILL_HINT_KEY);
  // Last on purpose: the button first wakes with its images, place and hero already set.
  button.gameObject().SetActive(true);
  return &button;
}

}  // namespace Tavrin::GamePlay
