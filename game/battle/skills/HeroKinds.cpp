/*
 * Turns a hero's skill event into skill objects spawned from the battle's hero pool. The aimed
 * point is read once, when the event arrives, and handed down by value. SpawnSkill may return
 * null, so a failed spawn costs a log line and nothing else. One kind spreads its spawns over time
 * in a coroutine and guards itself with a flag, while the others spawn once and keep no state.
 */
#include "game/battle/skills/HeroKinds.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/pool/Pool.h"
#include "engine/util/Random.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/skills/BlastSkill.h"
#include "game/battle/skills/Hero02Skill01.h"

namespace Tavrin::GamePlay {
namespace {

/// The skill object from the hero pool at `at`, unturned, or nullptr (logged)
/// when the battle has no pool or the hero no template.
engine::GameObject* SpawnSkill(const HeroController& hero, engine::Vec3 at) {
  const GameplayManager* manager = GameplayManager::Current();
  engine::Pool* pool = manager ? manager->heroPool.Get() : nullptr;
  const engine::Prefab* prefab = hero.GetSkillPrefab();
  if (!pool || !prefab) {
    engine::Log::Warning("Hero {0}: no {1} for its skill; nothing is released", hero.baseData.data.id,
                         pool ? "skill template" : "hero pool");
    return nullptr;
  }
  return pool->Spawn(*prefab, at, 0);
}

void DropBlast(const HeroController& hero, engine::Vec3 at) {
  engine::GameObject* shot = SpawnSkill(hero, at);
  // A template without a BlastSkill is still spawned, but gets no data and is not begun. The
  // damage data goes in before Begin.
  if (auto* blast = shot ? shot->GetComponent<BlastSkill>() : nullptr) {
    blast->SetData(hero.dmgSkillInfo);
    blast->Begin();
  }
}

}  // namespace

void Hero02::OnSkill1Event() {
  engine::GameObject* shot = SpawnSkill(*this, GetSkillTargetPos());
  if (auto* field = shot ? shot->GetComponent<Hero02Skill01>() : nullptr) field->SetData(dmgSkillInfo);
}

void Hero03::OnSkill1Event() { DropBlast(*this, GetSkillTargetPos()); }

void Hero05::OnSkill1Event() { DropBlast(*this, GetSkillTargetPos()); }

void Hero04::OnSkill1Event() {
  if (_isSkillInProcessing) {
    engine::Log::Error("_isSkillInProcessing is true");
    return;
  }
  // Raised before the coroutine starts, so a second event during the rain is logged and dropped.
  _isSkillInProcessing = true;
  StartCoroutine(IERain(GetSkillTargetPos()));
}

engine::Routine Hero04::IERain(engine::Vec3 target) {
  engine::Random& random = engine::Random::Shared();
  for (int i = 0; i < RAIN_COUNT; ++i) {
    const float u = random.Range(-RAIN_HALF_WIDTH, RAIN_HALF_WIDTH);
    const float v = random.Range(-RAIN_HALF_HEIGHT, RAIN_HALF_HEIGHT);
    DropBlast(*this, {target.x + u, target.y + v, target.z});
    // The wait also follows the last blast, so eight blasts keep the flag up for 4 to 8 seconds in
    // all.
    co_await engine::WaitForSeconds{random.Range(0.5f, 1.0f)};
  }
  _isSkillInProcessing = false;
}

}  // namespace Tavrin::GamePlay
