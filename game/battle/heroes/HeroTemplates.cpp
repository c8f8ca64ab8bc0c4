#include "game/battle/heroes/HeroTemplates.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/heroes/CharTargetLine.h"
#include "game/battle/heroes/HeroController.h"
#include "game/battle/heroes/HeroMuzzle.h"
#include "game/battle/projectiles/TemplateKit.h"
#include "game/battle/skills/HeroKinds.h"

namespace Tavrin::GamePlay {
namespace {

constexpr float SHOOT_LENGTH = 1.0f;  // seconds of one shooting loop at attack rate 1
constexpr float SHOOT_EVENT = 0.35f;  // where in it the shot lands
constexpr float SKILL_LENGTH = 1.2f;
constexpr float SKILL_EVENT = 0.6f;

/// What sets one hero apart on the wall beside its picture.
struct HeroLook {
  std::string weapon;    // sprite of what it holds
  float weaponTurn = 0;  // degrees that make that picture point up
  bool twoHands = false;
};

HeroLook LookOf(const Data::UnitData& hero) {
  switch (hero.id) {
    case 1: return {"W1", -45, false};  // elf archer: a bow
    case 2: return {"W5", -45, false};  // mage: throwing knives
    case 3: return {"W9", -90, false};  // ninja: a pistol
    case 4: return {"W11", -90, true};  // guard: a pistol in each hand
    case 5: return {"W7", 0, false};    // fairy: a boomerang
    default: break;
  }
  switch (hero.weaponType) {
    case Data::WeaponType::GUN: return {"W9", -90, false};
    case Data::WeaponType::THROW: return {"W7", 0, false};
    default: return {"W1", -45, false};
  }
}

/// Each weapon kind has its colour: the stand ring, the aiming line, the flashes.
engine::Color WeaponColor(Data::WeaponType type) {
  switch (type) {
    case Data::WeaponType::BOW: return {124, 211, 107, 255};
    case Data::WeaponType::THROW: return {255, 166, 70, 255};
    case Data::WeaponType::GUN: return {110, 195, 255, 255};
    case Data::WeaponType::ALL: break;
  }
  return {235, 235, 235, 255};
}

BurstLook MuzzleLook(Data::WeaponType type) {
  BurstLook look;
  const engine::Color c = WeaponColor(type);
  look.endColor = {c.r, c.g, c.b, 0};
  switch (type) {
    case Data::WeaponType::GUN:  // a short hot flash
      look.count = 14;
      look.speed = 5;
      look.lifetime = 0.18f;
      look.spread = 35;
      look.size = 0.16f;
      look.color = {255, 245, 190, 255};
      break;
    case Data::WeaponType::THROW:  // a puff behind the throw
      look.count = 9;
      look.speed = 2;
      look.lifetime = 0.3f;
      look.spread = 80;
      look.size = 0.13f;
      look.color = {255, 230, 200, 230};
      break;
    default:  // the bowstring's leaf-green sparkle
      look.count = 8;
      look.speed = 3;
      look.lifetime = 0.25f;
      look.spread = 40;
      look.size = 0.1f;
      look.color = {235, 255, 220, 255};
      break;
  }
  return look;
}

std::shared_ptr<const engine::SkeletonData> HeroSkeleton(const Data::UnitDataDetail& detail) {
  auto data = std::make_shared<engine::SkeletonData>(detail.data.animAsset);
  data->AddAnimation("idle", 1.6f, engine::PuppetMotion::Idle);
  data->AddAnimation("shoot_right", SHOOT_LENGTH, engine::PuppetMotion::Attack).AddEvent("attack", SHOOT_EVENT);
  data->AddAnimation("shoot_left", SHOOT_LENGTH, engine::PuppetMotion::Attack).AddEvent("attack", SHOOT_EVENT);
  data->AddAnimation("skill1", SKILL_LENGTH, engine::PuppetMotion::Cast).AddEvent("skill", SKILL_EVENT);
  data->AddSkin("default", detail.data.avatarFull);
  return data;
}

engine::GameObject& AddWeapon(engine::GameObject& picture, const HeroLook& look, engine::Vec3 at) {
  engine::GameObject& grip = AddChild(picture, "Weapon", at);
  engine::SpriteRenderer& held = AddSprite(grip, "Picture", look.weapon, 0.5f, BattleSorting::HERO + 1);
  held.transform().localRotation = look.weaponTurn;
  return grip;
}

void BuildHero(engine::GameObject& root, const Data::UnitDataDetail& detail,
               const std::shared_ptr<const engine::SkeletonData>& skeletonData, const engine::Prefab* muzzle) {
  root.SetActive(false);  // heroes wait for Appear, which prepares them as they first become active
  const HeroLook look = LookOf(detail.data);
  const engine::Color tone = WeaponColor(detail.data.weaponType);

  HeroController* hero = AddHeroKind(root, detail);  // the kind brings its skill and its aiming guide
  auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonData(skeletonData);
  // The attack motion lunges along `facing`: pointed down, every shot kicks the hero back.
  skeleton->puppetStyle = {0.9f, {0, -1}};

  engine::SpriteRenderer& ring = AddSprite(root, "Stand", "dot", 0.28f, BattleSorting::HERO - 2, tone);
  ring.width = 0.95f;
  ring.opacity = 0.55f;
  ring.transform().localPosition = {0, -0.5f, 0};
  engine::SpriteRenderer& picture = AddSprite(root, "Picture", detail.data.avatarFull, 1.1f, BattleSorting::HERO);

  hero->skeleton = skeleton;
  hero->usingTwoHands = look.twoHands;
  hero->spawnRightPos = &AddChild(root, "HandRight", {0.36f, 0.05f, 0});
  hero->spawnLeftPos = &AddChild(root, "HandLeft", {-0.36f, 0.05f, 0});
  hero->weapons.emplace_back(&AddWeapon(picture.gameObject(), look, {0.36f, 0.05f, 0}));
  if (look.twoHands) hero->weapons.emplace_back(&AddWeapon(picture.gameObject(), look, {-0.36f, 0.05f, 0}));
  hero->targetBone = &AddChild(root, "TargetBone", {0, 6, 0});
  hero->_shootMuzzle = muzzle;

  BurstLook smoke;
  smoke.count = 16;
  smoke.speed = 1.5f;
  smoke.lifetime = 0.3f;
  smoke.size = 0.3f;
  smoke.endSize = 0.45f;
  smoke.direction = 90;
  smoke.spread = 180;
  smoke.color = {230, 225, 215, 200};
  smoke.endColor = {200, 195, 185, 0};
  engine::ParticleBurst& dust = AddBurst(root, "Smoke", smoke, BattleSorting::HERO + 2);
  dust.transform().localPosition = {0, -0.5f, 0};
  dust.gameObject().SetActive(false);
  hero->_smokeFX = &dust.gameObject();

  engine::GameObject& lineObject = AddChild(root, "TargetLine");
  auto* line = lineObject.AddComponent<engine::LineRenderer>();
  line->width = 0.035f;
  line->color = {tone.r, tone.g, tone.b, 110};
  line->endColor = {tone.r, tone.g, tone.b, 0};
  line->sortingOrder = BattleSorting::HERO - 1;
  auto* aim = lineObject.AddComponent<CharTargetLine>();
  aim->_line = line;
  aim->_char = hero->spawnRightPos;
  aim->_target = hero->targetBone;
  lineObject.SetActive(false);
  hero->targetLine = &lineObject;

  if (const Audio::SoundBank* sounds = BattleSounds()) {
    hero->audioSource = root.AddComponent<engine::AudioSource>();
    hero->shotClip = detail.data.weaponType == Data::WeaponType::GUN ? sounds->hitThud : sounds->whoosh;
    hero->_skill1BeginClip = sounds->whoosh;
  }
}

void BuildMuzzle(engine::GameObject& root, Data::WeaponType type) {
  InactiveWhileBuilt building(root);
  auto* muzzle = root.AddComponent<HeroMuzzle>();
  engine::ParticleBurst& flash = AddBurst(root, "Flash", MuzzleLook(type), BattleSorting::EFFECT);
  flash.gameObject().SetActive(false);  // DoShoot shows it
  muzzle->_mainParticle = &flash.gameObject();
}

}  // namespace

std::string HeroPaths::Hero(int id) { return fmt::format("Prefabs/Heroes/Hero_{0}", id); }
std::string HeroPaths::Muzzle(int id) { return fmt::format("Prefabs/Heroes/Muzzle_{0}", id); }

void RegisterHeroTemplates(engine::Resources& resources, const Data::HeroBaseData& heroes) {
  RegisterSkillTemplates(resources);
  for (const Data::UnitDataDetail& detail : heroes.items) {
    const int id = detail.data.id;
    const Data::WeaponType type = detail.data.weaponType;
    const std::string muzzlePath = HeroPaths::Muzzle(id);
    resources.RegisterPrefab(muzzlePath, {muzzlePath, [type](engine::GameObject& root) { BuildMuzzle(root, type); }});
    const engine::Prefab* muzzle = resources.LoadPrefab(muzzlePath);
    const std::string heroPath = HeroPaths::Hero(id);
    resources.RegisterPrefab(heroPath,
                             {heroPath, [detail, skeleton = HeroSkeleton(detail), muzzle](engine::GameObject& root) {
                                BuildHero(root, detail, skeleton, muzzle);
                              }});
  }
}

}  // namespace Tavrin::GamePlay
