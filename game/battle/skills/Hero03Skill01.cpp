/*
 * Animates the falling shell and its landing marker during the wait that `BlastSkill` times.
 * `OnDrop` starts tweens lasting exactly `_dropDuration`, so they arrive as the blast begins.
 * `OnLand` hides the parts, and `RestLook` repeats that and restores the marker for the next use.
 */
#include "game/battle/skills/Hero03Skill01.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Tavrin::GamePlay {
namespace {
constexpr float SHADOW_START_SCALE = 2;
constexpr float SHELL_START_SCALE = 1.7f;
}  // namespace

void Hero03Skill01::OnDrop() {
  if (engine::GameObject* shadow = _shadow.Get()) {
    shadow->SetActive(true);
    engine::Transform& t = shadow->transform();
    t.localScale = {SHADOW_START_SCALE, SHADOW_START_SCALE, 1};
    engine::DOScale(t, engine::Vec3{1, 1, 1}, _dropDuration).SetEase(engine::Ease::Linear);
  }
  if (engine::GameObject* reach = _reach.Get()) reach->SetActive(true);
  if (engine::GameObject* shell = _shell.Get()) {
    shell->SetActive(true);
    engine::Transform& t = shell->transform();
    t.localPosition = {0, _shellHeight, 0};
    // Local zero is the skill object's own place, the aimed point. The fall speeds up: halfway
    // through the time only a quarter is done, so from 5 units the shell is still at 3.75.
    engine::DOLocalMove(t, engine::Vec3{}, _dropDuration).SetEase(engine::Ease::InQuad);
    // Bigger while high up, as if it came down towards the ground from the sky.
    t.localScale = {SHELL_START_SCALE, SHELL_START_SCALE, 1};
    engine::DOScale(t, 1.0f, _dropDuration).SetEase(engine::Ease::InQuad);
  }
  Play(_dropClip);
}

// Also called by `RestLook`, on enabling and after the blast, so it must stay harmless when
// nothing is falling.
void Hero03Skill01::OnLand() {
  if (engine::GameObject* shadow = _shadow.Get()) shadow->SetActive(false);
  if (engine::GameObject* reach = _reach.Get()) reach->SetActive(false);
  if (engine::GameObject* shell = _shell.Get()) {
    engine::DOKill(shell->transform());
    shell->SetActive(false);
  }
}

void Hero03Skill01::RestLook() {
  OnLand();
  if (engine::GameObject* shadow = _shadow.Get()) {
    // A running tween would overwrite the scale set next.
    engine::DOKill(shadow->transform());
    shadow->transform().localScale = {SHADOW_START_SCALE, SHADOW_START_SCALE, 1};
  }
}

}  // namespace Tavrin::GamePlay
