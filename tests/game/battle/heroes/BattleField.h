#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Random.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/enemies/EnemyActionController.h"
#include "game/battle/enemies/UnitHealth.h"
#include "game/battle/wall/BaseWallController.h"
#include "game/data/DataManager.h"
#include "game/scenes/BattleTemplates.h"
#include "tests/support/TempFolder.h"

namespace battletest {

namespace GP = Tavrin::GamePlay;
namespace Data = Tavrin::Data;

/// A battle reduced to what heroes, the bow and projectiles need: a playing
/// manager with its pools and masks, a camera, and enemies placed by hand.
/// One fixed step per frame, a seeded random source, a fresh save folder.
class BattleField : public ::testing::Test {
 protected:
  BattleField() {
    engine::SaveStore::SetDataFolder(folder.path());
    engine::Random::SeedAll(20240501);
    engine::GameObject* cameraObject = engine::CreateGameObject("Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 8;
    manager = engine::CreateGameObject("GameplayManager")->AddComponent<GP::GameplayManager>();
    manager->mainCam = camera;
    manager->EnemyLayer = engine::LayerBit(GP::BattleLayers::ENEMY);
    manager->BaseWallLayer = engine::LayerBit(GP::BattleLayers::BASE_WALL);
    manager->ProjectileLayer = engine::LayerBit(GP::BattleLayers::PROJECTILE);
    manager->DestroyAreaLayer = engine::LayerBit(GP::BattleLayers::DESTROY_AREA);
    manager->commonVFXPool = engine::PoolManager::Create("VFX");
    manager->heroPool = engine::PoolManager::Create("Heroes");
    manager->enemyPool = engine::PoolManager::Create("Enemies");
    // With no player data the manager plays no level of its own (it logs why); the
    // field is put in play by hand.
    app.RunFrames(1);
    manager->State = GP::GameState::PLAYING;
  }
  ~BattleField() override { engine::SaveStore::CloseShared(); }

  /// A standing enemy: UnitHealth on the root, its hit area on the "Collider" child.
  /// The battle's templates with the shipped looks, for these tables.
  static void RegisterTemplates(const Data::HeroBaseData& heroes = {}, const Data::EnemyBaseData& enemies = {}) {
    engine::Resources& resources = engine::Resources::Get();
    Tavrin::Scenes::RegisterBattleTemplates(
        resources, {GP::BattleLooks::Load(resources), heroes, enemies, GP::BattleLayers::ENEMY});
  }

  GP::EnemyActionController* AddEnemy(engine::Vec2 at, int hp = 1000) {
    engine::GameObject* root = engine::CreateGameObject("Enemy");
    root->SetActive(false);
    root->transform().localPosition = {at.x, at.y, at.y};
    engine::GameObject* collider = engine::CreateGameObject("Collider", root);
    collider->layer = GP::BattleLayers::ENEMY;
    collider->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
    auto* health = root->AddComponent<GP::UnitHealth>();
    auto* enemy = root->AddComponent<GP::EnemyActionController>();
    enemy->baseInfo.speed = 0;
    root->SetActive(true);
    health->SetMaxHP(hp);
    manager->spawnedEnemies.emplace_back(enemy);
    return enemy;
  }
  static int Hp(const GP::EnemyActionController* enemy) { return enemy->unitHealth->curHP; }

  /// The wall's hit area, on the wall layer and tagged as the enemies look for it.
  GP::BaseWallController* AddWall(engine::Vec2 at) {
    engine::GameObject* root = engine::CreateGameObject("Wall");
    root->layer = GP::BattleLayers::BASE_WALL;
    root->tag = std::string(GP::BattleTags::BASE_WALL);
    auto* wall = root->AddComponent<GP::BaseWallController>();
    root->transform().localPosition = {at.x, at.y, 0};  // after Awake, which places the wall by the camera
    root->AddComponent<engine::BoxCollider2D>()->SetSize({8, 0.6f});
    app.RunFrames(1);  // Start fills its health
    return wall;
  }

  /// The field's edge: a trigger band tagged "DestroyArea".
  void AddDestroyArea(engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject* edge = engine::CreateGameObject("DestroyArea");
    edge->layer = GP::BattleLayers::DESTROY_AREA;
    edge->tag = std::string(GP::BattleTags::DESTROY_AREA);
    edge->transform().localPosition = {at.x, at.y, 0};
    auto* box = edge->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(true);
  }

  /// The player's records the heroes and the bow read.
  GP::DataManager& Data() {
    if (!data) data = engine::CreateGameObject("DataManager")->AddComponent<GP::DataManager>();
    return *data;
  }

  /// Reference-canvas pixels of a world point (where a finger must touch it).
  engine::Vec2 Screen(engine::Vec2 world) const { return camera->WorldToScreen({world.x, world.y, 0}); }

  testsupport::TempFolder folder;
  engine::HeadlessApp app{engine::TimeState::kFixedDeltaTime};
  engine::PhysicsWorld2D& physics = engine::PhysicsWorld2D::Of(app.engine());
  engine::Camera* camera = nullptr;
  GP::GameplayManager* manager = nullptr;
  GP::DataManager* data = nullptr;
};

}  // namespace battletest
