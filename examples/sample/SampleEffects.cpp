/*
 * Turns a JSON text into burst looks and builds particle bursts from them. Load fetches the text
 * and hands it to Parse; the Add functions then pass one look each to AddBurst, which makes a
 * child object carrying the burst.
 */
#include "examples/sample/SampleEffects.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/LookReader.h"
#include "engine/render/ParticleBurst.h"
#include "engine/resources/Resources.h"
#include "examples/sample/SampleSorting.h"

namespace engine::sample {
namespace {

// Ties each name in the file's "bursts" section to the member it fills; a new burst needs a member
// and a row here.
const looks::Entry<SampleLooks, BurstLook> kBursts[] = {
    {"impactSparks", &SampleLooks::impactSparks},
    {"wallDust", &SampleLooks::wallDust},
    {"coinDrop", &SampleLooks::coinDrop},
};

void ReadBurst(const looks::Json& j, BurstLook& look) { looks::ReadLook(j, look); }

ParticleBurst& AddBurst(GameObject& parent, const char* name, const BurstLook& look, Vec2 at, std::uint64_t seed) {
  GameObject* object = CreateGameObject(name, &parent);
  object->transform().localPosition = Vec3(at, 0);
  auto* burst = object->AddComponent<ParticleBurst>();
  look.ApplyTo(*burst);
  burst->playOnEnable = false;
  burst->seed = seed;
  burst->sortingOrder = SPARK_ORDER;
  return *burst;
}

}  // namespace

// Starts from default looks, so a text that can't be parsed still returns a usable result.
SampleLooks SampleLooks::Parse(std::string_view json, std::string_view source) {
  SampleLooks result;
  if (const auto file = looks::ParseFile(json, source, "the sample's bursts are drawn plain"))
    looks::ReadSection(*file, source, "bursts", result, kBursts, ReadBurst);
  return result;
}

SampleLooks SampleLooks::Load(const Resources& resources) {
  constexpr std::string_view kPath = "Looks/Sample";
  const auto text = resources.LoadText(kPath);
  if (!text) {
    Log::Error("{0} is missing; the sample's bursts are drawn plain", kPath);
    return SampleLooks{};
  }
  return Parse(*text, kPath);
}

ParticleBurst& AddImpactSparks(GameObject& parent, const SampleLooks& looks, Color spark, std::uint64_t seed) {
  // A copy, because the shot's colours must not leak into the looks shared by the other shots.
  BurstLook look = looks.impactSparks;
  look.color = spark;
  // The same colour with zero alpha, so the sparks fade out without changing hue.
  look.endColor = {spark.r, spark.g, spark.b, 0};
  return AddBurst(parent, "Impact", look, {}, seed);
}

ParticleBurst& AddWallDust(GameObject& parent, const SampleLooks& looks, Vec2 at, std::uint64_t seed) {
  return AddBurst(parent, "Dust", looks.wallDust, at, seed);
}

ParticleBurst& AddCoinDrop(GameObject& parent, const SampleLooks& looks, Vec2 at, std::uint64_t seed) {
  return AddBurst(parent, "CoinDrop", looks.coinDrop, at, seed);
}

}  // namespace engine::sample
