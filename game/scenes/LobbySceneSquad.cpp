/*
 * Builds the squad tab: a title, a wall with four hero slots, a hint and a hero list that moves in
 * from the bottom edge. A single PanelFormation is created first and passed to both helpers, which
 * store the slots, the list and its two resting positions in it. The tab is returned switched off.
 */
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "game/lobby/squad/HeroSelectionCell.h"
#include "game/lobby/squad/HeroSlotButton.h"
#include "game/lobby/squad/PanelFormation.h"
#include "game/scenes/LobbySceneParts.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::LobbyScene {

namespace Look = UI::Look;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::RectTransform;
using UI::Lobby::PanelFormation;

namespace {

constexpr Look::Palette WALL{{214, 150, 96, 255}, {150, 92, 52, 255}};
// Also used for the shown and hidden positions in BuildHeroList, so a new height moves both along
// with it.
constexpr Vec2 LIST_SIZE{1060, 620};

/// The wall with its four places.
void BuildWall(GameObject& root, PanelFormation& panel) {
  GameObject& wall = Look::Node(root, "Wall", {0.5f, 1}, {0, -400}, {1050, 440})->gameObject();
  Look::Panel(wall, WALL, 40, 8)->raycastTarget = false;
  for (int row = 0; row < 3; ++row) {  // the mortar lines
    GameObject& line =
        Look::Node(wall, "Mortar", {0.5f, 0.5f}, {0, -120.0f + 120.0f * static_cast<float>(row)}, {1000, 8})
            ->gameObject();
    Look::Panel(line, {{120, 70, 40, 120}, {120, 70, 40, 120}}, 4, 0, false)->raycastTarget = false;
  }
  // The slots are centred at x = -384, -128, 128 and 384. They are appended from left to right, so
  // a slot's number equals its index in _slots. This relies on an empty list, so call BuildWall
  // once per panel.
  for (int i = 0; i < 4; ++i)
    panel._slots.emplace_back(
        UI::Lobby::HeroSlotButton::Create(wall, i, {-384.0f + 256.0f * static_cast<float>(i), 0}));
}

/// The list of owned heroes that slides up from the bottom.
void BuildHeroList(GameObject& root, PanelFormation& panel) {
  RectTransform* list = Look::Node(root, "HeroList", {0.5f, 0}, {}, LIST_SIZE);
  GameObject& g = list->gameObject();
  Look::Panel(g, Look::SKY, 56, 8);
  Look::Ribbon(g, {0, 40}, 620, engine::Localization::Shared().Get("SQUAD_YOUR_HEROES"), Look::GREEN);
  panel._btnCloseList = Look::Button(g, "CloseList", {1, 1}, {-60, -60}, {100, 100}, "X", Look::RED);
  RectTransform* viewport = Look::Node(g, "Viewport", {0.5f, 0.5f}, {0, -50}, {1000, 480});
  viewport->gameObject().AddComponent<engine::ui::RectMask>();
  // The clear image catches drags in the gaps between the hero cells.
  viewport->gameObject().AddComponent<engine::ui::Image>()->color = Color::Clear();
  RectTransform* content = Look::Fill(viewport->gameObject(), "Content");
  viewport->gameObject().AddComponent<engine::ui::ScrollView>()->content = content;
  panel._scrollHero = list;
  panel._scrollHeroContent = content;
  // A pointer to the shared template, not a cell of this list; the panel does not own it.
  panel._heroCellPrefab = &UI::Lobby::HeroSelectionCell::Template();
  // Both points are the centre of the list, measured from the bottom edge of the tab. With a
  // height of 620 the shown y is 320, which leaves a gap of 10 below the list, and the hidden y is
  // -350, which puts its top 40 below the edge.
  panel._listShownAt = {0, LIST_SIZE.y * 0.5f + 10};
  panel._listHiddenAt = {0, -LIST_SIZE.y * 0.5f - 40};
}

}  // namespace

UI::PanelBase* BuildSquadTab(GameObject& main) {
  RectTransform* root = Look::Fill(main, "PanelFormation");
  auto* panel = root->gameObject().AddComponent<PanelFormation>();
  GameObject& g = root->gameObject();
  Look::Ribbon(g, {0, -90}, 640, engine::Localization::Shared().Get("SQUAD_TITLE"), Look::BLUE);
  BuildWall(g, *panel);
  GameObject& hint = Look::Node(g, "Hint", {0.5f, 1}, {0, -700}, {980, 120})->gameObject();
  Look::Panel(hint, Look::CREAM, 40, 6)->raycastTarget = false;
  Look::Text(hint, "Text", engine::Localization::Shared().Get("SQUAD_HINT"), 40, Look::INK, false);
  // Built last so that the list, as the latest sibling, slides over the wall and the hint.
  BuildHeroList(g, *panel);
  root->gameObject().SetActive(false);  // the tab bar opens it
  return panel;
}

}  // namespace Tavrin::LobbyScene
