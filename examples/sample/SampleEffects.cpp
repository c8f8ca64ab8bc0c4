#include "examples/sample/SampleEffects.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleBurst.h"
#include "examples/sample/SampleSorting.h"

namespace engine::sample {
namespace {

ParticleBurst& AddBurst(GameObject& parent, const char* name, Vec2 at, std::uint64_t seed) {
  GameObject* object = CreateGameObject(name, &parent);
  object->transform().localPosition = Vec3(at, 0);
  auto* burst = object->AddComponent<ParticleBurst>();
  burst->playOnEnable = false;
  burst->seed = seed;
  burst->sortingOrder = SPARK_ORDER;
  return *burst;
}

}  // namespace

ParticleBurst& AddImpactSparks(GameObject& parent, Color spark, std::uint64_t seed) {
  ParticleBurst& b = AddBurst(parent, "Impact", {}, seed);
  b.count = 14;
  b.speed = 3.6f;
  b.lifetime = 0.4f;
  b.size = 0.2f;
  b.endSize = 0.04f;
  b.color = spark;
  b.endColor = {spark.r, spark.g, spark.b, 0};
  return b;
}

ParticleBurst& AddWallDust(GameObject& parent, Vec2 at, std::uint64_t seed) {
  ParticleBurst& b = AddBurst(parent, "Dust", at, seed);
  b.count = 10;
  b.speed = 1.8f;
  b.direction = 90;
  b.spread = 170;
  b.gravity = 3;
  b.lifetime = 0.5f;
  b.size = 0.24f;
  b.endSize = 0.1f;
  b.color = {240, 214, 170, 230};
  b.endColor = {240, 214, 170, 0};
  return b;
}

ParticleBurst& AddCoinDrop(GameObject& parent, Vec2 at, std::uint64_t seed) {
  ParticleBurst& b = AddBurst(parent, "CoinDrop", at, seed);
  b.sprite = "coin";
  b.count = 6;
  b.speed = 3.0f;
  b.direction = 90;
  b.spread = 110;
  b.gravity = 7;
  b.lifetime = 0.9f;
  b.size = b.endSize = 0.38f;
  b.color = Color::White();
  b.endColor = {255, 255, 255, 0};
  return b;
}

}  // namespace engine::sample
