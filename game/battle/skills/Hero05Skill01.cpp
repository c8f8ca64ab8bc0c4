/*
 * Shows the keg and plays its clip during the wait, hides it at the blast, and restores scale 1
 * whenever the skill rests.
 */
#include "game/battle/skills/Hero05Skill01.h"

#include "engine/core/GameObject.h"

namespace Tavrin::GamePlay {

void Hero05Skill01::OnDrop() {
  if (engine::GameObject* body = _body.Get()) body->SetActive(true);
  Play(_startClip);
}

void Hero05Skill01::OnLand() {
  if (engine::GameObject* body = _body.Get()) body->SetActive(false);
}

void Hero05Skill01::RestLook() {
  OnLand();
  transform().localScale = {1, 1, 1};
}

}  // namespace Tavrin::GamePlay
