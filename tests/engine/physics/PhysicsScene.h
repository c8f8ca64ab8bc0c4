/*
 * Sets up a headless engine for physics tests, with shorthands that create an object, add a
 * collider or body and configure it. Box and Circle go through Place, so position and layer are
 * set before the collider is added; Body then puts a rigid body on the object of an existing
 * component. TriggerLog records reports into a list owned by the test.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physicstest {

/// One fixed step per frame, and helpers that place colliders.
struct PhysicsScene {
  engine::HeadlessApp app{engine::TimeState::kFixedDeltaTime};
  // Initialized from app, so it must stay declared after it.
  engine::PhysicsWorld2D& physics = engine::PhysicsWorld2D::Of(app.engine());

  static engine::GameObject* Place(const std::string& name, engine::Vec2 at, int layer = 0) {
    engine::GameObject* o = engine::CreateGameObject(name);
    o->transform().localPosition = {at.x, at.y, 0};
    o->layer = layer;
    return o;
  }
  static engine::BoxCollider2D* Box(const std::string& name, engine::Vec2 at, engine::Vec2 size, int layer = 0,
                                    bool trigger = false) {
    auto* box = Place(name, at, layer)->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
  }
  static engine::CircleCollider2D* Circle(const std::string& name, engine::Vec2 at, float radius, int layer = 0,
                                          bool trigger = false) {
    auto* circle = Place(name, at, layer)->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetTrigger(trigger);
    return circle;
  }
  static engine::Rigidbody2D* Body(engine::Component* on, engine::RigidbodyType2D type) {
    auto* rb = on->gameObject().AddComponent<engine::Rigidbody2D>();
    rb->SetBodyType(type);
    return rb;
  }
};

/// Writes "self>other" for every trigger report it gets.
struct TriggerLog : engine::Component {
  // Keeps a reference, so the list must outlive the last report.
  explicit TriggerLog(std::vector<std::string>& out) : lines(out) {}
  void OnTriggerEnter2D(engine::Collider2D& other) override {
    lines.push_back(gameObject().name + ">" + other.gameObject().name);
    // Stays true once set, so a single report made during a step still shows at the end of a test.
    if (engine::PhysicsWorld2D::Current().IsStepping()) duringStep = true;
  }
  std::vector<std::string>& lines;
  bool duringStep = false;
};

}  // namespace physicstest
