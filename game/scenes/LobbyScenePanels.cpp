/*
 * Builds the events tab and the three side panels of the lobby, mostly from placeholder content.
 * Board draws the common backdrop, and BuildPages fills it with tabs and pages for the mission and
 * ranking panels, while the battle pass and patrol boards are laid out directly. SidePanel wraps a
 * board in a full-screen root with a close button and passes the board back through a pointer that
 * BuildSidePanels reuses for each panel. Every root is left inactive, and the callers receive the
 * panel components.
 */
#include <fmt/format.h>

#include <array>

#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "game/lobby/placeholders/PagedPanel.h"
#include "game/lobby/placeholders/PlaceholderPanels.h"
#include "game/scenes/LobbySceneParts.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/helpers/Terms.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::LobbyScene {

namespace Look = UI::Look;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {

// An overload of the shared Picture that takes no node name: the argument after the parent decides
// which one is called, a Vec2 for this one, a string for the other.
engine::ui::Image* Picture(GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, const char* sprite) {
  RectTransform* rt = Look::Node(parent, "Picture", anchor, position, size);
  auto* image = rt->gameObject().AddComponent<engine::ui::Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

/// A plain sentence, from the localisation, saying what a screen that is not out yet will offer.
void Offer(GameObject& parent, Vec2 position, Vec2 size, std::string_view termKey) {
  RectTransform* box = Look::Node(parent, "Offer", {0.5f, 1}, position, size);
  engine::ui::Label* text =
      Look::Text(box->gameObject(), "Text", engine::Localization::Shared().Get(termKey), 38, {90, 84, 130, 255}, false);
  text->bold = false;
}

/// A big board with a title ribbon, filling its parent with a margin.
GameObject& Board(GameObject& root, const char* title, Look::Palette ribbon) {
  RectTransform* board = Look::Fill(root, "Board");
  // Leaves 30 at each side and 70 above and below. The shift down by 40 then turns the vertical
  // margins into 110 above, where the ribbon sticks out, and 30 below.
  board->sizeDelta = {-60, -140};
  board->anchoredPosition = {0, -40};
  Look::Panel(board->gameObject(), Look::CREAM, 60, 9);
  Look::Ribbon(board->gameObject(), {0, 40}, 700, UI::Term(title), ribbon);
  return board->gameObject();
}

/// A line of the placeholder lists: an icon, a text and a grey "soon" tag.
void Row(GameObject& page, int index, const char* sprite, const std::string& text) {
  // Rows are 150 high and 170 apart, so 20 stays free between them. The index is a slot, not a
  // count: slot 0 is centred 90 down and slot 1 260 down. Callers that put something else at the
  // top start at a higher index.
  RectTransform* row = Look::Node(page, fmt::format("Row{0}", index), {0.5f, 1},
                                  {0, -90.0f - 170.0f * static_cast<float>(index)}, {720, 150});
  Look::Panel(row->gameObject(), Look::SKY, 36, 5, false)->raycastTarget = false;
  Picture(row->gameObject(), {0, 0.5f}, {80, 0}, {100, 100}, sprite);
  // The text box runs from 150 to 550 across the 720 wide row, between the icon, which ends at
  // 130, and the tag, which starts at 550. Widening one of them makes them overlap.
  RectTransform* label = Look::Node(row->gameObject(), "Text", {0.5f, 0.5f}, {-10, 0}, {400, 100});
  engine::ui::Label* line = Look::Text(label->gameObject(), "Text", text, 38, Look::INK, false);
  line->horizontalAlign = engine::ui::HorizontalAlign::Left;
  RectTransform* tag = Look::Node(row->gameObject(), "Tag", {1, 0.5f}, {-95, 0}, {150, 80});
  Look::Panel(tag->gameObject(), Look::GREY, 40, 5, false)->raycastTarget = false;
  Look::Text(tag->gameObject(), "Text", UI::Term("SOON"), 34, Color::White(), true);
}

/// Page tabs down the left side with a focus marker, pages to their right.
void BuildPages(UI::Lobby::PagedPanel& panel, GameObject& board, const std::array<const char*, 3>& names,
                const std::array<const char*, 3>& icons, const std::array<const char*, 3>& offers, bool withIcons) {
  RectTransform* tabs = Look::Node(board, "Tabs", {0, 0.5f}, {120, 160}, {200, 900});
  // The marker starts at the place of the first tab, and below only the first page is left active,
  // so the panel is consistent before any tab is tapped.
  RectTransform* focus = Look::Node(tabs->gameObject(), "Focus", {0.5f, 1}, {0, -120}, {200, 200});
  Look::Panel(focus->gameObject(), Look::ORANGE, 40, 6, false)->raycastTarget = false;
  panel.focus = focus;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Tabs are 200 high and 240 apart, with centres at -120, -360 and -600. The first value has to
    // equal the marker's start above.
    const float y = -120.0f - 240.0f * static_cast<float>(i);
    RectTransform* tab = Look::Node(tabs->gameObject(), names[i], {0.5f, 1}, {0, y}, {200, 200});
    tab->gameObject().AddComponent<engine::ui::Image>()->color = Color::Clear();
    auto* button = tab->gameObject().AddComponent<UI::ButtonBase>();
    const int index = static_cast<int>(i);
    UI::Lobby::PagedPanel* owner = &panel;
    // The listener keeps a plain pointer to the panel, which must live as long as the button; both
    // belong to the same root. The index is copied, so each button keeps its own.
    button->onClick.AddListener([owner, index] { owner->Click_Tap(index); });
    RectTransform* caption = Look::Node(tab->gameObject(), "Caption", {0.5f, 0}, {0, 36}, {200, 50});
    // Every pass appends one entry to textTap, menuTransform and scrollRect, so position i in each
    // of them belongs to tab i, the same number that Click_Tap receives.
    panel.textTap.emplace_back(
        Look::Text(caption->gameObject(), "Text", UI::Term(names[i]), 34, panel.colorDefault, true));
    panel.menuTransform.emplace_back(tab);
    if (withIcons) {
      // The cast is unchecked: withIcons may be true only when the panel really is a PanelMission,
      // as in BuildMissionTab. With any other panel type the behaviour is undefined.
      auto* mission = static_cast<UI::Lobby::PanelMission*>(&panel);
      mission->iconTap.emplace_back(Picture(tab->gameObject(), {0.5f, 0.5f}, {0, 22}, {110, 110}, icons[i]));
      mission->spriteDefault.emplace_back(icons[i]);
      // The active and default lists hold the same sprite, so the picture itself does not change
      // with the selection.
      mission->spriteActive.emplace_back(icons[i]);
    }
    RectTransform* page = Look::Node(board, fmt::format("Page{0}", i), {1, 0.5f}, {-390, 60}, {740, 1160});
    Offer(page->gameObject(), {0, -90}, {700, 150}, offers[i]);
    // The offer text takes slot 0 of the page, from 15 to 165 down, so the rows start at slot 1.
    // The fifth ends at 1015, inside the page's 1160.
    for (int r = 1; r <= 5; ++r) Row(page->gameObject(), r, icons[i], fmt::format("{0} {1}", UI::Term(names[i]), r));
    page->gameObject().SetActive(i == 0);
    panel.scrollRect.emplace_back(&page->gameObject());
  }
}

/// A full-screen side panel with a close button, hidden.
template <class T>
T* SidePanel(GameObject& canvas, const char* name, const char* title, Look::Palette ribbon, GameObject** board) {
  // T must be a component with a Close() method, and board must point to a valid pointer, which is
  // overwritten with the new board.
  RectTransform* root = Look::Fill(canvas, name);
  Look::Dim(root->gameObject());
  auto* panel = root->gameObject().AddComponent<T>();
  *board = &Board(root->gameObject(), title, ribbon);
  // As tall as it stands on a 16:9 phone and centred: a taller phone shows more of the lobby around it.
  auto* placed = (*board)->GetComponent<RectTransform>();
  // Board stretched the node to its parent. With both anchors at the centre, sizeDelta is the full
  // size and no longer a margin, so the anchors and the size have to change together. 60 and 140
  // are the margins that Board uses.
  placed->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  placed->sizeDelta = {engine::Input::kCanvasWidth - 60, engine::Input::kCanvasMinHeight - 140};
  // Inside the board's corner: out there it would sit on the status bar's counters.
  UI::ButtonBase* close = Look::Button(**board, "Close", {1, 1}, {-75, -95}, {110, 110}, "X", Look::RED);
  close->onClick.AddListener([panel] { panel->Close(); });
  root->gameObject().SetActive(false);
  return panel;
}

}  // namespace

