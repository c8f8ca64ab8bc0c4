/*
 * Assembles the template objects of the hero skills. Each area skill's build adds its controller
 * to the root, hangs pictures, rings and particle bursts under child objects, and hands those
 * children and the sound clips to the controller's fields. The arrow instead goes through the
 * shared projectile build with an adjusted look. Parts that must not show at once start inactive,
 * and the falling blast and the keg share one explosion sized by their controller's damage radius.
 */
#include "game/battle/skills/SkillTemplates.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/BattleLooks.h"
#include "game/battle/projectiles/ProjectileBuild.h"
#include "game/battle/projectiles/TemplateKit.h"
#include "game/battle/skills/Hero02Skill01.h"
#include "game/battle/skills/Hero03Skill01.h"
#include "game/battle/skills/Hero05Skill01.h"
#include "game/battle/skills/SkillLook.h"
#include "game/battle/skills/SkillShapes.h"
#include "game/battle/skills/SkillSounds.h"

namespace Tavrin::GamePlay {
namespace {

// Returns the object it was given, so a child can be created, switched off and bound to a
// reference in one expression.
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

/// The explosion shared by every blast, sized to its damage radius.
engine::GameObject& AddExplosion(engine::GameObject& root, float radius, const BattleLooks& looks) {
  engine::GameObject& boom = Hidden(AddChild(root, "Explosion"));
  // The mark is twice as wide as the size passed here (1.6 against 0.8 radii), which flattens the
  // dot so that it seems to lie on the ground. Its 1.2 seconds are the longest of the four growing
  // parts, so the explosion must stay active at least that long for the mark to finish.
  engine::SpriteRenderer& scorch =
      AddSprite(boom, "Scorch", "dot", radius * 0.8f, SkillSorting::GROUND_MARK, looks.colors.blastScorch);
  scorch.width = radius * 1.6f;
  AddGrowAndFade(scorch.gameObject(), 0.8f, 1.0f, 1.2f);
  // The size is the blast's diameter and the last scale is 1.05, so the flash ends just past the
  // damage radius: for radius 2 it grows from 0.6 to 4.2 across.
  engine::SpriteRenderer& flash =
      AddSprite(boom, "Flash", "dot", 2 * radius, SkillSorting::BLAST, looks.colors.blastFlash);
  AddGrowAndFade(flash.gameObject(), 0.15f, 1.05f, 0.35f);
  engine::LineRenderer& shock = AddRing(boom, "Shock", radius, 0.16f, looks.colors.blastShock, SkillSorting::BLAST + 1);
  AddGrowAndFade(shock.gameObject(), 0.2f, 1.15f, 0.45f);
  engine::SpriteRenderer& bang = AddSprite(boom, "Bang", "skill_hero03", radius, SkillSorting::BLAST + 2);
  AddGrowAndFade(bang.gameObject(), 0.4f, 1.3f, 0.6f);
  AddBurst(boom, "Sparks", looks.bursts.blastSparks, SkillSorting::SPARKS);
  // One order below the flash, so the smoke stays behind the flash, the shock ring and the
  // picture.
  AddBurst(boom, "Smoke", looks.bursts.blastSmoke, SkillSorting::BLAST - 1);
  return boom;
}

}  // namespace

// Skill(3) gives "Prefabs/Skills/Hero03"; the zero is part of the text, so the pattern suits
// one-digit kinds only.
std::string SkillPaths::Skill(int heroKind) { return fmt::format("Prefabs/Skills/Hero0{0}", heroKind); }

// ---- Hero01: a piercing arrow ----

void BuildSkillArrow(engine::GameObject& root, const BattleLooks& looks) {
  InactiveWhileBuilt building(root);
  // A copy, so the changes below leave the shared looks as they were.
  ProjectileLook look = looks.shots.skillArrow;
  look.type = ProjectileType::PIERCING;
  look.despawnOnHit = false;  // flies on through every enemy on its line, up to the field's edge
  BuildProjectile<ProjectileController>(root, look).isSkill = true;
  AddSprite(root, "Glow", "dot", 0.7f, BattleSorting::PROJECTILE - 2, looks.colors.arrowGlow)
      .transform()
      .localPosition = {0, 0.45f, 0};
}

// ---- Hero02: a poison cloud ----

void BuildPoisonField(engine::GameObject& root, const BattleLooks& looks, const SkillSounds& sounds) {
  InactiveWhileBuilt building(root);
  auto* field = root.AddComponent<Hero02Skill01>();
  // The pictures take their size from the same constant as the damage, so the cloud shown and the
  // area hurt change together.
  const float d = 2 * Hero02Skill01::DAMAGE_RADIUS;
  engine::GameObject& cloud = Hidden(AddChild(root, "Cloud"));
  // Half as high as it is wide, to look like a puddle seen at a slant.
  AddSprite(cloud, "Pool", "dot", d * 0.5f, SkillSorting::GROUND_MARK, looks.colors.poisonPool).width = d;
  engine::SpriteRenderer& haze = AddSprite(cloud, "Haze", "dot", d, SkillSorting::FIELD, looks.colors.poisonHaze);
  haze.gameObject().AddComponent<Pulse>()->amount = 0.06f;
  AddRing(cloud, "Edge", Hero02Skill01::DAMAGE_RADIUS, 0.08f, looks.colors.poisonEdge, SkillSorting::FIELD + 1);
  engine::SpriteRenderer& flask = AddSprite(cloud, "Flask", "skill_hero02", 1.1f, SkillSorting::BLAST);
  AddGrowAndFade(flask.gameObject(), 0.6f, 1.8f, 0.45f);
  engine::ParticleBurst& puff = AddBurst(cloud, "Puff", looks.bursts.poisonBubbles, SkillSorting::SPARKS);
  puff.playOnEnable = false;  // each tick plays it
  // The cloud object holds the pool, haze, edge, flask and puff, so the controller can show or
  // hide them all through this one reference.
  field->_mainFX = &cloud;
  field->_tickFX = &puff;
  field->_audioSource = root.AddComponent<engine::AudioSource>();
  field->_burstClip = sounds.poison;
}

// ---- Hero03/04/05: blasts ----

void BuildFallingBlast(engine::GameObject& root, const BattleLooks& looks, const SkillSounds& sounds,
                       const ShellLook& look) {
  InactiveWhileBuilt building(root);
  // The controller comes first because its _dmgRadius sizes both the lock-on ring and the
  // explosion below.
  auto* blast = root.AddComponent<Hero03Skill01>();
  engine::GameObject& shadow = Hidden(AddChild(root, "Shadow"));
  AddSprite(shadow, "Dark", "dot", 0.7f, SkillSorting::GROUND_MARK, {0, 0, 0, 110}).width = 1.2f;
  engine::GameObject& reach = Hidden(AddChild(root, "Reach"));
  AddRing(reach, "Lock", blast->_dmgRadius, 0.09f, look.ring, SkillSorting::GROUND_MARK + 1);
  engine::GameObject& shell = Hidden(AddChild(root, "Shell"));
  // The turn goes on the picture, not on the shell object, so the shell's own rotation stays free
  // of the sprite's drawing direction.
  AddSprite(shell, "Picture", look.sprite, 1.2f, SkillSorting::SHELL).transform().localRotation = look.turn;
  blast->_shadow = &shadow;
  blast->_reach = &reach;
  blast->_shell = &shell;
  // The explosion hangs under the root beside the shell, so it can show while the shell is hidden.
  blast->_mainFX = &AddExplosion(root, blast->_dmgRadius, looks);
  blast->_audioSource = root.AddComponent<engine::AudioSource>();
  blast->_dropClip = sounds.drop;
  blast->_explosionClip = sounds.explosion;
}

void BuildKeg(engine::GameObject& root, const BattleLooks& looks, const SkillSounds& sounds) {
  InactiveWhileBuilt building(root);
  auto* keg = root.AddComponent<Hero05Skill01>();
  engine::GameObject& body = Hidden(AddChild(root, "Keg"));
  // The ring is a child of the keg's body, so the warning of the reach appears and vanishes with
  // the keg.
  AddRing(body, "Reach", keg->_dmgRadius, 0.08f, looks.colors.kegReach, SkillSorting::GROUND_MARK + 1);
  engine::SpriteRenderer& barrel = AddSprite(body, "Barrel", "skill_hero05", 1.1f, SkillSorting::SHELL);
  // A small, quick pulse makes the barrel tremble while the fuse burns.
  Pulse* shiver = barrel.gameObject().AddComponent<Pulse>();
  shiver->amount = 0.1f;
  shiver->period = 0.25f;
  AddBurst(body, "Fuse", looks.bursts.kegFuse, SkillSorting::SPARKS).transform().localPosition = {0, 0.6f, 0};
  keg->_body = &body;
  // Kept outside the body, so hiding the keg does not hide its blast.
  keg->_mainFX = &AddExplosion(root, keg->_dmgRadius, looks);
  keg->_audioSource = root.AddComponent<engine::AudioSource>();
  keg->_startClip = sounds.fuse;
  keg->_endClip = sounds.explosion;
}

}  // namespace Tavrin::GamePlay
