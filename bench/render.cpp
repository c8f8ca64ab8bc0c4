// A battle-like frame (300 sprites, 60 labels with cached text, 20 filled
// images) drawn at 1080 x 1920 by the software renderer, through the engine and
// through a plain SDL loop drawing the same textures. BM_EngineOverPlain runs
// both side by side and reports their ratio (the target is at most 1.3).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

constexpr int kSprites = 300, kLabels = 60, kFilled = 20;
constexpr float kPixelsPerUnit = 100;  // orthographic size 9.6

class Labels : public Component, public OverlayPainter {
 public:
  std::vector<std::string> texts;
  std::vector<Vec2> positions;
  void OnEnable() override { RenderSystem::AddOverlay(this); }
  void OnDisable() override { RenderSystem::RemoveOverlay(this); }
  void PaintOverlay(Renderer& r) override {
    for (std::size_t i = 0; i < texts.size(); ++i) r.DrawText(FontStyle{32, true, 0}, texts[i], positions[i], Color::White());
  }
};

// One draw of the plain loop, taken from what the scene shows.
struct PlainDraw {
  SDL_Texture* texture;
  SDL_FRect dst;
  double angle;
  Color tint;
  float fill;  // < 1: a horizontal fill drawn as a textured quad
};

struct BattleFrame {
  HeadlessApp app;
  RenderSystem* render = nullptr;
  std::vector<PlainDraw> plain;

  BattleFrame() {
    render = &app.EnableRendering(1080, 1920);
    GameObject* cam = CreateGameObject("Camera");
    cam->AddComponent<Camera>()->orthographicSize = 9.6f;
    const std::array<const char*, 12> names{"E1", "E2", "E3", "E4", "E5", "E6", "Hero01", "Hero02", "arrow", "coin", "gem", "E20"};
    for (int i = 0; i < kSprites + kFilled; ++i) {
      GameObject* o = CreateGameObject("Sprite");
      o->transform().localPosition = {-5.0f + static_cast<float>(i % 20) * 0.5f, -8.0f + static_cast<float>(i / 20) * 1.0f, 0};
      o->transform().localRotation = (i % 3 == 0) ? static_cast<float>(i * 7 % 360) : 0;
      auto* s = o->AddComponent<SpriteRenderer>();
      s->sprite = names[static_cast<std::size_t>(i) % names.size()];
      s->height = 0.6f + static_cast<float>(i % 4) * 0.2f;
      s->sortingOrder = i % 5;
      if (i >= kSprites) {
        s->sprite = "panel";
        s->useFill = true;
        s->fill.amount = 0.6f;
        s->width = 1.0f;
        s->height = 0.16f;
        s->transform().localRotation = 0;
      }
    }
    auto* labels = CreateGameObject("Labels")->AddComponent<Labels>();
    for (int i = 0; i < kLabels; ++i) {
      labels->texts.push_back("Label " + std::to_string(i * 37));
      labels->positions.push_back({40.0f + static_cast<float>(i % 6) * 170, 100.0f + static_cast<float>(i / 6) * 170});
    }
    app.RunFrames(1);
    render->DrawFrame();  // warms every cache
    BuildPlain(*labels);
  }

  void BuildPlain(Labels& labels) {
    Renderer& r = render->renderer();
    for (SpriteRenderer* s : FindObjectsOfType<SpriteRenderer>()) {
      const SpriteId id = r.Find(s->sprite);
      const Vec2 size = s->WorldSize() * kPixelsPerUnit;
      const Vec3 p = s->transform().GetPosition();
      const Vec2 at{p.x * kPixelsPerUnit + 540, 960 - p.y * kPixelsPerUnit};
      plain.push_back({r.pictures().Texture(id, std::max(size.x, size.y)),
                       {at.x - size.x / 2, at.y - size.y / 2, size.x, size.y},
                       -s->transform().GetRotation(), s->color, s->useFill ? s->fill.amount : 1});
    }
    for (std::size_t i = 0; i < labels.texts.size(); ++i) {
      const TextRun* run = r.text().Run(FontStyle{32, true, 0}, labels.texts[i]);
      const Vec2 at = labels.positions[i];
      plain.push_back({run->texture, {at.x, 1920 - at.y - run->size.y, run->size.x, run->size.y}, 0, Color::White(), 1});
    }
  }

  void DrawPlain() {
    SDL_Renderer* sdl = render->renderer().sdl();
    SDL_SetRenderDrawColor(sdl, 46, 52, 64, 255);
    SDL_RenderClear(sdl);
    for (const PlainDraw& d : plain) {
      SDL_SetTextureColorMod(d.texture, d.tint.r, d.tint.g, d.tint.b);
      SDL_SetTextureAlphaMod(d.texture, d.tint.a);
      if (d.fill < 1) {
        const float w = d.dst.w * d.fill;
        const SDL_Color c{d.tint.r, d.tint.g, d.tint.b, d.tint.a};
        const SDL_Vertex v[4] = {{{d.dst.x, d.dst.y}, c, {0, 0}},
                                 {{d.dst.x + w, d.dst.y}, c, {d.fill, 0}},
                                 {{d.dst.x + w, d.dst.y + d.dst.h}, c, {d.fill, 1}},
                                 {{d.dst.x, d.dst.y + d.dst.h}, c, {0, 1}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(sdl, d.texture, v, 4, idx, 6);
      } else if (d.angle != 0) {
        SDL_RenderCopyExF(sdl, d.texture, nullptr, &d.dst, d.angle, nullptr, SDL_FLIP_NONE);
      } else {
        SDL_RenderCopyF(sdl, d.texture, nullptr, &d.dst);
      }
    }
  }
};

BattleFrame& Frame() {
  static BattleFrame frame;
  return frame;
}

void BM_EngineFrame(benchmark::State& state) {
  BattleFrame& f = Frame();
  const auto created = f.render->renderer().stats().texturesCreated;
  for (auto _ : state) f.render->DrawFrame();
  state.counters["new_textures"] = static_cast<double>(f.render->renderer().stats().texturesCreated - created);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_PlainSdlFrame(benchmark::State& state) {
  BattleFrame& f = Frame();
  for (auto _ : state) f.DrawPlain();
}
BENCHMARK(BM_PlainSdlFrame)->Unit(benchmark::kMillisecond);

// Alternates the two so both see the same machine load; reports engine / plain.
void BM_EngineOverPlain(benchmark::State& state) {
  BattleFrame& f = Frame();
  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    f.render->DrawFrame();
    const auto t1 = Clock::now();
    f.DrawPlain();
    const auto t2 = Clock::now();
    engineSeconds += std::chrono::duration<double>(t1 - t0).count();
    plainSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["ratio"] = plainSeconds > 0 ? engineSeconds / plainSeconds : 0;
  state.counters["engine_ms"] = engineSeconds * 1000 / static_cast<double>(state.iterations());
  state.counters["plain_ms"] = plainSeconds * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineOverPlain)->Unit(benchmark::kMillisecond);

}  // namespace
