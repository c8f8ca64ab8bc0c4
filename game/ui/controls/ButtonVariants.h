#pragma once
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/controls/ButtonBase.h"

namespace Tavrin::UI {

/// A button with a content label that fades while the button is disabled.
class ButtonLabel : public ButtonBase {
 public:
  engine::Ref<engine::ui::Label> txtContent;
  float textDisableAlpha = 0.5f;
  float textNormalAlpha = 1;

  void SetContent(std::string_view content);

 protected:
  void OnVisualState(engine::ui::SelectionState state) override;
};

/// A price button with a small notification bubble.
class ButtonPriceLabel : public ButtonBase {
 public:
  engine::Ref<engine::ui::Label> txtContent;
  engine::Ref<engine::ui::Image> imgBadge;
  engine::Ref<engine::ui::Label> txtNotification;

  void SetContent(std::string_view content);
  /// Shows `amount` in the bubble, or hides the bubble; needs both parts.
  void SetBadge(bool show, int amount);
};

/// "Buy" with a coin and a gem price in the title.
class ButtonPrice : public ButtonBase {
 public:
  engine::Ref<engine::ui::Label> txtContent;
  engine::Ref<engine::GameObject> CoinBar, GemBar;
  engine::Ref<engine::ui::Label> txtCoin, txtGem;

  void SetValues(int coin, int gem);
};

/// "Upgrade" with a coin and a gem price in the title.
class ButtonUpgrade : public ButtonBase {
 public:
  engine::Ref<engine::GameObject> CoinBar, GemBar;
  engine::Ref<engine::ui::Label> txtCoin, txtGem;

  void SetValues(int coin, int gem);
};

}  // namespace Tavrin::UI
