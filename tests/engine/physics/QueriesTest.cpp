/*
 * Checks the ray and circle queries of Physics2D: which collider they find, at what distance, and
 * how the layer mask and the size of the result span limit them. Colliders are placed through
 * PhysicsScene and mostly queried without running a frame, so the answers have to come from the
 * current transforms and active states rather than from the last step. Bad arguments must give an
 * empty answer and a warning.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;
using physicstest::PhysicsScene;

namespace {
constexpr int WALL = 6;
constexpr int ENEMY = 8;
}  // namespace

TEST(PhysicsQueries, RaycastReachesExactlyItsLengthAndFiltersByMask) {
  // A wall whose top edge is 3 below the ray's origin, and a circle whose top is 2 below it.
  struct Case {
    const char* what;
    float length;
    LayerMask mask;
    const char* hit;  // nullptr: no hit
    float distance;
  };
  const Case cases[] = {
      {"surface exactly at the length", 3.0f, LayerBit(WALL), "wall", 3.0f},
      {"just short of the surface", 2.99f, LayerBit(WALL), nullptr, 0},
      {"longer ray", 10.0f, LayerBit(WALL), "wall", 3.0f},
      {"closer collider on another layer is looked through", 10.0f, LayerBit(WALL), "wall", 3.0f},
      {"closest of both layers", 10.0f, LayerBit(WALL) | LayerBit(ENEMY), "enemy", 2.0f},
      {"circle exactly at the length", 2.0f, LayerBit(ENEMY), "enemy", 2.0f},
      {"just short of the circle", 1.99f, LayerBit(ENEMY), nullptr, 0},
      {"mask without either layer", 10.0f, LayerBit(3), nullptr, 0},
  };
  for (const Case& c : cases) {
    PhysicsScene s;
    // The wall's top is at -0.5 + 0.5 = 0 and the circle's at 0.5 + 0.5 = 1. The circle stands
    // between the ray's origin and the wall, so a long ray that hits the wall shows that the mask
    // really skips the circle.
    PhysicsScene::Box("wall", {0, -0.5f}, {8, 1}, WALL);
    PhysicsScene::Circle("enemy", {0.0f, 0.5f}, 0.5f, ENEMY);
    const auto hit = Physics2D::Raycast({0, 3}, {0, -1}, c.length, c.mask);
    ASSERT_EQ(hit.has_value(), c.hit != nullptr) << c.what;
    if (!hit) continue;
    EXPECT_EQ(hit->collider->gameObject().name, c.hit) << c.what;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.what;
    EXPECT_NEAR(hit->point.y, 3 - c.distance, 1e-3f) << c.what;
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f) << c.what;
  }
}

TEST(PhysicsQueries, RaycastStartingInsideAColliderHitsItAtOnce) {
  PhysicsScene s;
  PhysicsScene::Box("wall", {0, 0}, {8, 2}, WALL);
  // Starts at y = 0.5, within the wall's span of -1 to 1.
  const auto hit = Physics2D::Raycast({0, 0.5f}, {0, -1}, 1, LayerBit(WALL));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->distance, 0);
}

TEST(PhysicsQueries, OverlapCircleFillsAtMostTheResultsSize) {
  struct Case {
    std::size_t capacity;
    LayerMask mask;
    int expected;
  };
  // 31 enemies inside the circle, one just outside, one wall inside.
  const Case cases[] = {
      {30, LayerBit(ENEMY), 30}, {10, LayerBit(ENEMY), 10}, {40, LayerBit(ENEMY), 31},
      {40, kAllLayers, 32},      {40, LayerBit(3), 0},      {0, kAllLayers, 0},
  };
  for (const Case& c : cases) {
    PhysicsScene s;
    // Centres run from x = -1.5 to 1.5 in steps of 0.1, all well within the radius of 2.5.
    for (int i = 0; i < 31; ++i) PhysicsScene::Circle("enemy", {-1.5f + 0.1f * static_cast<float>(i), 0}, 0.2f, ENEMY);
    PhysicsScene::Circle("outside", {2.71f, 0}, 0.2f, ENEMY);  // its edge 0.01 past the radius
    PhysicsScene::Box("wall", {0, 1}, {1, 1}, WALL);
    std::array<Collider2D*, 40> storage{};
    // The storage always has 40 places; the span's size alone tells the query how many it may
    // fill, down to none.
    std::span<Collider2D*> results(storage.data(), c.capacity);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 2.5f, c.mask, results), c.expected) << c.capacity;
    // Which enemies are returned is left open when the span is too small, but the one outside must
    // not be among them.
    for (int i = 0; i < c.expected; ++i) EXPECT_NE(storage[static_cast<std::size_t>(i)]->gameObject().name, "outside");
  }
}

TEST(PhysicsQueries, QueriesSeeObjectsWhereTheyAreNowAndAllocateNothing) {
  PhysicsScene s;
  Collider2D* enemy = PhysicsScene::Circle("enemy", {0, 10}, 0.5f, ENEMY);
  s.app.RunFrames(1);
  enemy->transform().localPosition = {0, 1, 0};  // moved by game code, no step since
  std::array<Collider2D*, 10> results{};
  {
    // Sits in its own block, after the setup, so that it counts the two queries and not the
    // activation changes below.
    testsupport::AllocationCounter allocations;
    // At y = 1 the enemy reaches down to 0.5, inside the radius of 1. At its old place, y = 10,
    // neither this circle nor the ray, which ends at y = 5, would touch it.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1, kAllLayers, results), 1);
    EXPECT_TRUE(Physics2D::Raycast({0, -5}, {0, 1}, 10, kAllLayers));
    EXPECT_EQ(allocations.count(), 0u);
  }
  enemy->gameObject().SetActive(false);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1, kAllLayers, results), 0);
  // Disabled while its object is inactive, so waking the object alone must not bring the collider
  // back: both switches have to be on.
  enemy->SetEnabled(false);
  enemy->gameObject().SetActive(true);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1, kAllLayers, results), 0);
  enemy->SetEnabled(true);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1, kAllLayers, results), 1);
}

TEST(PhysicsQueries, BadArgumentsAreLoggedAndFindNothing) {
  PhysicsScene s;
  // Lies below the rays' origin and around the circle's centre, so an empty answer comes from the
  // bad arguments and not from an empty scene.
  PhysicsScene::Circle("enemy", {0, 0}, 1);
  LogCapture log;
  std::array<Collider2D*, 4> results{};
  EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, 0}, 10));
  EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}, -1));
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, -1, kAllLayers, results), 0);
  EXPECT_GE(log.CountLevel(LogLevel::Warning), 2u);
}
