/*
 * Plays one floating number: Show resets the label, queues a rise and then a fade, and the last
 * step of that sequence hands the object back to its pool.
 */
#include "game/battle/damage/DamageText.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolManager.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"

namespace Tavrin::GamePlay {

void DamageText::Show(std::string_view text, bool critical) {
  WorldText* label = txtDmg.Get();
  if (!label) {
    engine::Log::Once(engine::LogLevel::Warning,
                      fmt::format("DamageText on \"{0}\" has no text to show", gameObject().name));
    // Only the end of a flight returns the object, and without a label no flight starts, so it has
    // to go back here.
    return ReturnToPool();
  }
  engine::Tweens::Kill(this);  // a reused number drops the flight it was still on
  engine::Transform& t = label->transform();
  t.localPosition = {};
  const float size = critical ? critScale : 1.0f;
  t.localScale = {size, size, 1};
  label->text = text;
  label->color = critical ? critColor : normalColor;
  label->opacity = 1;

  const float drift = engine::Random::Looks().Range(-0.5f, 0.5f);
  engine::Sequence flight = engine::Tweens::NewSequence();
  flight.Append(engine::DOLocalMove(t, {drift, yTarget, 0}, timeToMove).SetEase(engine::Ease::Linear));
  // Appended, so it waits for the rise: with the default times the number climbs for 0.5 s, fades
  // for 0.5 s and leaves after 1 s.
  flight.Append(
      engine::Tweens::To([label] { return label->opacity; }, [label](float v) { label->opacity = v; }, 0.0f, timeToFade)
          .SetEase(engine::Ease::Linear)
          .SetTarget(label));
  flight.AppendCallback([this] { ReturnToPool(); });
  // This target is what Kill(this) looks for; an old flight left running would send a reused
  // number back to the pool too early.
  flight.SetTarget(this);
}

void DamageText::ReturnToPool() {
  if (WorldText* label = txtDmg.Get()) label->transform().localPosition = {};
  if (engine::Pool* pool = engine::PoolManager::Get(poolName)) {
    pool->Despawn(&gameObject());
  } else {
    gameObject().SetActive(false);  // no pool to go back to: at least stop showing
  }
}

}  // namespace Tavrin::GamePlay
