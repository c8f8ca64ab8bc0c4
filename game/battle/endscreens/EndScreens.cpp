/*
 * Puts the three end screens on one sorted canvas, so that they share a single place in the
 * drawing order.
 */
#include "game/battle/endscreens/EndScreens.h"

#include "engine/ui/RectTransform.h"
#include "game/battle/endscreens/GameOverPanel.h"
#include "game/battle/endscreens/PausePanel.h"
#include "game/battle/endscreens/ResultPanel.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::GamePlay {
namespace {
constexpr int CANVAS_ORDER = 60;  // over the HUD, under the shared popups (100)
}

EndScreens CreateEndScreens(engine::GameObject& canvasRoot) {
  engine::GameObject& layer = UI::Look::Fill(canvasRoot, "EndScreens")->gameObject();
  UI::Look::SortedCanvas(layer, CANVAS_ORDER);
  // The values follow the member order of EndScreens, and braces evaluate left to right, so the
  // pause panel is built first.
  return {&BuildPausePanel(layer), &BuildResultPanel(layer), &BuildGameOverPanel(layer)};
}

}  // namespace Tavrin::GamePlay
