// The loading screen: a sky, the game's name over the wall with its heroes,
// the progress bar and the pulsing dots.
#include <array>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ui/look/CartoonLook.h"
#include "game/ui/screens/Loading.h"
#include "game/ui/screens/PanelLoading.h"
#include "game/ui/screens/ScreenTemplates.h"

namespace Tavrin::UI {
namespace {

// Makes one decorative image in its own child node and hands it back so the caller can tint or
// animate it. Touches pass through, because raycastTarget is off, and the aspect ratio is kept, so
// the size acts as a box the sprite fits into.
engine::ui::Image* Picture(engine::GameObject& parent, std::string name, std::string sprite, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size) {
  auto* image =
      Look::Node(parent, std::move(name), anchor, position, size)->gameObject().AddComponent<engine::ui::Image>();
  image->sprite = std::move(sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

void AddScenery(engine::GameObject& root) {
  auto* sky = Look::Fill(root, "Sky")->gameObject().AddComponent<engine::ui::Image>();
  sky->type = engine::ui::ImageType::Sliced;
  sky->shape.fill = {110, 196, 255, 255};
  sky->shape.fillTo = {150, 110, 230, 255};
  sky->shape.gradient = engine::GradientDirection::Vertical;

  Picture(root, "Sun", "dot", {0.5f, 0.5f}, {0, 330}, {760, 760})->color = {255, 240, 170, 120};
  engine::ui::RectTransform* title = Look::Node(root, "Title", {0.5f, 0.5f}, {0, 560}, {1000, 220});
  engine::ui::Label* name = Look::Text(title->gameObject(), "Name", "TAVRIN", 190, {255, 214, 64, 255}, true);
  name->outlineWidth = 10;
  name->shadowOffset = {0, -12};

  Picture(root, "Wall", "wall", {0.5f, 0.5f}, {0, -60}, {1000, 170});
  const std::array<const char*, 4> heroes{"Hero01", "Hero02", "Hero03", "Hero04"};
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    // Spreads the four heroes evenly around the centre: x is -330, -110, 110 and 330. A change in
    // their number needs a new start value to stay centred.
    const float x = -330.0f + 220.0f * static_cast<float>(i);
    // One leg of the bob lasts 0.55, 0.63, 0.71 and 0.79 seconds from the first hero to the last,
    // so they drift out of step.
    engine::ui::Image* hero = Picture(root, "Hero", heroes[i], {0.5f, 0.5f}, {x, 110}, {190, 190});
    // Each hero bobs on its own beat, so the screen never looks frozen.
    engine::DOLocalMove(hero->transform(), {0, 22, 0}, 0.55f + 0.08f * static_cast<float>(i))
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true)
        .SetStepRate(Look::IDLE_STEPS_PER_SECOND);
  }
}

engine::ui::Slider* AddBar(engine::GameObject& root) {
  engine::ui::RectTransform* bar = Look::Node(root, "Bar", {0.5f, 0}, {0, 440}, {820, 76});
  Look::Panel(bar->gameObject(), {{58, 44, 104, 255}, {38, 28, 80, 255}}, 38, 7)->raycastTarget = false;
  engine::ui::RectTransform* area = Look::Fill(bar->gameObject(), "FillArea");
  // The negative size insets the stretched area by 10 on each side, so the 820 by 76 bar leaves
  // 800 by 56 for the fill.
  area->sizeDelta = {-20, -20};
  engine::ui::RectTransform* fill = Look::Fill(area->gameObject(), "Fill");
  Look::Panel(fill->gameObject(), {{255, 230, 96, 255}, {255, 150, 30, 255}}, 24, 0, false)->raycastTarget = false;
  Look::Shine(fill->gameObject(), 20, 0.5f);
  auto* slider = bar->gameObject().AddComponent<engine::ui::Slider>();
  slider->fillRect = fill;
  slider->interactable = false;  // it shows progress; nobody drags it
  // With interactable off the slider takes its disabled colour, and white keeps that tint from
  // dulling the bar.
  slider->colors.disabled = engine::Color::White();
  return slider;
}

LoadingAnimation* AddDots(engine::GameObject& root) {
  engine::ui::RectTransform* row = Look::Node(root, "Dots", {0.5f, 0}, {0, 250}, {300, 70});
  auto* dots = row->gameObject().AddComponent<LoadingAnimation>();
  for (int i = 0; i < 4; ++i) {
    // The dots sit at x -105, -35, 35 and 105. At 54 wide and 70 apart, they leave gaps of 16.
    engine::ui::Image* dot =
        Picture(row->gameObject(), "Dot", "dot", {0.5f, 0.5f}, {-105.0f + 70.0f * static_cast<float>(i), 0}, {54, 54});
    dot->color = {255, 255, 255, 230};
    dots->loadingDot.emplace_back(&dot->gameObject());
  }
  return dots;
}

}  // namespace

void BuildPanelLoading(engine::GameObject& root) {
  // Inactive before anything is added, so the panel is not seen half built.
  root.SetActive(false);
  root.AddComponent<engine::ui::RectTransform>()->StretchToParent();
  auto* group = root.AddComponent<engine::ui::CanvasGroup>();
  // Starts fully transparent, so activating the root is not enough to show the panel: the alpha
  // must also be raised, through the group stored in canvasGroup.
  group->alpha = 0;
  auto* panel = root.AddComponent<PanelLoading>();
  panel->canvasGroup = group;
  AddScenery(root);
  panel->slider = AddBar(root);
  // The bar, this text and the dots are all anchored to the bottom edge, at 440, 345 and 250, so
  // they keep their spacing of 95 on any screen height.
  engine::ui::RectTransform* text = Look::Node(root, "Text", {0.5f, 0}, {0, 345}, {820, 80});
  panel->textSlider = Look::Text(text->gameObject(), "Label", "", 50, engine::Color::White(), true);
  AddDots(root);
}

}  // namespace Tavrin::UI
