/*
 * Refreshes the interface from the battle once per Update, and does nothing while the battle
 * reference is empty. The purse and the wall read the battle's own numbers, but the wave clock and
 * the skill pies are worked out from game time alone, so they keep no state between frames.
 */
#include "examples/sample/SampleHudLive.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "examples/sample/SampleBattle.h"

namespace engine::sample {
namespace {

// 12345 -> "12,345", as the purse shows it.
std::string Grouped(int value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Works from the right so the places still to come don't shift: 1234567 gets its commas at 4,
  // then at 1. Stopping at 0 keeps 123 from becoming ",123".
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

void SetText(const Ref<ui::Label>& label, std::string text) {
  // Assigns only when the text differs, so an unchanged label isn't touched every frame.
  if (ui::Label* l = label.Get(); l && l->text != text) l->text = std::move(text);
}

}  // namespace

void SampleHudLive::Update() {
  const SampleBattle* b = battle.Get();
  if (!b) return;
  const float now = static_cast<float>(Time::GameTime());
  SetText(coins, Grouped(b->coins));

  const float share = b->WallShare();
  if (ui::Image* fill = wallFill.Get()) {
    fill->fillAmount = share;
    // Green while the wall stands firm, towards red as it crumbles.
    fill->color = Lerp(Color{255, 120, 90, 255}, Color::White(), Clamp01((share - 0.25f) / 0.5f));
  }
  SetText(wallText, fmt::format("{0} / {1}", std::lround(b->wallHealth), std::lround(b->wallMaxHealth)));

  // Runs from 20 down to just above 0, then starts over, so the rounded-up text shows 20 to 1 and
  // never 0. At time 0 the shift of 7 leaves 13 seconds.
  const float waveLeft = WAVE_SECONDS - std::fmod(now + 7, WAVE_SECONDS);
  if (ui::Image* fill = clockFill.Get()) fill->fillAmount = waveLeft / WAVE_SECONDS;
  SetText(clockText, fmt::format("0:{0:02}", static_cast<int>(std::ceil(waveLeft))));

  for (Skill& s : skills) {
    // One cycle is the cooldown plus the ready time. With a cooldown of 10 and no offset, second 4
    // leaves 6, seconds 10 to 13 leave 0, and then the count restarts at 10.
    const float left = std::max(0.0f, s.cooldown - std::fmod(now + s.offset, s.cooldown + READY_SECONDS));
    if (ui::Image* pie = s.pie.Get()) pie->fillAmount = s.cooldown > 0 ? left / s.cooldown : 0;
    SetText(s.seconds, left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : std::string());
  }
}

}  // namespace engine::sample
