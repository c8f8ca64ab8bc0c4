#pragma once

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

namespace Tavrin::UI {

/// Registers the templates of the shared popups under their resource paths
/// (UIManager's POPUP_* and PANEL_* names): the toasts, both confirmations,
/// the reward summary and the loading screen.
void RegisterScreenTemplates(engine::Resources& resources);

// The builders behind them; each builds an inactive root that covers the screen.
void BuildMessagePopup(engine::GameObject& root);
void BuildConfirmPopup(engine::GameObject& root);
void BuildConfirmPopupWithImage(engine::GameObject& root);
void BuildRewardPanel(engine::GameObject& root);
void BuildPanelLoading(engine::GameObject& root);

}  // namespace Tavrin::UI