UI::PanelBase* BuildMissionTab(GameObject& main) {
  RectTransform* root = Look::Fill(main, "PanelMission");
  auto* panel = root->gameObject().AddComponent<UI::Lobby::PanelMission>();
  // The board stays stretched to the tab and gets no close button, unlike the boards of the side
  // panels.
  GameObject& board = Board(root->gameObject(), "MISSIONS", Look::GREEN);
  BuildPages(*panel, board, {"DAILY", "WEEKLY", "GOALS"}, {"daily", "quest", "ui_trophy"},
             {"MISSION_OFFER_DAILY", "MISSION_OFFER_WEEKLY", "MISSION_OFFER_GOALS"}, true);
  root->gameObject().SetActive(false);
  return panel;
}

SidePanels BuildSidePanels(GameObject& canvas) {
  SidePanels side;
  // Each SidePanel call points this at its own board, so everything meant for one panel must be
  // added before the next call.
  GameObject* board = nullptr;
  auto* ranking = SidePanel<UI::Lobby::PanelRanking>(canvas, "PanelRanking", "RANKING", Look::ORANGE, &board);
  // Without tab icons the sprites are used only for the rows of each page.
  BuildPages(*ranking, *board, {"WORLD", "FRIENDS", "LOCAL"}, {"ui_trophy", "Hero01", "map"},
             {"RANK_OFFER_WORLD", "RANK_OFFER_FRIENDS", "RANK_OFFER_LOCAL"}, false);
  side.ranking = ranking;

  side.battlePass = SidePanel<UI::Lobby::PanelBattlePass>(canvas, "PanelBattlePass", "BATTLE_PASS", Look::RED, &board);
  // The crown and what the pass offers on top, the reward steps in a column under them.
  Picture(*board, {0.5f, 1}, {0, -230}, {260, 260}, "crown");
  Offer(*board, {0, -450}, {780, 140}, "PASS_OFFER");
  // Slots 3 to 8 hold the rewards numbered 1 to 6. The crown and the offer fill the space above:
  // the offer ends at 520 and the row in slot 3 starts at 525.
  for (int r = 0; r < 6; ++r) Row(*board, r + 3, "gift", UI::TermFormat("SEASON_REWARD", r + 1));

  auto* patrol =
      SidePanel<UI::Lobby::PatrolEarningsPanel>(canvas, "PatrolEarningsPanel", "PATROL", Look::GREEN, &board);
  Picture(*board, {0.5f, 1}, {0, -300}, {300, 300}, "money_bag");
  RectTransform* time = Look::Node(*board, "Time", {0.5f, 1}, {0, -520}, {700, 80});
  // The panel keeps the time and rate labels to update them; the zero values are only what they
  // show until then.
  patrol->_txtPatrolTime =
      Look::Text(time->gameObject(), "Text", UI::TermFormat("PATROL_TIME", "00:00"), 48, Look::INK, false);
  RectTransform* gold = Look::Node(*board, "Gold", {0.5f, 1}, {0, -620}, {700, 80});
  patrol->_txtEarningGoldPerSecond = Look::Text(
      gold->gameObject(), "Text", UI::TermFormat("PER_MINUTE", "<sprite name=coin> 0"), 44, Look::INK, false);
  RectTransform* exp = Look::Node(*board, "Exp", {0.5f, 1}, {0, -710}, {700, 80});
  patrol->_txtEarningEXPPerSecond =
      Look::Text(exp->gameObject(), "Text", UI::TermFormat("PER_MINUTE", "<sprite name=exp> 0"), 44, Look::INK, false);
  Offer(*board, {0, -850}, {760, 140}, "PATROL_OFFER");
  UI::ButtonBase* collect =
      Look::Button(*board, "Collect", {0.5f, 0}, {-190, 160}, {340, 140}, UI::Term("COLLECT"), Look::GREEN);
  UI::ButtonBase* twice = Look::Button(*board, "CollectX2", {0.5f, 0}, {190, 160}, {340, 140}, "x2", Look::ORANGE);
  // Needs both buttons to exist, as it matches the size of their captions.
  Look::SameTextSize({collect, twice});
  patrol->_btnCollect = collect;
  patrol->_btnX2Collect = twice;
  // Both buttons start switched off, in line with the zero amounts above.
  patrol->_btnCollect->interactable = false;
  patrol->_btnX2Collect->interactable = false;
  side.patrol = patrol;
  return side;
}

}  // namespace Tavrin::LobbyScene
