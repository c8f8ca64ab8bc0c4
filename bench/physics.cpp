// The battle's physics hot paths: enemies' downward rays, skill overlaps and
// the fixed step with its trigger pass, on a field of n enemies.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/app/HeadlessApp.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

constexpr int ENEMY = 8, WALL = 6;

// n enemy hit areas on a 5-column grid above a wall, and n / 4 flying shots.
struct Field {
  // Declared before physics because members are initialised in declaration order: the engine must
  // exist before its physics world is looked up, and before the constructor body creates objects.
  HeadlessApp app{TimeState::kFixedDeltaTime};
  PhysicsWorld2D& physics = PhysicsWorld2D::Of(app.engine());
  explicit Field(int n) {
    GameObject* wall = CreateGameObject("wall");
    wall->layer = WALL;
    wall->transform().localPosition = {0, -6, 0};
    wall->AddComponent<BoxCollider2D>()->SetSize({10, 1});
    for (int i = 0; i < n; ++i) {
      GameObject* enemy = CreateGameObject("enemy");
      enemy->layer = ENEMY;
      // Fills row by row, five to a row: i = 7 gives column 2, row 1, so x 0, y 7.5.
      enemy->transform().localPosition = {-4.0f + 2.0f * static_cast<float>(i % 5),
                                          8.0f - 0.5f * static_cast<float>(i / 5), 0};
      enemy->AddComponent<CircleCollider2D>()->SetTrigger(true);
    }
    // Integer division: 25 enemies get 6 shots, 400 get 100.
    for (int i = 0; i < n / 4; ++i) {
      GameObject* shot = CreateGameObject("shot");
      shot->transform().localPosition = {-4.0f + 0.3f * static_cast<float>(i % 30), -5.0f, 0};
      shot->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
      auto* rb = shot->AddComponent<Rigidbody2D>();
      rb->SetVelocity({0, 20});
    }
  }
};

void BM_RaycastDown(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  // The ray starts among the enemies but the mask admits the wall's layer alone. The wall is 1
  // high around y -6, so its top at -5.5 is met after 9.5 of the 20 units.
  for (auto _ : state) benchmark::DoNotOptimize(Physics2D::Raycast({0, 4}, {0, -1}, 20, LayerBit(WALL)));
}

void BM_OverlapCircle30(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  // Made once and reused by every query. With 100 or 400 enemies, 24 centres lie within 2.5 of (0,
  // 6): ten at x 0 and seven each at x -2 and 2.
  std::array<Collider2D*, 30> hits{};
  for (auto _ : state) benchmark::DoNotOptimize(Physics2D::OverlapCircle({0, 6}, 2.5f, LayerBit(ENEMY), hits));
}

void BM_FixedStep(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  // The field is not rebuilt between iterations, so each step goes on from where the last one left
  // the shots.
  for (auto _ : state) field.physics.FixedStep(TimeState::kFixedDeltaTime);
}

}  // namespace

BENCHMARK(BM_RaycastDown)->Arg(25)->Arg(100)->Arg(400);
BENCHMARK(BM_OverlapCircle30)->Arg(25)->Arg(100)->Arg(400);
BENCHMARK(BM_FixedStep)->Arg(25)->Arg(100)->Arg(400);
