// Spawning and despawning from a warm pool: the battle does this for every
// enemy, projectile and effect, so it must stay well under 200 ns.
#include <benchmark/benchmark.h>

#include "engine/app/HeadlessApp.h"
#include "engine/pool/Pool.h"

using namespace engine;

namespace {

struct Marker : Component {
  int enables = 0;
  void OnEnable() override { ++enables; }
};

// Arg: other instances already live in the scene (a full wave is about 150).
void BM_PoolSpawnDespawnWarm(benchmark::State& state) {
  HeadlessApp app;
  Pool* pool = PoolManager::Create("Enemies");
  const Prefab enemy{"E1", [](GameObject& root) { root.AddComponent<Marker>(); }};
  const auto others = static_cast<int>(state.range(0));
  pool->Register(enemy, others + 1, 0);
  for (int i = 0; i < others; ++i) pool->Spawn(enemy, {}, 0);
  pool->Despawn(pool->Spawn(enemy, {}, 0));  // warm: lists have grown

  for (auto _ : state) {
    GameObject* object = pool->Spawn(enemy, {1, 2}, 0);
    benchmark::DoNotOptimize(object);
    pool->Despawn(object);
  }
}
BENCHMARK(BM_PoolSpawnDespawnWarm)->Arg(0)->Arg(150);

}  // namespace
