/*
 * Assembles the hero and muzzle flash templates in code, piece by piece. HeroSkeleton makes the
 * animation data once per kind, and BuildHero receives it through HeroTemplate together with the
 * muzzle template that the hero keeps for its shots. BuildHero then adds child objects to the root
 * and hands their addresses to the HeroController, so the controller finds its hands, weapons,
 * aiming line and dust by reference. BuildMuzzle makes the flash that HeroMuzzle::DoShoot later
 * switches on.
 */
#include "game/battle/heroes/HeroTemplates.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/LineRenderer.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/BattleLooks.h"
#include "game/battle/heroes/CharTargetLine.h"
#include "game/battle/heroes/HeroController.h"
#include "game/battle/heroes/HeroMuzzle.h"
#include "game/battle/projectiles/TemplateKit.h"
#include "game/battle/skills/HeroKinds.h"

namespace Tavrin::GamePlay {
namespace {

constexpr float SHOOT_LENGTH = 1.0f;  // seconds of one shooting loop at attack rate 1
// Counted from the start of the loop, so it must stay below SHOOT_LENGTH: at attack rate 1 the
// shot lands 0.35 s in and 0.65 s of the motion follows.
constexpr float SHOOT_EVENT = 0.35f;  // where in it the shot lands
constexpr float SKILL_LENGTH = 1.2f;
// Halfway through the 1.2 s cast; it has to stay below SKILL_LENGTH for the event to fall inside
// the motion.
constexpr float SKILL_EVENT = 0.6f;

// Returns the grip, not the sprite. The look's own turn sits on the inner picture, so code that
// rotates the grip does not overwrite it.
engine::GameObject& AddWeapon(engine::GameObject& picture, const WeaponLook& look, engine::Vec3 at) {
  engine::GameObject& grip = AddChild(picture, "Weapon", at);
  engine::SpriteRenderer& held = AddSprite(grip, "Picture", look.sprite, 0.5f, BattleSorting::HERO + 1);
  held.transform().localRotation = look.turn;
  return grip;
}

}  // namespace

std::string HeroPaths::Hero(int id) { return fmt::format("Prefabs/Heroes/Hero_{0}", id); }
std::string HeroPaths::Muzzle(int id) { return fmt::format("Prefabs/Heroes/Muzzle_{0}", id); }

std::shared_ptr<const engine::SkeletonData> HeroSkeleton(const Data::UnitDataDetail& detail) {
  auto data = std::make_shared<engine::SkeletonData>(detail.data.animAsset);
  data->AddAnimation("idle", 1.6f, engine::PuppetMotion::Idle);
  // Both shooting motions share one length and one event time, so a shot lands at the same moment
  // from either hand. The event names are what listeners match, so renaming one here means
  // renaming it there too.
  data->AddAnimation("shoot_right", SHOOT_LENGTH, engine::PuppetMotion::Attack).AddEvent("attack", SHOOT_EVENT);
  data->AddAnimation("shoot_left", SHOOT_LENGTH, engine::PuppetMotion::Attack).AddEvent("attack", SHOOT_EVENT);
  data->AddAnimation("skill1", SKILL_LENGTH, engine::PuppetMotion::Cast).AddEvent("skill", SKILL_EVENT);
  data->AddSkin("default", detail.data.avatarFull);
  return data;
}

void BuildHero(engine::GameObject& root, const HeroTemplate& kind, const BattleLooks& looks) {
  root.SetActive(false);  // heroes wait for Appear, which prepares them as they first become active
  const Data::UnitDataDetail& detail = kind.detail;
  const WeaponLook& look = looks.WeaponOf(detail.data.id, detail.data.weaponType);
  const engine::Color tone = looks.WeaponColor(detail.data.weaponType);

  // Added first because the rest of the function fills in this controller's fields.
  HeroController* hero = AddHeroKind(root, detail);  // the kind brings its skill and its aiming guide
  auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonData(kind.skeleton);
  // The attack motion lunges along `facing`: pointed down, every shot kicks the hero back.
  skeleton->puppetStyle = {0.9f, {0, -1}};

  // Draw order around HERO: ring -2, aiming line -1, picture 0, weapons +1, dust +2. The ring
  // therefore lies under everything and the dust covers the hero's feet.
  engine::SpriteRenderer& ring = AddSprite(root, "Stand", "dot", 0.28f, BattleSorting::HERO - 2, tone);
  ring.width = 0.95f;
  ring.opacity = 0.55f;
  ring.transform().localPosition = {0, -0.5f, 0};
  engine::SpriteRenderer& picture = AddSprite(root, "Picture", detail.data.avatarFull, 1.1f, BattleSorting::HERO);

  hero->skeleton = skeleton;
  hero->usingTwoHands = look.twoHands;
  hero->spawnRightPos = &AddChild(root, "HandRight", {0.36f, 0.05f, 0});
  hero->spawnLeftPos = &AddChild(root, "HandLeft", {-0.36f, 0.05f, 0});
  // Weapons hang on the picture and so move with it, while the spawn points hang on the root. Both
  // use the same offsets, so a change to a hand position belongs in both places.
  hero->weapons.emplace_back(&AddWeapon(picture.gameObject(), look, {0.36f, 0.05f, 0}));
  if (look.twoHands) hero->weapons.emplace_back(&AddWeapon(picture.gameObject(), look, {-0.36f, 0.05f, 0}));
  // Starts 6 units straight above the hero, which gives the aiming line a direction before there
  // is a target.
  hero->targetBone = &AddChild(root, "TargetBone", {0, 6, 0});
  hero->_shootMuzzle = kind.muzzle;

  engine::ParticleBurst& dust = AddBurst(root, "Smoke", looks.bursts.heroDust, BattleSorting::HERO + 2);
  dust.transform().localPosition = {0, -0.5f, 0};
  dust.gameObject().SetActive(false);
  hero->_smokeFX = &dust.gameObject();

  engine::GameObject& lineObject = AddChild(root, "TargetLine");
  auto* line = lineObject.AddComponent<engine::LineRenderer>();
  line->width = 0.035f;
  line->color = {tone.r, tone.g, tone.b, 110};
  // Same tone with alpha 0, so the line fades from 110 at the hand to nothing at the target end.
  line->endColor = {tone.r, tone.g, tone.b, 0};
  line->sortingOrder = BattleSorting::HERO - 1;
  auto* aim = lineObject.AddComponent<CharTargetLine>();
  aim->_line = line;
  aim->_char = hero->spawnRightPos;
  aim->_target = hero->targetBone;
  lineObject.SetActive(false);
  hero->targetLine = &lineObject;

  // Without a sound bank the hero gets no audio source and its clips stay unset.
  if (const Audio::SoundBank* sounds = BattleSounds()) {
    hero->audioSource = root.AddComponent<engine::AudioSource>();
    hero->shotClip = detail.data.weaponType == Data::WeaponType::GUN ? sounds->hitThud : sounds->whoosh;
    hero->_skill1BeginClip = sounds->whoosh;
  }
}

// The flash is a child of the root, so DoShoot can switch it off and on to replay it without
// switching off the HeroMuzzle that times the despawn.
void BuildMuzzle(engine::GameObject& root, const BurstLook& flashLook) {
  InactiveWhileBuilt building(root);
  auto* muzzle = root.AddComponent<HeroMuzzle>();
  engine::ParticleBurst& flash = AddBurst(root, "Flash", flashLook, BattleSorting::EFFECT);
  flash.gameObject().SetActive(false);  // DoShoot shows it
  muzzle->_mainParticle = &flash.gameObject();
}

}  // namespace Tavrin::GamePlay
