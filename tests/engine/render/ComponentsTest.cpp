#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

TEST(Trail, RecordsMovementExpiresAndClears) {
  HeadlessApp app(0.02f);
  GameObject* arrow = CreateGameObject("Arrow");
  auto* trail = arrow->AddComponent<TrailRenderer>();
  trail->time = 0.1f;
  for (int i = 0; i < 4; ++i) {
    arrow->transform().localPosition.y += 0.5f;
    app.RunFrames(1);
  }
  EXPECT_EQ(trail->PointCount(), 4u);
  app.RunFrames(1);  // standing still: nothing new
  EXPECT_EQ(trail->PointCount(), 4u);
  app.RunFrames(6);  // older than 0.1 s: gone, only where it stands now stays
  EXPECT_LE(trail->PointCount(), 1u);
  arrow->transform().localPosition.y = -10;  // reused from a pool
  trail->Clear();
  EXPECT_EQ(trail->PointCount(), 0u);
}

TEST(Particles, BurstPlaysOnSpawnFadesOutAndStopsWithGameTime) {
  HeadlessApp app(0.1f);
  GameObject* hit = CreateGameObject("Hit");
  auto* burst = hit->AddComponent<ParticleBurst>();
  burst->count = 20;  // set after AddComponent, as a pool spawn would
  burst->lifetime = 0.5f;
  app.RunFrames(1);
  EXPECT_EQ(burst->AliveCount(), 20u);
  Time::SetTimeScale(0);
  app.RunFrames(20);
  EXPECT_EQ(burst->AliveCount(), 20u);  // paused: frozen in the air
  Time::SetTimeScale(1);
  app.RunFrames(6);
  EXPECT_EQ(burst->AliveCount(), 0u);
  EXPECT_FALSE(burst->IsPlaying());
  hit->SetActive(false);
  hit->SetActive(true);  // back from the pool: plays again
  app.RunFrames(1);
  EXPECT_EQ(burst->AliveCount(), 20u);
}

}  // namespace
