/*
 * Builds the battle scene from the layout and the data tables each time the scene is loaded.
 * BuildGamePlay fits the layout to the canvas, registers the templates, and lets the helpers build
 * the camera, backdrop, wall, field edges, pool, HUD and music as inactive roots. It then hands
 * the finished parts to the manager and activates the roots together. Two orders matter: templates
 * are registered before prefabs are loaded by path, and all references are set before the first
 * root wakes.
 */
#include "game/scenes/GamePlayScene.h"

#include "game/ui/controls/ButtonBase.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/GameplayPrefabs.h"
#include "game/battle/heroes/BowController.h"
#include "game/battle/heroes/BowTemplate.h"
#include "game/battle/hud/FieldLessons.h"
#include "game/battle/hud/GamePlayUIManager.h"
#include "game/battle/hud/IngameBGMController.h"
#include "game/battle/projectiles/AttackingTap.h"
#include "game/battle/projectiles/ProjectileTemplates.h"
#include "game/battle/projectiles/TemplateKit.h"
#include "game/battle/view/BattlefieldBackdrop.h"
#include "game/battle/wall/BaseWallController.h"
#include "game/battle/wall/DamageWarningImage.h"
#include "game/battle/wall/WallHPBar.h"
#include "game/data/tables/TablesRepository.h"
#include "game/scenes/BattleTemplates.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/GamePlayHud.h"
#include "game/scenes/GamePlayLayout.h"
#include "game/scenes/GamePlayWall.h"

