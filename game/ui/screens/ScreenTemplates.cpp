/*
 * Pairs each shared screen's resource path with its builder in one local table and registers every
 * row, so a further screen needs one more row and a builder that takes the root object.
 */
#include "game/ui/screens/ScreenTemplates.h"

#include <string>

#include "engine/resources/Resources.h"
#include "game/ui/UIManager.h"

namespace Tavrin::UI {

void RegisterScreenTemplates(engine::Resources& resources) {
  const struct {
    std::string_view path;
    void (*build)(engine::GameObject&);
  } templates[] = {
      {UIManager::POPUP_MESSAGE, BuildMessagePopup},
      {UIManager::POPUP_CONFIRM, BuildConfirmPopup},
      {UIManager::POPUP_CONFIRM_WITH_IMAGE, BuildConfirmPopupWithImage},
      {UIManager::PANEL_REWARD, BuildRewardPanel},
      {UIManager::PANEL_LOADING, BuildPanelLoading},
  };
  for (const auto& t : templates) resources.RegisterPrefab(std::string(t.path), engine::Prefab{{}, t.build});
}

}  // namespace Tavrin::UI
