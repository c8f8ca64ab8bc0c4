#include "game/battle/wall/WallHPBar.h"

#include <fmt/format.h>

namespace Tavrin::GamePlay {
namespace {

// Written in place: a hit on the wall allocates nothing, however long the numbers.
void WriteHealth(engine::ui::Label* label, int current, int max) {
  if (!label) return;
  char buffer[32];
  const auto written = fmt::format_to_n(buffer, sizeof buffer, "{0}/{1}", current, max);
  label->text.assign(buffer, written.out);
}

}  // namespace

void WallHPBar::UpdateHPBar(int current, int max) {
  engine::ui::Slider* bar = slider.Get();
  engine::ui::Image* fill = _imgFill.Get();
  engine::ui::Label* text = txtHP.Get();
  if (current >= max) {
    _currentPercent = 100;
    if (fill) fill->color = _highColor;
    if (bar) bar->SetValueWithoutNotify(1);
    WriteHealth(text, max, max);
    return;
  }
  const float fraction = static_cast<float>(current) / static_cast<float>(max);
  // From the whole numbers, so 300 of 500 is exactly 60 % and sits on the threshold, not just above it.
  _currentPercent = static_cast<float>(100.0 * current / max);
  if (bar) bar->SetValueWithoutNotify(fraction);
  WriteHealth(text, current, max);
  if (fill)
    fill->color = _currentPercent > _mediumHP ? _highColor : _currentPercent > _lowHP ? _mediumColor : _lowColor;
}

}  // namespace Tavrin::GamePlay
