#pragma once
#include "game/battle/skills/BlastSkill.h"

namespace Tavrin::GamePlay {

/// Hero05's powder keg: it lands on the aimed point, fizzes for the drop
/// time (its scale stays 1) and blasts.
class Hero05Skill01 : public BlastSkill {
 public:
  engine::Ref<engine::GameObject> _body;  // the keg, gone in the blast
  Audio::Clip _startClip;
  Audio::Clip _endClip;

 protected:
  void OnDrop() override;
  void OnLand() override;
  const Audio::Clip& ExplosionClip() const override { return _endClip; }
  void RestLook() override;
};

}  // namespace Tavrin::GamePlay
