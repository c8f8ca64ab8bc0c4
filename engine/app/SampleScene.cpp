#include "engine/app/SampleScene.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

constexpr Color kInk{58, 63, 88, 255};

// Flies an arrow up the field and back to the wall, so its trail shows.
class SampleArrowFlight : public Component {
 public:
  void Update() override {
    Vec3 p = transform().localPosition;
    p.y += 9.0f * Time::DeltaTime();
    if (p.y > 6) {
      p.y = -2.5f;
      if (auto* trail = gameObject().GetComponent<TrailRenderer>()) trail->Clear();
    }
    p.x = std::sin(p.y * 0.6f) * 0.6f;
    transform().localPosition = p;
  }
};

// The interface layer: top bar with currencies, the wave clock, skill buttons and the wall's health.
class SampleInterface : public Component, public OverlayPainter {
 public:
  void OnEnable() override { RenderSystem::AddOverlay(this, 0); }
  void OnDisable() override { RenderSystem::RemoveOverlay(this); }

  void PaintOverlay(Renderer& r) override {
    const float t = static_cast<float>(Time::RealTime());
    ShapeStyle bar;
    bar.fill = {255, 255, 255, 235};
    bar.fillTo = {226, 232, 255, 235};
    bar.gradient = GradientDirection::Vertical;
    bar.outline = kInk;
    bar.outlineWidth = 5;
    bar.shadow = {0, 0, 0, 90};
    bar.shadowOffset = {0, -10};
    bar.shadowSoftness = 14;
    r.DrawRoundedRect({30, 1760, 1020, 130}, 40, bar);
    Pill(r, {60, 1785, 300, 80}, "coin", "12,345");
    Pill(r, {390, 1785, 260, 80}, "gem", "250");
    Pill(r, {680, 1785, 340, 80}, "exp", "Lv 7");

    const FontStyle title{56, true, 0};
    const FontStyle titleOutline{56, true, 4};
    const std::string_view text = "Chiến dịch Tường thành";
    const Vec2 size = r.text().Measure(title, text);
    const Vec2 at{540 - size.x * 0.5f, 1640};
    r.DrawText(titleOutline, text, at - Vec2{4, 4}, kInk);
    r.DrawText(title, text, at, {255, 214, 64, 255});

    // Wave clock: a ring track, the filled share, and a radial fill of a picture.
    const Vec2 clock{930, 1250};
    r.DrawCircle(clock, 78, Outlined({255, 255, 255, 230}, kInk, 5));
    r.DrawRing(clock, 66, 50, {220, 225, 240, 255});
    r.DrawRing(clock, 66, 50, {255, 170, 40, 255}, 0.65f);
    SpriteDraw star;
    star.position = clock;
    star.size = {64, 64};
    r.DrawSprite(r.FindSprite("star"), star, Fill{FillMethod::Radial360, 0.75f, 2, true});

    // The wall's health: a gradient bar inside a track.
    ShapeStyle track = Outlined({40, 44, 60, 200}, kInk, 4);
    r.DrawRoundedRect({140, 430, 800, 44}, 22, track);
    ShapeStyle health;
    health.fill = {140, 230, 90, 255};
    health.fillTo = {60, 170, 60, 255};
    health.gradient = GradientDirection::Vertical;
    r.DrawRoundedRect({146, 436, 788 * 0.72f, 32}, 16, health);
    DrawLabel(r, {28, true, 0}, "1440 / 2000", {540, 438}, Color::White());

    // Skill buttons with hero avatars and cooldown pies.
    const std::array<const char*, 4> heroes{"char_1_small", "char_2_small", "char_3_small", "char_4_small"};
    for (int i = 0; i < 4; ++i) {
      const Vec2 c{180.0f + 240.0f * static_cast<float>(i), 250};
      ShapeStyle button = Outlined({255, 236, 170, 255}, kInk, 6);
      button.fillTo = {255, 180, 70, 255};
      button.gradient = GradientDirection::Vertical;
      button.shadow = {0, 0, 0, 100};
      button.shadowOffset = {0, -10};
      r.DrawCircle(c, 95, button);
      SpriteDraw avatar;
      avatar.position = c;
      avatar.size = {120, 120};
      r.DrawSprite(heroes[static_cast<std::size_t>(i)], avatar);
      const float cooldown = std::fmod(0.25f * static_cast<float>(i) + t * 0.2f, 1.0f);
      if (i > 0) r.DrawRing(c, 89, 0, {20, 24, 40, 140}, cooldown);
    }

    // Rewards row, a clipped list and a name with no picture (the placeholder).
    ShapeStyle card = Outlined({255, 255, 255, 240}, kInk, 5);
    card.shadow = {0, 0, 0, 80};
    r.DrawRoundedRect({60, 1360, 960, 170}, 30, card);
    const std::array<const char*, 6> frames{"frame_common", "frame_great", "frame_rare", "frame_epic", "frame_perfect_epic", "frame_legendary"};
    const std::array<Color, 6> rarities{Color{200, 200, 200, 255}, Color{120, 220, 110, 255}, Color{90, 160, 255, 255},
                                        Color{190, 110, 255, 255}, Color{255, 120, 200, 255}, Color{255, 190, 50, 255}};
    const std::array<const char*, 6> rewards{"chest_gold", "chest_epic", "key_bronze", "key_silver", "key_gold", "not_a_sprite"};
    r.PushClip({80, 1370, 920, 150});
    for (int i = 0; i < 6; ++i) {
      SpriteDraw icon;
      icon.position = {150.0f + 170.0f * static_cast<float>(i), 1445};
      SpriteDraw frame = SpriteDraw::In({icon.position.x - 70, 1375, 140, 140});
      frame.tint = rarities[static_cast<std::size_t>(i)];
      r.DrawSprite(frames[static_cast<std::size_t>(i)], frame);
      const float aspect = r.Aspect(r.FindSprite(rewards[static_cast<std::size_t>(i)]));
      icon.size = {110 * aspect, 110};
      r.DrawSprite(rewards[static_cast<std::size_t>(i)], icon);
    }
    r.PopClip();
  }

