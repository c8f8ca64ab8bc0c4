// One frame of the tween engine with many tweens running.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Plain float tweens through getter/setter pairs, looping so they never end.
void BM_AdvanceFloatTweens(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  engine::TweenManager tweens;
  std::vector<float> values(count, 0);
  for (float& v : values)
    tweens.To([&v] { return v; }, [&v](float x) { v = x; }, 1, 2).SetLoops(-1, engine::LoopType::Yoyo);
  for (auto _ : state) {
    tweens.Advance(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvanceFloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Transform moves, each checking that its game object is still alive.
void BM_AdvanceTransformMoves(benchmark::State& state) {
  engine::HeadlessApp app;
  for (int i = 0; i < state.range(0); ++i) {
    engine::Transform& t = engine::CreateGameObject("unit")->transform();
    engine::DOMove(t, {5, 5, 0}, 2).SetLoops(-1, engine::LoopType::Yoyo);
  }
  engine::TweenManager& tweens = app.engine().tweens();
  for (auto _ : state) tweens.Advance(kFrame, kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvanceTransformMoves)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Sequences of two tweens and a callback, the shape of most interface animations.
void BM_AdvanceSequences(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  engine::TweenManager tweens;
  std::vector<float> values(count, 0);
  int calls = 0;
  for (float& v : values) {
    engine::Sequence s = tweens.NewSequence();
    s.Append(tweens.To([&v] { return v; }, [&v](float x) { v = x; }, 1, 0.5f))
        .Append(tweens.To([&v] { return v; }, [&v](float x) { v = x; }, 0, 0.5f))
        .AppendCallback([&calls] { ++calls; })
        .SetLoops(-1);
  }
  for (auto _ : state) tweens.Advance(kFrame, kFrame);
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvanceSequences)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
