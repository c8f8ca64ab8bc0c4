/*
 * Builds the bow as a child of the wall: a root with the controller, animation and aim marker,
 * under it a turning part, and under that the picture and the point arrows leave from. CreateBow
 * wires these together through the controller's fields, and BowSkeleton supplies the clips and
 * skins that the animation plays.
 */
#include "game/battle/heroes/BowTemplate.h"

#include <iterator>
#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/heroes/AimMarker.h"
#include "game/battle/heroes/BowController.h"
#include "game/battle/projectiles/ProjectileTemplates.h"
#include "game/battle/projectiles/TemplateKit.h"

namespace Tavrin::GamePlay {
namespace {

// The picture of each evolution stage, in the order of BOW_SKINS.
constexpr const char* BOW_PICTURES[] = {"bow", "W2", "W3", "W4", "bow_gold", "bow_violet", "bow_legend"};
// BowSkeleton pairs skins and pictures by index, so a missing picture would make it read past the
// end.
static_assert(std::size(BOW_PICTURES) == std::size(BOW_SKINS));

std::shared_ptr<const engine::SkeletonData> BowSkeleton() {
  auto data = std::make_shared<engine::SkeletonData>("Bow");
  // These names must match BowController's IDLE_ANIM, SHOOT_ANIM and _shootEvent; without the
  // release event the bow would animate but shoot nothing.
  data->AddAnimation("idle", 2.0f, engine::PuppetMotion::Idle);
  data->AddAnimation("shoot", 1.0f, engine::PuppetMotion::Attack).AddEvent("release", 0.3f);
  for (std::size_t i = 0; i < std::size(BOW_SKINS); ++i) data->AddSkin(BOW_SKINS[i], BOW_PICTURES[i]);
  return data;
}

}  // namespace

engine::GameObject* CreateBow(engine::GameObject& wall, const Data::UnitBaseInfo& bowTable) {
  static const std::shared_ptr<const engine::SkeletonData> skeletonData = BowSkeleton();
  engine::GameObject& root = AddChild(wall, "Bow", {0, 2.45f, 0});  // on the walkway, between the middle heroes
  InactiveWhileBuilt building(root);

  auto* bow = root.AddComponent<BowController>();
  auto* anim = root.AddComponent<engine::SkeletonAnimation>();
  anim->SetSkeletonData(skeletonData);
  anim->puppetStyle = {1.1f, {0, -1}};  // the shot kicks the bow back along its aim

  engine::GameObject& mainPart = AddChild(root, "MainPart");
  engine::SpriteRenderer& picture = AddSprite(mainPart, "Picture", BOW_PICTURES[0], 1.3f, BattleSorting::HERO);
  picture.transform().localRotation = -45;  // the picture's arrow points up and to the left
  anim->SetPuppet(&picture.gameObject());

  // BowController::Start reads the table, the animation and the skins, so they have to be in place
  // before it runs.
  bow->baseInfo = bowTable;
  bow->_anim = anim;
  bow->mainPart = &mainPart;
  // A child of mainPart, so it turns with the bow and its up stays the shot direction.
  bow->arrowPos = &AddChild(mainPart, "ArrowPos", {0, 0.7f, 0});
  bow->_skins.assign(std::begin(BOW_SKINS), std::end(BOW_SKINS));
  bow->arrow = engine::Resources::Get().LoadPrefab(ProjectilePaths::BOW_ARROW);
  auto* marker = root.AddComponent<AimMarker>();
  marker->bow = bow;
  marker->sortingOrder = BattleSorting::EFFECT;
  if (const Audio::SoundBank* sounds = BattleSounds()) {
    auto* source = root.AddComponent<engine::AudioSource>();
    source->clip = sounds->whoosh;
    bow->audioSource = source;
  }
  return &root;
}

}  // namespace Tavrin::GamePlay
