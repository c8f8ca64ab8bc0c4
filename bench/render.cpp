// The real scenes drawn at 1080 x 1920 by the software renderer: the lobby's home tab, battle 1-1
// in the middle of wave 2 (both reached through the real start) and a battle with 150 enemies.
// Each frame is timed side by side with a plain SDL loop that clears and copies as many cached
// pictures to the same places (a stand-in picture of the same size for each draw of triangles),
// so the ratio shows what the engine adds whatever the machine's load. Targets: the lobby and
// battle 1-1 at most 8 ms, 150 enemies at most 16.7 ms, each at most 1.3 times the plain loop.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "bench/BuildResources.h"
#include "engine/render/RenderSystem.h"
#include "tests/game/battle/BusyBattle.h"
#include "tests/game/support/RealStart.h"

namespace {

using namespace engine;

// One frame of a scene as the engine draws it, and the same copies made by a plain SDL loop.
class PlainReplay {
 public:
  explicit PlainReplay(RenderSystem& render) : render_(render) {
    for (int i = 0; i < 3; ++i) render_.DrawFrame();  // every cache warm
    Renderer& renderer = render_.renderer();
    renderer.RecordDraws(&draws_);
    render_.DrawFrame();
    renderer.RecordDraws(nullptr);
    for (DrawRecord& d : draws_)
      if (!d.texture) d.texture = StandIn(static_cast<int>(d.width + 1), static_cast<int>(d.height + 1));
  }
  ~PlainReplay() {
    for (auto& [size, texture] : standIns_) SDL_DestroyTexture(texture);
  }
  PlainReplay(const PlainReplay&) = delete;
  PlainReplay& operator=(const PlainReplay&) = delete;

  std::size_t draws() const { return draws_.size(); }

  void Draw() {
    SDL_Renderer* sdl = render_.renderer().sdl();
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 46, 52, 64, 255);
    SDL_RenderClear(sdl);
    for (const DrawRecord& d : draws_) {
      SDL_SetTextureColorMod(d.texture, d.tint.r, d.tint.g, d.tint.b);
      SDL_SetTextureAlphaMod(d.texture, d.tint.a);
      SDL_SetTextureBlendMode(d.texture, d.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      const SDL_Rect src{d.srcX, d.srcY, d.srcWidth, d.srcHeight};
      const SDL_FRect dst{d.x, d.y, d.width, d.height};
      const SDL_FPoint center{d.centerX, d.centerY};
      if (d.angle != 0 || d.flip != 0)
        SDL_RenderCopyExF(sdl, d.texture, d.wholePicture ? nullptr : &src, &dst, d.angle, &center,
                          static_cast<SDL_RendererFlip>(d.flip));
      else
        SDL_RenderCopyF(sdl, d.texture, d.wholePicture ? nullptr : &src, &dst);
    }
  }

 private:
  // A half-transparent picture of that size, as a cached shape of it would be.
  SDL_Texture* StandIn(int width, int height) {
    auto [it, inserted] = standIns_.try_emplace({width, height}, nullptr);
    if (!inserted) return it->second;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0x80C08040u);
    it->second = SDL_CreateTextureFromSurface(render_.renderer().sdl(), surface);
    SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface);
    return it->second;
  }

  RenderSystem& render_;
  std::vector<DrawRecord> draws_;
  std::map<std::pair<int, int>, SDL_Texture*> standIns_;
};

// Alternates the engine's frame and the plain loop so both see the same machine load.
void RunSideBySide(benchmark::State& state, RenderSystem& render) {
  PlainReplay plain(render);
  const auto created = render.renderer().stats().texturesCreated;
  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    render.DrawFrame();
    const auto t1 = Clock::now();
    plain.Draw();
    const auto t2 = Clock::now();
    engineSeconds += std::chrono::duration<double>(t1 - t0).count();
    plainSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = engineSeconds * 1000 / n;
  state.counters["plain_ms"] = plainSeconds * 1000 / n;
  state.counters["ratio"] = plainSeconds > 0 ? engineSeconds / plainSeconds : 0;
  state.counters["draws"] = static_cast<double>(plain.draws());
  state.counters["new_textures"] = static_cast<double>(render.renderer().stats().texturesCreated - created);
}

// One engine at a time: the journey (lobby, then battle 1-1) or the crowd. The benchmarks run in
// order, each scene after the one before.
std::unique_ptr<gametest::RealStart> g_journey;
std::unique_ptr<battletest::BusyBattle> g_crowd;

// At exit the engine goes before the statics made while it was built (the save's among
// them), so this is registered after each engine is made.
void CloseAtExit() {
  std::atexit([] {
    g_crowd.reset();
    g_journey.reset();
  });
}

gametest::RealStart& Journey() {
  if (!g_journey) {
    g_crowd.reset();
    g_journey = std::make_unique<gametest::RealStart>();
    CloseAtExit();
    g_journey->app.EnableRendering(1080, 1920).enabled = false;  // frames are drawn by the benchmark only
  }
  return *g_journey;
}

void BM_LobbyHome(benchmark::State& state) {
  gametest::RealStart& journey = Journey();
  if (!gametest::RealStart::Home()) journey.ToLobby();
  if (!journey.ok) return state.SkipWithError("the lobby did not open");
  RunSideBySide(state, *RenderSystem::Current());
}

void BM_BattleWaveTwo(benchmark::State& state) {
  gametest::RealStart& journey = Journey();
  if (!gametest::RealStart::Battle()) {
    if (!gametest::RealStart::Home()) journey.ToLobby();
    journey.ToWaveTwo();
  }
  if (!journey.ok) return state.SkipWithError("battle 1-1 did not reach wave 2");
  RunSideBySide(state, *RenderSystem::Current());
}

void BM_Battle150Enemies(benchmark::State& state) {
  if (!g_crowd) {
    g_journey.reset();
    g_crowd = std::make_unique<battletest::BusyBattle>(150, 60);
    CloseAtExit();
    g_crowd->app.EnableRendering(1080, 1920).enabled = false;
    for (int i = 0; i < 120; ++i) {  // the crowd marches in, shots fly
      g_crowd->Frame();
      g_crowd->TopUp();
    }
  }
  RunSideBySide(state, *RenderSystem::Current());
}

BENCHMARK(BM_LobbyHome)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BattleWaveTwo)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Battle150Enemies)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