namespace Tavrin {
namespace {

using GamePlay::BattleSorting;
using Scenes::GamePlayLayout;

/// A root object built inactive; the scene wakes its roots together, in order, once all are wired.
engine::GameObject* Root(std::vector<engine::GameObject*>& roots, std::string name) {
  // The order of calls is the order of waking, because each object goes to the end of the list
  // that BuildGamePlay walks when it activates the scene.
  engine::GameObject* object = engine::CreateGameObject(std::move(name));
  // Switched off before the caller adds components, so they do not wake with their fields still
  // unset.
  object->SetActive(false);
  roots.push_back(object);
  return object;
}

void SetUpPhysics(const GamePlayLayout& layout) {
  // Shots pass each other and the squad; only enemies, the wall and the field's edges stop them.
  engine::Physics2D::IgnoreLayerCollision(layout.projectileLayer, layout.projectileLayer);
  engine::Physics2D::IgnoreLayerCollision(layout.projectileLayer, layout.heroLayer);
  // Enemies ignore each other too, so a dense crowd can overlap on its way down the field.
  engine::Physics2D::IgnoreLayerCollision(layout.enemyLayer, layout.enemyLayer);
}

engine::Camera* BuildCamera(std::vector<engine::GameObject*>& roots, const GamePlayLayout& layout) {
  auto* camera = Root(roots, "Main Camera")->AddComponent<engine::Camera>();
  camera->orthographicSize = layout.orthographicSize;
  // The camera rises by half of the extra reach, which keeps the bottom of its view, and so the
  // wall, in place on taller canvases.
  camera->transform().localPosition = {0, layout.CameraY(), 0};
  camera->backgroundColor = {95, 174, 74, 255};
  return camera;
}

engine::SpriteRenderer* BuildBackground(std::vector<engine::GameObject*>& roots, const GamePlayLayout& layout) {
  engine::GameObject* background = Root(roots, "Background");
  // The chapter's picture fills the view; the field (drawn in world positions) covers all of it below the horizon.
  auto* picture = background->AddComponent<engine::SpriteRenderer>();
  picture->sprite = "Sprites/ChapterDefault";
  background->transform().localPosition = {0, layout.CameraY(), 0};
  // The picture shares the camera's centre and covers the whole view. With orthographicSize 8 and
  // reachAbove 2 it is 18 high around y = 1, from -8 up to 10.
  picture->height = 2 * layout.orthographicSize + layout.reachAbove;
  picture->sortingOrder = BattleSorting::BACKGROUND;
  auto* field = engine::CreateGameObject("Field", background)->AddComponent<GamePlay::BattlefieldBackdrop>();
  field->themes = layout.themes;
  field->decorations = layout.decorations;
  field->horizonY = layout.horizonY;
  field->laneXs = layout.spawnColumns;
  field->laneWidth = layout.laneWidth;
  // The lanes stop at the top of the wall, which stands on the view's bottom edge: with the
  // default layout -8 + 2.6 = -5.4.
  field->laneEndY = -layout.orthographicSize + layout.wallSize.y;
  // Sorted 10 above the picture, so the field draws over it while both stay in the background
  // range.
  field->sortingOrder = BattleSorting::BACKGROUND + 10;
  return picture;
}

// Frames the view with four trigger boxes that lie destroyMargin outside it, tagged as the destroy
// area, so whatever leaves the field touches one of them.
void BuildFieldEdges(std::vector<engine::GameObject*>& roots, const GamePlayLayout& layout) {
  engine::GameObject* edges = Root(roots, "DestroyArea");
  // In the default layout the half height is 8 + 0 + 1.5 = 9.5 and the half width 8 * 9 / 16 + 1.5
  // = 6. The width takes no part of reachAbove because the world keeps its width on each canvas.
  const float halfHeight = layout.orthographicSize + layout.reachAbove * 0.5f + layout.destroyMargin;
  const float halfWidth = layout.orthographicSize * 9 / 16 + layout.destroyMargin;
  edges->transform().localPosition = {0, layout.CameraY(), 0};
  // Each box is shifted out by half its thickness, so its inner face lies on the border: the top
  // box has its centre at 10 and its face at 9.5. The top and bottom boxes are longer by two
  // thicknesses, 14 instead of 12, which closes the corners.
  const float thick = 1;
  const struct {
    const char* name;
    engine::Vec2 at, size;
  } sides[] = {{"Top", {0, halfHeight + thick * 0.5f}, {2 * halfWidth + 2 * thick, thick}},
               {"Bottom", {0, -halfHeight - thick * 0.5f}, {2 * halfWidth + 2 * thick, thick}},
               {"Left", {-halfWidth - thick * 0.5f, 0}, {thick, 2 * halfHeight}},
               {"Right", {halfWidth + thick * 0.5f, 0}, {thick, 2 * halfHeight}}};
  for (const auto& side : sides) {
    engine::GameObject* edge = engine::CreateGameObject(side.name, edges);
    edge->tag = std::string(GamePlay::BattleTags::DESTROY_AREA);
    edge->layer = layout.destroyAreaLayer;
    edge->transform().localPosition = {side.at.x, side.at.y, 0};
    auto* box = edge->AddComponent<engine::BoxCollider2D>();
    box->SetSize(side.size);
    box->SetTrigger(true);
  }
}

void BuildMusic(std::vector<engine::GameObject*>& roots) {
  engine::GameObject* music = Root(roots, "BattleMusic");
  auto* source = music->AddComponent<engine::AudioSource>();
  source->outputGroup = engine::MixerGroup::BGM;
  auto* controller = music->AddComponent<GamePlay::IngameBGMController>();
  controller->source = source;
  // Without a sound bank the controller keeps the clip lists it was made with.
  if (const Audio::SoundBank* sounds = GamePlay::BattleSounds()) {
    controller->gameplayClips = {sounds->battleMusic};
    controller->VictoryClips = {sounds->victoryFanfare};
    controller->defeatClips = {sounds->defeatSting};
  }
}

// Crosses the rows with the columns, in layout order. The default 5 rows and 5 columns give 25
// cells, the first at (-3.2, 10) and the last at (3.2, 8.4).
GamePlay::SpawnMatrix SpawnGrid(const GamePlayLayout& layout) {
  GamePlay::SpawnMatrix matrix;
  for (float y : layout.spawnRows) {
    GamePlay::SpawnMatrixRow row;
    for (float x : layout.spawnColumns) row.rowItems.push_back({x, y, 0});
    matrix.rows.push_back(std::move(row));
  }
  return matrix;
}

void BuildGamePlay() {
  engine::Resources& resources = engine::Resources::Get();
  // The layout is fitted to the canvas once, here, and every builder below gets this same copy, so
  // the camera, field, edges and spawn grid agree on how tall the field is.
  const GamePlayLayout layout = GamePlayLayout::Load(resources).ForCanvasHeight(engine::CanvasSize().y);
  const Data::GameTables& tables = Data::TablesRepository::Shared().tables();
  // Has to come before the LoadPrefab calls further down, which ask for the templates by path.
  Scenes::RegisterBattleTemplates(
      resources, {GamePlay::BattleLooks::Load(resources), tables.heroes, tables.enemies, layout.enemyLayer});
  SetUpPhysics(layout);

  std::vector<engine::GameObject*> roots;
  engine::Camera* camera = BuildCamera(roots, layout);
  // Made early so its updates come before the enemies' and heroes' (made later by the pools).
  auto* manager = Root(roots, "GameplayManager")->AddComponent<GamePlay::GameplayManager>();
  engine::SpriteRenderer* background = BuildBackground(roots, layout);

  Scenes::WallParts wall = Scenes::BuildWall(layout, tables.wall);
  // BuildWall makes its own inactive root, as BuildHud does, so it is added to the list by hand;
  // left out, it would not be activated with the rest.
  roots.push_back(wall.root);
  engine::GameObject* bow = GamePlay::CreateBow(*wall.root, tables.bow);
  BuildFieldEdges(roots, layout);

  engine::Pool* vfx = engine::PoolManager::Create(GamePlay::GameplayPrefabs::VFX_POOL);
  if (vfx) Scenes::PreloadEffects(*vfx, resources);
  auto* prefabs = Root(roots, "GameplayPrefabs")->AddComponent<GamePlay::GameplayPrefabs>();
  prefabs->hitEnemy = resources.LoadPrefab(Scenes::EffectPaths::HIT_ENEMY);
  prefabs->hitDeadEnemy = resources.LoadPrefab(Scenes::EffectPaths::HIT_DEAD_ENEMY);
  prefabs->_dropCoin = resources.LoadPrefab(Scenes::EffectPaths::DROP_COIN);
  prefabs->textDamage = resources.LoadPrefab(GamePlay::ProjectilePaths::DAMAGE_TEXT);
  prefabs->_vfxPool = vfx;

  const Scenes::HudParts hud = Scenes::BuildHud(layout);
  roots.push_back(hud.canvasRoot);
  // The lobby's tutorial does not reach into the battle: its skill hint is its own.
  UI::LeaveOutOfTutorialLock(*hud.canvasRoot);
  BuildMusic(roots);
  engine::GameObject* tap = Root(roots, "TapAttack");
  tap->transform().localPosition = {layout.tapAttack.x, layout.tapAttack.y, 0};
  engine::GameObject* launcher = GamePlay::CreateAttackingTap(*tap);
  // The lessons take a null launcher or bow when one of them was not made, so both are tested
  // before their component is looked up.
  GamePlay::CreateFieldLessons(*hud.canvasRoot, launcher ? launcher->GetComponent<GamePlay::AttackingTap>() : nullptr,
                               bow ? bow->GetComponentInChildren<GamePlay::BowController>(true) : nullptr);

  manager->mainCam = camera;
  // The layout holds layer numbers while the manager takes bit masks: enemy layer 10 becomes bit
  // 10, which is 1024.
  manager->BaseWallLayer = engine::LayerBit(layout.baseWallLayer);
  manager->HeroLayer = engine::LayerBit(layout.heroLayer);
  manager->EnemyLayer = engine::LayerBit(layout.enemyLayer);
  manager->ProjectileLayer = engine::LayerBit(layout.projectileLayer);
  manager->DestroyAreaLayer = engine::LayerBit(layout.destroyAreaLayer);
  manager->uiManager = hud.uiManager;
  manager->_dmgWarning = hud.damageWarning;
  manager->_txtWaveComming = hud.waveCaption;
  manager->_imgClockFill = hud.clockFill;
  manager->baseWall = wall.controller;
  manager->commonVFXPool = vfx;
  // The stands keep their order, so the index in charPosList is the squad slot.
  for (engine::GameObject* stand : wall.heroStands) manager->charPosList.push_back(stand);
  manager->_gameBG = background;
  manager->spawnMatrix = SpawnGrid(layout);
  manager->fieldTopY = layout.fieldTopY;
  // The jitter is stored as (min, max) pairs, so x is the lower bound and y the upper one, for
  // both axes.
  manager->_minXRandomPos = layout.jitterX.x;
  manager->_maxXRandomPos = layout.jitterX.y;
  manager->_minYRandomPos = layout.jitterY.x;
  manager->_maxYRandomPos = layout.jitterY.y;
  manager->_tapPrefab = resources.LoadPrefab(Scenes::EffectPaths::TAP_MARK);
  // The bar belongs to the HUD, which is built after the wall, so the two can be joined only now.
  wall.controller->hpBar = hud.wallBar;

  // Wakes the roots in the order they were listed, the camera and the manager first. Anything that
  // needs a reference at waking must have it by this line.
  for (engine::GameObject* root : roots) root->SetActive(true);
}

}  // namespace

// Stores just the builder. The layout, the tables and the canvas size are read anew at each load.
void RegisterGamePlayScene(engine::SceneManager& scenes) {
  scenes.RegisterScene(std::string(GAMEPLAY_SCENE), [](engine::Scene&) { BuildGamePlay(); });
}

}  // namespace Tavrin
