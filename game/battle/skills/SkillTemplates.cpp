#include "game/battle/skills/SkillTemplates.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/projectiles/ProjectileBuild.h"
#include "game/battle/projectiles/TemplateKit.h"
#include "game/battle/skills/Hero02Skill01.h"
#include "game/battle/skills/Hero03Skill01.h"
#include "game/battle/skills/Hero05Skill01.h"
#include "game/battle/skills/HeroKinds.h"
#include "game/battle/skills/SkillLook.h"
#include "game/battle/skills/SkillShapes.h"
#include "game/battle/skills/SkillSounds.h"

namespace Tavrin::GamePlay {
namespace {

engine::GameObject& Hidden(engine::GameObject& object) {
  object.SetActive(false);
  return object;
}

GrowAndFade& AddGrowAndFade(engine::GameObject& object, float from, float to, float seconds) {
  auto* grow = object.AddComponent<GrowAndFade>();
  grow->fromScale = from;
  grow->toScale = to;
  grow->duration = seconds;
  return *grow;
}

// ---- Hero01: a piercing arrow ----

void BuildArrow(engine::GameObject& root) {
  InactiveWhileBuilt building(root);
  ProjectileLook look;
  look.sprite = "arrow";
  look.height = 1.5f;
  look.radius = 0.35f;
  look.type = ProjectileType::PIERCING;
  look.despawnOnHit = false;  // flies on through every enemy on its line, up to the field's edge
  look.trail = {255, 226, 110, 230};
  look.trailWidth = 0.22f;
  BuildProjectile<ProjectileController>(root, look).isSkill = true;
  AddSprite(root, "Glow", "dot", 0.7f, BattleSorting::PROJECTILE - 2, {255, 236, 150, 120})
      .transform()
      .localPosition = {0, 0.45f, 0};
}

// ---- Hero02: a poison cloud ----

void BuildPoisonField(engine::GameObject& root, const SkillSounds& sounds) {
  InactiveWhileBuilt building(root);
  auto* field = root.AddComponent<Hero02Skill01>();
  const float d = 2 * Hero02Skill01::DAMAGE_RADIUS;
  engine::GameObject& cloud = Hidden(AddChild(root, "Cloud"));
  AddSprite(cloud, "Pool", "dot", d * 0.5f, SkillSorting::GROUND_MARK, {70, 150, 40, 120}).width = d;
  engine::SpriteRenderer& haze = AddSprite(cloud, "Haze", "dot", d, SkillSorting::FIELD, {140, 235, 90, 80});
  haze.gameObject().AddComponent<Pulse>()->amount = 0.06f;
  AddRing(cloud, "Edge", Hero02Skill01::DAMAGE_RADIUS, 0.08f, {150, 255, 110, 210}, SkillSorting::FIELD + 1);
  engine::SpriteRenderer& flask = AddSprite(cloud, "Flask", "skill_hero02", 1.1f, SkillSorting::BLAST);
  AddGrowAndFade(flask.gameObject(), 0.6f, 1.8f, 0.45f);
  BurstLook bubbles;
  bubbles.count = 18;
  bubbles.speed = 1.8f;
  bubbles.lifetime = 0.7f;
  bubbles.size = 0.4f;
  bubbles.endSize = 0.12f;
  bubbles.gravity = -2.5f;  // they rise
  bubbles.color = {180, 255, 120, 230};
  bubbles.endColor = {90, 200, 60, 0};
  engine::ParticleBurst& puff = AddBurst(cloud, "Puff", bubbles, SkillSorting::SPARKS);
  puff.playOnEnable = false;  // each tick plays it
  field->_mainFX = &cloud;
  field->_tickFX = &puff;
  field->_audioSource = root.AddComponent<engine::AudioSource>();
  field->_burstClip = sounds.poison;
}

// ---- Hero03/04/05: blasts ----

/// The explosion shared by every blast, sized to its damage radius.
engine::GameObject& AddExplosion(engine::GameObject& root, float radius) {
  engine::GameObject& boom = Hidden(AddChild(root, "Explosion"));
  engine::SpriteRenderer& scorch = AddSprite(boom, "Scorch", "dot", radius * 0.8f, SkillSorting::GROUND_MARK,
                                             {50, 35, 30, 140});
  scorch.width = radius * 1.6f;
  AddGrowAndFade(scorch.gameObject(), 0.8f, 1.0f, 1.2f);
  engine::SpriteRenderer& flash = AddSprite(boom, "Flash", "dot", 2 * radius, SkillSorting::BLAST, {255, 240, 170, 230});
  AddGrowAndFade(flash.gameObject(), 0.15f, 1.05f, 0.35f);
  engine::LineRenderer& shock = AddRing(boom, "Shock", radius, 0.16f, {255, 200, 90, 255}, SkillSorting::BLAST + 1);
  AddGrowAndFade(shock.gameObject(), 0.2f, 1.15f, 0.45f);
  engine::SpriteRenderer& bang = AddSprite(boom, "Bang", "skill_hero03", radius, SkillSorting::BLAST + 2);
  AddGrowAndFade(bang.gameObject(), 0.4f, 1.3f, 0.6f);
  BurstLook sparks;
  sparks.count = 28;
  sparks.speed = 7;
  sparks.lifetime = 0.5f;
  sparks.size = 0.26f;
  sparks.endSize = 0.05f;
  sparks.gravity = 4;
  sparks.color = {255, 235, 130, 255};
  sparks.endColor = {255, 90, 30, 0};
  AddBurst(boom, "Sparks", sparks, SkillSorting::SPARKS);
  BurstLook smoke;
  smoke.count = 14;
  smoke.speed = 2.2f;
  smoke.lifetime = 1.0f;
  smoke.size = 0.6f;
  smoke.endSize = 1.1f;
  smoke.gravity = -1;
  smoke.color = {110, 95, 90, 200};
  smoke.endColor = {70, 65, 65, 0};
  AddBurst(boom, "Smoke", smoke, SkillSorting::BLAST - 1);
  return boom;
}

struct ShellLook {
  std::string sprite;
  float turn = 0;  // degrees that make the picture point down
  engine::Color ring;
};

void BuildFallingBlast(engine::GameObject& root, const SkillSounds& sounds, const ShellLook& look) {
  InactiveWhileBuilt building(root);
  auto* blast = root.AddComponent<Hero03Skill01>();
  engine::GameObject& shadow = Hidden(AddChild(root, "Shadow"));
  AddSprite(shadow, "Dark", "dot", 0.7f, SkillSorting::GROUND_MARK, {0, 0, 0, 110}).width = 1.2f;
  engine::GameObject& reach = Hidden(AddChild(root, "Reach"));
  AddRing(reach, "Lock", blast->_dmgRadius, 0.09f, look.ring, SkillSorting::GROUND_MARK + 1);
  engine::GameObject& shell = Hidden(AddChild(root, "Shell"));
  AddSprite(shell, "Picture", look.sprite, 1.2f, SkillSorting::SHELL).transform().localRotation = look.turn;
  blast->_shadow = &shadow;
  blast->_reach = &reach;
  blast->_shell = &shell;
  blast->_mainFX = &AddExplosion(root, blast->_dmgRadius);
  blast->_audioSource = root.AddComponent<engine::AudioSource>();
  blast->_dropClip = sounds.drop;
  blast->_explosionClip = sounds.explosion;
}

void BuildKeg(engine::GameObject& root, const SkillSounds& sounds) {
  InactiveWhileBuilt building(root);
  auto* keg = root.AddComponent<Hero05Skill01>();
  engine::GameObject& body = Hidden(AddChild(root, "Keg"));
  AddRing(body, "Reach", keg->_dmgRadius, 0.08f, {255, 120, 60, 200}, SkillSorting::GROUND_MARK + 1);
  engine::SpriteRenderer& barrel = AddSprite(body, "Barrel", "skill_hero05", 1.1f, SkillSorting::SHELL);
  Pulse* shiver = barrel.gameObject().AddComponent<Pulse>();
  shiver->amount = 0.1f;
  shiver->period = 0.25f;
  BurstLook fizz;
  fizz.count = 10;
  fizz.speed = 2.5f;
  fizz.lifetime = 0.35f;
  fizz.size = 0.14f;
  fizz.endSize = 0.03f;
  fizz.direction = 90;
  fizz.spread = 70;
  fizz.color = {255, 250, 200, 255};
  fizz.endColor = {255, 150, 40, 0};
  AddBurst(body, "Fuse", fizz, SkillSorting::SPARKS).transform().localPosition = {0, 0.6f, 0};
  keg->_body = &body;
  keg->_mainFX = &AddExplosion(root, keg->_dmgRadius);
  keg->_audioSource = root.AddComponent<engine::AudioSource>();
  keg->_startClip = sounds.fuse;
  keg->_endClip = sounds.explosion;
}

void Register(engine::Resources& resources, int kind, std::function<void(engine::GameObject&)> build) {
  const std::string path = SkillPaths::Skill(kind);
  resources.RegisterPrefab(path, {path, std::move(build)});
}

}  // namespace

std::string SkillPaths::Skill(int heroKind) { return fmt::format("Prefabs/Skills/Hero0{0}", heroKind); }

void RegisterSkillTemplates(engine::Resources& resources) {
  const SkillSounds sounds = SkillSounds::Create();
  Register(resources, 1, [](engine::GameObject& root) { BuildArrow(root); });
  Register(resources, 2, [sounds](engine::GameObject& root) { BuildPoisonField(root, sounds); });
  Register(resources, 3, [sounds](engine::GameObject& root) {
    BuildFallingBlast(root, sounds, {"fx_shell", 180, {255, 70, 50, 220}});
  });
  Register(resources, 4, [sounds](engine::GameObject& root) {
    BuildFallingBlast(root, sounds, {"skill_hero04", 45, {255, 150, 40, 220}});
  });
  Register(resources, 5, [sounds](engine::GameObject& root) { BuildKeg(root, sounds); });
}

}  // namespace Tavrin::GamePlay
