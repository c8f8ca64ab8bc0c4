#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using physicstest::PhysicsScene;
using physicstest::TriggerLog;
using Lines = std::vector<std::string>;

namespace {

// A projectile flying right at 10 units/s into a trigger area whose left edge is 1 unit away.
struct Flight : PhysicsScene {
  Lines lines;
  Collider2D* shot = PhysicsScene::Circle("shot", {0, 0}, 0.1f);
  Rigidbody2D* rb = Body(shot, RigidbodyType2D::Dynamic);
  Collider2D* area = PhysicsScene::Box("area", {1.6f, 0}, {1, 1}, 0, true);
  TriggerLog* shotLog = shot->gameObject().AddComponent<TriggerLog>(lines);
  TriggerLog* areaLog = area->gameObject().AddComponent<TriggerLog>(lines);
  Flight() { rb->SetVelocity({10, 0}); }
};

// Runs fixed steps until something is reported; returns the step, or -1.
int StepsUntilReported(PhysicsScene& s, const Lines& lines, int limit = 50) {
  for (int i = 1; i <= limit; ++i) {
    s.app.RunFrames(1);
    if (!lines.empty()) return i;
  }
  return -1;
}

}  // namespace

TEST(PhysicsTriggers, ReportedToBothSidesAfterTheStepThatBeganThem) {
  Flight f;
  // The shot's right edge reaches the area's left edge (1.1) after 5 steps of 0.2.
  EXPECT_EQ(StepsUntilReported(f, f.lines), 5);
  EXPECT_EQ(f.lines, (Lines{"shot>area", "area>shot"}));
  EXPECT_FALSE(f.shotLog->duringStep);
  EXPECT_FALSE(f.areaLog->duringStep);
  EXPECT_NEAR(f.shot->transform().GetPosition().x, 1.0f, 1e-4f);  // written back before the report

  f.app.RunFrames(3);  // still inside: no second report
  EXPECT_EQ(f.lines.size(), 2u);
}

TEST(PhysicsTriggers, OrderFollowsCreationOfTheColliders) {
  PhysicsScene s;
  Lines lines;
  // Created in the order c, a, b; all meet the trigger "t" (created last) in the same step.
  for (const char* name : {"c", "a", "b"}) {
    Collider2D* c = PhysicsScene::Circle(name, {0, 5}, 0.2f);
    PhysicsScene::Body(c, RigidbodyType2D::Kinematic);
    c->gameObject().AddComponent<TriggerLog>(lines);
  }
  PhysicsScene::Box("t", {0, 0}, {2, 2}, 0, true);
  s.app.RunFrames(1);
  for (Rigidbody2D* rb : FindObjectsOfType<Rigidbody2D>()) rb->transform().localPosition = {0, 0, 0};
  s.app.RunFrames(1);
  EXPECT_EQ(lines, (Lines{"c>t", "a>t", "b>t"}));
}

// A pool makes its stock up front and hands it out in its own order; what a trigger meets first must follow the
// spawns, or a battle's course would hang on how many instances were made beforehand.
TEST(PhysicsTriggers, AColliderBackFromAPoolReportsAfterTheOnesAlreadyOut) {
  PhysicsScene s;
  Lines lines;
  std::vector<GameObject*> stock;  // made in the order c, a, b
  for (const char* name : {"c", "a", "b"}) {
    Collider2D* c = PhysicsScene::Circle(name, {0, 5}, 0.2f);
    PhysicsScene::Body(c, RigidbodyType2D::Kinematic);
    c->gameObject().AddComponent<TriggerLog>(lines);
    stock.push_back(&c->gameObject());
  }
  PhysicsScene::Box("t", {0, 0}, {2, 2}, 0, true);
  s.app.RunFrames(1);
  stock[0]->SetActive(false);  // "c" goes back to the pool and comes out again, after "a" and "b"
  stock[0]->SetActive(true);
  for (GameObject* o : stock) o->transform().localPosition = {0, 0, 0};
  s.app.RunFrames(1);
  EXPECT_EQ(lines, (Lines{"a>t", "b>t", "c>t"}));
}

