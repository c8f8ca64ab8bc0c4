/*
 * Assembles a unit from a root at its feet, a shadow and a picture. The skeleton sits on the root
 * but drives only the "Picture" child as its puppet, which is why the shadow stays still. Its
 * clips are made in code from puppet motions, with the look supplying the picture and the attack's
 * length.
 */
#include "examples/sample/SampleUnits.h"

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "examples/sample/SampleSorting.h"

namespace engine::sample {
namespace {

std::shared_ptr<const SkeletonData> UnitSkeleton(const UnitLook& look) {
  auto data = std::make_shared<SkeletonData>(look.picture);
  data->AddAnimation(IDLE, 1.6f, PuppetMotion::Idle);
  data->AddAnimation(MARCH, 0.8f, PuppetMotion::March);
  // The hit comes 45% into the attack, so it keeps its place in the motion when the length
  // changes: a 0.6 s clip hits at 0.27 s.
  data->AddAnimation(ATTACK, look.attackSeconds, PuppetMotion::Attack).AddEvent(HIT_EVENT, look.attackSeconds * 0.45f);
  data->AddAnimation(DEATH, 0.7f, PuppetMotion::Death);
  data->AddSkin("default", look.picture);
  return data;
}

}  // namespace

SkeletonAnimation& CreateUnit(const std::string& name, const UnitLook& look, Vec2 feet) {
  GameObject* root = CreateGameObject(name);
  root->transform().localPosition = Vec3(feet, 0);
  // A soft shadow at the feet keeps still while the picture moves above it.
  auto* shadow = CreateGameObject("Shadow", root)->AddComponent<SpriteRenderer>();
  shadow->sprite = "dot";
  shadow->color = {20, 30, 20, 70};
  // The shadow scales with the unit: a height of 2 gives an ellipse 1.5 wide and 0.32 high.
  shadow->height = look.height * 0.16f;
  shadow->width = look.height * 0.75f;
  shadow->sortingOrder = SHADOW_ORDER;

  GameObject* picture = CreateGameObject("Picture", root);
  auto* renderer = picture->AddComponent<SpriteRenderer>();
  renderer->height = look.height;
  // Pivot at the bottom centre puts the picture's lower edge on the root, so it stands on the feet
  // point.
  renderer->pivot = {0.5f, 0};

  auto* skeleton = root->AddComponent<SkeletonAnimation>();
  skeleton->SetSkeletonData(UnitSkeleton(look));
  skeleton->puppetStyle = {look.height, look.facing};
  skeleton->SetPuppet(picture);
  return *skeleton;
}

}  // namespace engine::sample
