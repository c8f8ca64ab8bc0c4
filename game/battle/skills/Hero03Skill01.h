#pragma once
#include "game/battle/skills/BlastSkill.h"

namespace Tavrin::GamePlay {

/// A shell falling on the aimed point (Hero03, and the rain of Hero04): its
/// landing marker shrinks from twice its size while the shell drops, inside a
/// ring of the blast's real reach, then it blasts.
class Hero03Skill01 : public BlastSkill {
 public:
  engine::Ref<engine::GameObject> _shadow;  // the landing marker
  engine::Ref<engine::GameObject> _reach;   // the ring of the damage radius, shown while the shell falls
  engine::Ref<engine::GameObject> _shell;   // what falls, from high above the point
  float _shellHeight = 5;                   // world units it falls
  Audio::Clip _dropClip;
  Audio::Clip _explosionClip;

 protected:
  void OnDrop() override;
  void OnLand() override;
  const Audio::Clip& ExplosionClip() const override { return _explosionClip; }
  void RestLook() override;
};

}  // namespace Tavrin::GamePlay