namespace {

struct Destroyer : Component {
  enum class How { DestroyInFixedUpdate, DestroyWhenReported, DeactivateWhenReported };
  Destroyer(How h, GameObject* v) : how(h), victim(v) {}
  void FixedUpdate() override {
    if (how == How::DestroyInFixedUpdate && armed) Destroy(victim);
  }
  void OnTriggerEnter2D(Collider2D&) override {
    if (how == How::DestroyWhenReported) Destroy(victim);
    if (how == How::DeactivateWhenReported) victim->SetActive(false);
  }
  How how;
  GameObject* victim;
  bool armed = false;
};

}  // namespace

TEST(PhysicsTriggers, ObjectsDestroyedOrDeactivatedInTheSameStepAreSkipped) {
  using How = Destroyer::How;
  for (How how : {How::DestroyInFixedUpdate, How::DestroyWhenReported, How::DeactivateWhenReported}) {
    PhysicsScene s;
    Lines lines;
    // "first" was made before "victim", so its report comes first.
    Collider2D* first = PhysicsScene::Circle("first", {0, 5}, 0.2f);
    PhysicsScene::Body(first, RigidbodyType2D::Kinematic);
    Collider2D* victim = PhysicsScene::Circle("victim", {0, 5}, 0.2f);
    PhysicsScene::Body(victim, RigidbodyType2D::Kinematic);
    victim->gameObject().AddComponent<TriggerLog>(lines);
    Collider2D* area = PhysicsScene::Box("area", {0, 0}, {2, 2}, 0, true);
    area->gameObject().AddComponent<TriggerLog>(lines);
    auto* destroyer = first->gameObject().AddComponent<Destroyer>(how, &victim->gameObject());
    s.app.RunFrames(1);

    first->transform().localPosition = {0, 0, 0};
    victim->transform().localPosition = {0, 0, 0};
    destroyer->armed = true;
    s.app.RunFrames(1);
    EXPECT_EQ(lines, Lines{"area>first"}) << static_cast<int>(how);
  }
}

TEST(PhysicsTriggers, ComingBackReportsAgainAndIgnoredLayersNeverMeet) {
  Flight f;
  ASSERT_EQ(StepsUntilReported(f, f.lines), 5);
  f.lines.clear();
  f.shot->gameObject().SetActive(false);  // back to the pool...
  f.shot->gameObject().SetActive(true);   // ...and out again at the same place, at rest
  EXPECT_EQ(f.rb->velocity(), Vec2(0, 0));
  f.app.RunFrames(1);
  EXPECT_EQ(f.lines, (Lines{"area>shot", "shot>area"}));  // the shot entered the world anew, after the area

  Flight ignored;
  ignored.shot->gameObject().layer = 3;
  ignored.area->gameObject().layer = 4;
  ignored.physics.collisionMatrix().Set(3, 4, false);
  EXPECT_EQ(StepsUntilReported(ignored, ignored.lines, 20), -1);
}

TEST(PhysicsTriggers, StandAloneCollidersNeverMeetEachOther) {
  // Two static areas moved into each other by game code: no rigid body, no report.
  PhysicsScene s;
  Lines lines;
  Collider2D* a = PhysicsScene::Box("a", {0, 0}, {1, 1}, 0, true);
  a->gameObject().AddComponent<TriggerLog>(lines);
  PhysicsScene::Box("b", {5, 0}, {1, 1});
  s.app.RunFrames(1);
  a->transform().localPosition = {5, 0, 0};
  s.app.RunFrames(2);
  EXPECT_TRUE(lines.empty());
}

namespace {

// Brings up more engine systems from inside a trigger report, as a first sound would.
struct SystemMaker : Component {
  struct Late : EngineSystem {};
  void OnTriggerEnter2D(Collider2D&) override {
    for (int i = 0; i < 8; ++i) Engine::Current().AddSystem(std::make_unique<Late>());
  }
};

}  // namespace

TEST(PhysicsTriggers, AReportMayAddEngineSystems) {
  Flight f;
  f.app.engine().AddSystem(std::make_unique<SystemMaker::Late>());  // physics is not the last system
  f.area->gameObject().AddComponent<SystemMaker>();
  EXPECT_EQ(StepsUntilReported(f, f.lines), 5);
  f.app.RunFrames(2);
  EXPECT_EQ(f.lines.size(), 2u);
}
