/*
 * Fills the texts of the button variants: content labels, a notification bubble and two-line price
 * titles with sprite tags. One variant also fades its label after the base button has handled a
 * visual state.
 */
#include "game/ui/controls/ButtonVariants.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace Tavrin::UI {
namespace {

void SetText(const engine::Ref<engine::ui::Label>& label, std::string_view text) {
  if (engine::ui::Label* l = label.Get()) l->text = std::string(text);
}

}  // namespace

void ButtonLabel::SetContent(std::string_view content) { SetText(txtContent, content); }

void ButtonLabel::OnVisualState(engine::ui::SelectionState state) {
  ButtonBase::OnVisualState(state);
  engine::ui::Label* label = txtContent.Get();
  if (!label) return;
  const float alpha = state == engine::ui::SelectionState::Disabled ? textDisableAlpha : textNormalAlpha;
  // Clamping first keeps the product within 0 to 255, so the cast cannot wrap; an alpha of 0.5
  // rounds from 127.5 to 128.
  label->color.a = static_cast<std::uint8_t>(std::lround(engine::Clamp01(alpha) * 255));
}

void ButtonPriceLabel::SetContent(std::string_view content) { SetText(txtContent, content); }

void ButtonPriceLabel::SetBadge(bool show, int amount) {
  engine::ui::Image* badge = imgBadge.Get();
  engine::ui::Label* label = txtNotification.Get();
  if (!badge || !label) return;
  // The amount is written even when the bubble is being hidden.
  label->text = std::to_string(amount);
  badge->SetEnabled(show);
  label->SetEnabled(show);
}

void ButtonPrice::SetValues(int coin, int gem) {
  // The prices reach the screen through txtTitle; without that label SetTitle does nothing.
  SetTitle(fmt::format("Buy\n<size=25><sprite name=gold> {0}  <sprite name=gem> {1}</size>", coin, gem));
}

void ButtonUpgrade::SetValues(int coin, int gem) {
  SetTitle(fmt::format("Upgrade\n<size=25><sprite name=gold> {0}  <sprite name=gem> {1}</size>", coin, gem));
}

}  // namespace Tavrin::UI