 private:
  static ShapeStyle Outlined(Color fill, Color outline, float width) {
    ShapeStyle s = ShapeStyle::Solid(fill);
    s.outline = outline;
    s.outlineWidth = width;
    return s;
  }
  static void DrawLabel(Renderer& r, const FontStyle& style, std::string_view text, Vec2 center, Color color) {
    const Vec2 size = r.text().Measure(style, text);
    r.DrawText(style, text, {center.x - size.x * 0.5f, center.y - size.y * 0.5f + 20}, color);
  }
  static void Pill(Renderer& r, const Rect& box, const char* icon, std::string_view amount) {
    r.DrawRoundedRect(box, box.height * 0.5f, Outlined({70, 78, 120, 255}, kInk, 4));
    SpriteDraw d;
    d.position = {box.x + box.height * 0.5f, box.Center().y};
    d.size = {box.height * 1.05f, box.height * 1.05f};
    r.DrawSprite(icon, d);
    const FontStyle style{40, true, 0};
    const FontMetrics m = r.text().Metrics(style);
    r.DrawText(style, amount, {box.x + box.height + 10, box.Center().y - m.height * 0.5f}, Color::White());
  }
};

SpriteRenderer* Sprite(const char* name, const char* sprite, Vec2 position, float height, int order = 0) {
  GameObject* object = CreateGameObject(name);
  object->transform().localPosition = Vec3(position, 0);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->height = height;
  renderer->sortingOrder = order;
  return renderer;
}

void BuildWorld() {
  GameObject* cameraObject = CreateGameObject("Main Camera");
  cameraObject->AddComponent<Camera>()->orthographicSize = 9.6f;  // 100 canvas pixels per world unit

  Sprite("Background", "Sprites/Chapter1", {0, 0}, 19.2f, -100);
  Sprite("Wall", "wall", {0, -3.9f}, 1.8f, -10);

  const std::array<const char*, 4> heroes{"Hero01", "Hero02", "Hero03", "Hero04"};
  for (int i = 0; i < 4; ++i)
    Sprite("Hero", heroes[static_cast<std::size_t>(i)], {-3.6f + 2.4f * static_cast<float>(i), -2.7f}, 1.3f, 5);
  Sprite("Bow", "bow", {0, -3.7f}, 1.2f, 6)->transform().localRotation = 45;

  for (int i = 0; i < 10; ++i) {
    const float x = -4.2f + static_cast<float>(i % 5) * 2.1f + (i / 5 == 1 ? 0.9f : 0);
    const float y = 1.6f + static_cast<float>(i / 5) * 2.0f;
    Sprite("Enemy", ("E" + std::to_string(i + 1)).c_str(), {x, y}, 1.2f, 10)->flipX = (i % 2) == 1;
    SpriteRenderer* back = Sprite("HealthBack", "panel", {x, y + 0.8f}, 0.16f, 11);
    back->width = 1.0f;
    back->color = {40, 40, 50, 255};
    SpriteRenderer* barRenderer = Sprite("Health", "panel", {x, y + 0.8f}, 0.16f, 12);
    barRenderer->width = 1.0f;
    barRenderer->color = {230, 70, 60, 255};
    barRenderer->useFill = true;
    barRenderer->fill.amount = 0.3f + 0.07f * static_cast<float>(i);
  }
  Sprite("Boss", "E20", {-1.5f, 5.6f}, 2.6f, 10);

  GameObject* arrow = &Sprite("Arrow", "arrow", {0, -2.5f}, 1.0f, 20)->gameObject();
  auto* trail = arrow->AddComponent<TrailRenderer>();
  trail->color = {255, 240, 180, 200};
  trail->width = 0.12f;
  trail->sortingOrder = 19;
  trail->time = 0.3f;
  arrow->AddComponent<SampleArrowFlight>();
  for (int i = 0; i < 3; ++i) {
    Sprite("Arrow", "arrow", {-2.5f + 2.5f * static_cast<float>(i), -0.2f}, 0.9f, 20)->transform().localRotation = -25.0f + 25.0f * static_cast<float>(i);
  }

  GameObject* aim = CreateGameObject("AimGuide");
  auto* line = aim->AddComponent<LineRenderer>();
  line->points = {{-3.6f, -2.1f, 0}, {-2.6f, 0.2f, 0}, {-2.1f, 1.8f, 0}};
  line->width = 0.08f;
  line->color = {255, 255, 255, 220};
  line->endColor = {255, 255, 255, 40};
  line->sortingOrder = 15;

  GameObject* hit = CreateGameObject("HitBurst");
  hit->transform().localPosition = {2.1f, 1.8f, 0};
  auto* burst = hit->AddComponent<ParticleBurst>();
  burst->seed = 7;
  burst->count = 24;
  burst->lifetime = 2.0f;
  burst->speed = 1.5f;
  burst->size = 0.22f;
  burst->sortingOrder = 30;
}

}  // namespace

void BuildSampleScene(Engine& engine) {
  engine.scenes().RegisterScene("Sample", [](Scene&) {
    BuildWorld();
    CreateGameObject("Interface")->AddComponent<SampleInterface>();
  });
  engine.scenes().LoadScene("Sample");
}

}  // namespace engine
