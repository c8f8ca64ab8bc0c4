#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/look/CartoonLook.h"
#include "game/ui/screens/PanelBase.h"

// The pieces the lobby scene is assembled from, one file each.

namespace Tavrin::UI::Lobby {
class ChapterSelectionPopup;
class LobbyUIManager;
class OpenChestPanel;
class PanelHome;
class PanelStage;
class StatusBar;
}  // namespace Tavrin::UI::Lobby

namespace Tavrin::Game {
class Tabbar;
}

namespace Tavrin::LobbyScene {

inline constexpr float STATUS_BAR_HEIGHT = 170;
inline constexpr float TAB_BAR_HEIGHT = 230;

/// A picture that keeps its shape and lets touches through.
inline engine::ui::Image* Picture(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 at,
                                  engine::Vec2 size, const std::string& sprite) {
  auto* image = UI::Look::Node(parent, name, anchor, at, size)->gameObject().AddComponent<engine::ui::Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

/// An empty label in a box of its own.
inline engine::ui::Label* TextAt(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 at,
                                 engine::Vec2 size, float font, engine::Color color, bool outlined) {
  return UI::Look::Text(UI::Look::Node(parent, name, anchor, at, size)->gameObject(), "Text", "", font, color,
                        outlined);
}

/// The top bar with the settings button and the currency counters.
UI::Lobby::StatusBar* BuildStatusBar(engine::GameObject& canvas, UI::Lobby::LobbyUIManager& lobby);
/// The bottom bar of five tabs; the tab screens are wired in afterwards.
Game::Tabbar* BuildTabbar(engine::GameObject& canvas, UI::Lobby::LobbyUIManager& lobby);
/// The home tab under `main` (the space between the two bars).
UI::Lobby::PanelHome* BuildHome(engine::GameObject& main);

/// The heroes tab: the hero list, the selected hero with its stats and buttons, and the weapon list.
UI::PanelBase* BuildHeroesTab(engine::GameObject& main);
/// The squad tab: the four places on the wall and the pull-up list of owned heroes.
UI::PanelBase* BuildSquadTab(engine::GameObject& main);

/// The shop tab: chest offers, the free coin pack and the coin packs on one scrolling page.
UI::PanelBase* BuildShopTab(engine::GameObject& main);
/// The chest screen over the whole lobby, hidden.
UI::Lobby::OpenChestPanel* BuildChestPanel(engine::GameObject& canvas);

/// The events tab: missions with three pages.
UI::PanelBase* BuildMissionTab(engine::GameObject& main);
/// The side panels the home buttons open (ranking, battle pass, patrol), hidden.
struct SidePanels {
  UI::PanelBase* ranking = nullptr;
  UI::PanelBase* battlePass = nullptr;
  UI::PanelBase* patrol = nullptr;
};
SidePanels BuildSidePanels(engine::GameObject& canvas);

}  // namespace Tavrin::LobbyScene
