/*
 * Steps a headless physics world and checks how rigid bodies and the transforms of their objects
 * drive each other. Each test creates a PhysicsScene first, because the objects that follow live
 * in its engine, then changes bodies or transforms, runs frames of one fixed step and reads back
 * the outcome. The Box2D body count shows how colliders are grouped onto bodies.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using physicstest::PhysicsScene;

TEST(PhysicsBodies, DynamicBodiesMoveTheirObjectsOnGameTime) {
  struct Case {
    float timeScale;
    float expectedX;  // after 50 frames of 0.02 s
  };
  for (const Case c : {Case{1, 1.0f}, Case{0.5f, 0.5f}, Case{0, 0}}) {
    PhysicsScene s;
    Rigidbody2D* rb = PhysicsScene::Body(PhysicsScene::Circle("ball", {0, 0}, 0.5f), RigidbodyType2D::Dynamic);
    rb->SetVelocity({1, 0});
    // Half speed gives 50 * 0.02 * 0.5 = 0.5 s of game time, so 0.5 units at 1 unit/s; at scale 0
    // the ball stays put.
    Time::SetTimeScale(c.timeScale);
    s.app.RunFrames(50);
    EXPECT_NEAR(rb->transform().GetPosition().x, c.expectedX, 1e-3f) << c.timeScale;
  }
}

TEST(PhysicsBodies, ImpulsesGravityAndTeleports) {
  PhysicsScene s;
  EXPECT_EQ(Physics2D::gravity(), Vec2(0, 0));
  Rigidbody2D* rb = PhysicsScene::Body(PhysicsScene::Circle("ball", {0, 0}, 0.5f), RigidbodyType2D::Dynamic);
  rb->SetMass(2);
  rb->AddForce({4, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-5f);

  rb->transform().localPosition = {10, 10, 3};  // game code puts it elsewhere
  s.app.RunFrames(1);
  // The step starts from the new place and keeps the velocity: 10 + 2 * 0.02.
  EXPECT_NEAR(rb->transform().GetPosition().x, 10.04f, 1e-4f);
  EXPECT_EQ(rb->transform().GetPosition().z, 3);  // physics leaves depth alone

  Physics2D::SetGravity({0, -10});
  rb->SetGravityScale(0.5f);
  s.app.RunFrames(1);
  // -10 * 0.5 * 0.02; the mass of 2 plays no part.
  EXPECT_NEAR(rb->velocity().y, -0.1f, 1e-5f);
}

TEST(PhysicsBodies, CollidersRideTheNearestRigidBodyWhateverTheOrderTheyCameIn) {
  PhysicsScene s;
  // The collider comes before the body on the root, and a child carries a second one.
  Collider2D* root = PhysicsScene::Circle("root", {0, 0}, 0.5f);
  GameObject* child = CreateGameObject("child", &root->gameObject());
  child->transform().localPosition = {2, 0, 0};
  auto* childCollider = child->AddComponent<CircleCollider2D>();
  Rigidbody2D* rb = PhysicsScene::Body(root, RigidbodyType2D::Kinematic);
  EXPECT_EQ(root->attachedRigidbody(), rb);
  EXPECT_EQ(childCollider->attachedRigidbody(), rb);
  EXPECT_EQ(s.physics.box2d().GetBodyCount(), 1);

  rb->SetVelocity({0, 5});
  s.app.RunFrames(10);  // 1 unit up
  EXPECT_NEAR(child->transform().GetPosition().y, 1.0f, 1e-4f);
  EXPECT_TRUE(Physics2D::Raycast({2, -5}, {0, 1}, 10));
  // The child's centre is at y = 1 and its lower edge at 0.5, which is 5.5 from -5.
  EXPECT_NEAR(Physics2D::Raycast({2, -5}, {0, 1}, 10)->distance, 5.5f, 1e-3f);

  Destroy(rb);  // the colliders stay, standing alone
  s.app.RunFrames(1);
  EXPECT_EQ(root->attachedRigidbody(), nullptr);
  // Without the shared rigid body, each collider gets a Box2D body of its own.
  EXPECT_EQ(s.physics.box2d().GetBodyCount(), 2);

  root->gameObject().SetActive(false);
  // Deactivating the root takes the child's body away too, with no frame run in between.
  EXPECT_EQ(s.physics.box2d().GetBodyCount(), 0);
  root->gameObject().SetActive(true);
  EXPECT_EQ(s.physics.box2d().GetBodyCount(), 2);
  Destroy(&root->gameObject());
  s.app.RunFrames(1);
  EXPECT_EQ(s.physics.box2d().GetBodyCount(), 0);
}
