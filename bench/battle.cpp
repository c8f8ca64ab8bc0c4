// One frame of a busy battle (update, routines, tweens and one physics step): the squad of four,
// the bow, 60 player shots in flight and 150, 500 or 2,000 enemies on the field.
#include <benchmark/benchmark.h>

#include "bench/BuildResources.h"
#include "tests/game/battle/BusyBattle.h"

namespace {

void BM_BattleFrame(benchmark::State& state) {
  battletest::BusyBattle battle(static_cast<int>(state.range(0)), 60);
  // Warm: pools filled, routines and tweens at their working sizes, one physics step a frame.
  for (int i = 0; i < 180; ++i) {
    battle.Frame();
    battle.TopUp();
  }
  for (auto _ : state) {
    battle.Frame();
    state.PauseTiming();
    battle.TopUp();
    state.ResumeTiming();
  }
  state.counters["enemies"] = static_cast<double>(battle.manager->spawnedEnemies.size());
}
// 600 frames are ten seconds of battle: marching, reaching the wall, attacking.
BENCHMARK(BM_BattleFrame)
    ->Arg(150)
    ->Arg(500)
    ->Arg(2000)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
