/*
 * Builds the lobby's home tab as a tree of UI nodes and hands the finished controls to one
 * PanelHome component. BuildHome creates the root and the panel, then the banner, button and list
 * builders add their nodes under that root and store what they made in the panel's fields.
 * SpreadOut has to come last, because it finds the blocks by the names those builders gave them.
 * No click handlers are attached along the way; the panel only receives the controls. The finished
 * tab is returned inactive.
 */
#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/lobby/chapters/LevelCell.h"
#include "game/lobby/shell/ListLayout.h"
#include "game/lobby/shell/PanelHome.h"
#include "game/lobby/shell/SpreadColumn.h"
#include "game/scenes/LobbySceneParts.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/ui/controls/UIBadge.h"
#include "game/ui/controls/UserLevelBar.h"
#include "game/ui/helpers/Terms.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::LobbyScene {

namespace Look = UI::Look;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {

constexpr float ROUND_BUTTON = 150;
// The banner is centred 390 below the top and is 390 high, so it ends at 585, 5 above the buttons.
// The buttons end at 1040 and the list starts at 1050. Nothing derives this number from the
// banner, so a change to the banner's height or place needs a matching change here.
constexpr float BUTTONS_TOP = 590;     // from the top of the home tab, under the chapter banner
constexpr float BUTTONS_HEIGHT = 450;  // two rows with their captions
constexpr float LIST_TOP = BUTTONS_TOP + BUTTONS_HEIGHT + 10;

/// A round side button with an icon, a caption under it and a count badge.
UI::ButtonBase* SideButton(GameObject& parent, const char* name, Vec2 position, const char* sprite, const char* caption,
                           Look::Palette palette) {
  UI::ButtonBase* button =
      Look::Button(parent, name, {0.5f, 0.5f}, position, {ROUND_BUTTON, ROUND_BUTTON}, "", palette);
  button->buttonAnimType = UI::ButtonAnimationtype::Back;
  // BuildSideButtons looks this child up by the name "Icon" to fill _btnRewardAnim, so a rename
  // has to be made in both places.
  RectTransform* icon = Look::Node(button->gameObject(), "Icon", {0.5f, 0.5f}, {0, 6}, {106, 106});
  auto* image = icon->gameObject().AddComponent<engine::ui::Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  image->raycastTarget = false;
  // An empty caption creates no caption node. Otherwise the box is centred 30 below the button's
  // lower edge and is 56 high, so it reaches 58 below the button, and stacked rows must leave room
  // for that.
  if (*caption) {
    RectTransform* title = Look::Node(button->gameObject(), "Caption", {0.5f, 0}, {0, -30}, {220, 56});
    // A longer translation shrinks on its one line.
    Look::Text(title->gameObject(), "Text", UI::Term(caption), 38, Color::White(), true)->wrap = false;
  }
  button->_badge = Look::Badge(button->gameObject());
  return button;
}

/// The selected chapter: its picture, name, best stage and progress. Tapping it opens the chapter popup.
void BuildChapterBanner(GameObject& home, UI::Lobby::PanelHome& panel) {
  // SpreadOut finds this node by the name "Chapter".
  UI::ButtonBase* banner = Look::Button(home, "Chapter", {0.5f, 1}, {0, -390}, {1000, 390}, "", Look::SKY);
  banner->buttonAnimType = UI::ButtonAnimationtype::Back;
  panel._btnChapter = banner;
  GameObject& card = banner->gameObject();

  RectTransform* art = Look::Node(card, "Art", {0, 0.5f}, {180, 20}, {280, 280});
  Look::Panel(art->gameObject(), {{255, 255, 255, 255}, {210, 236, 255, 255}}, 60, 6, false)->raycastTarget = false;
  RectTransform* icon = Look::Node(art->gameObject(), "Icon", {0.5f, 0.5f}, {}, {220, 220});
  auto* image = icon->gameObject().AddComponent<engine::ui::Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  panel._imgChapter = image;

  RectTransform* name = Look::Node(card, "Name", {0, 1}, {0, 0}, {0, 0});
  // The anchors are fractions of the 1000 by 390 card, and clearing sizeDelta makes the box match
  // them exactly: 340 to 970 across, about 101 high. The picture ends at 320 (centre 180 plus half
  // of 280), which leaves 20 before the text. The stage line and the progress bar start at the
  // same 0.34.
  name->SetAnchors({0.34f, 0.66f}, {0.97f, 0.92f});
  name->sizeDelta = {};
  engine::ui::Label* nameText = Look::Text(name->gameObject(), "Text", "", 66, Color::White(), true);
  nameText->horizontalAlign = engine::ui::HorizontalAlign::Left;
  panel._txtChapterName = nameText;

  RectTransform* stage = Look::Node(card, "Stage", {0, 1}, {0, 0}, {0, 0});
  stage->SetAnchors({0.34f, 0.47f}, {0.97f, 0.64f});
  stage->sizeDelta = {};
  engine::ui::Label* stageText = Look::Text(stage->gameObject(), "Text", "", 42, Look::INK, false);
  stageText->horizontalAlign = engine::ui::HorizontalAlign::Left;
  panel._txtChapterStage = stageText;

  RectTransform* track = Look::Node(card, "Progress", {0, 1}, {0, 0}, {0, 0});
  track->SetAnchors({0.34f, 0.14f}, {0.96f, 0.38f});
  track->sizeDelta = {};
  Look::Panel(track->gameObject(), {{70, 62, 110, 255}, {46, 40, 78, 255}}, 40, 5, false)->raycastTarget = false;
  RectTransform* area = Look::Fill(track->gameObject(), "FillArea");
  // Takes 7 off each side of the track. The fill's corner radius is 33, the track's 40 less the
  // same 7, so the two curves stay parallel; change the three numbers together.
  area->sizeDelta = {-14, -14};
  RectTransform* fill = Look::Fill(area->gameObject(), "Fill");
  Look::Panel(fill->gameObject(), Look::ORANGE, 33, 0, false)->raycastTarget = false;
  auto* slider = track->gameObject().AddComponent<engine::ui::Slider>();
  slider->fillRect = fill;
  // The bar only shows progress; a drag must not move it.
  slider->interactable = false;
  panel._sliderProgress = slider;
  panel._txtProgression = Look::Text(track->gameObject(), "Text", "", 34, Color::White(), true);

  // The tag's centre is 8 below the banner's top edge and it is 60 high, so 22 of it stand above
  // the banner.
  RectTransform* hint = Look::Node(card, "Hint", {1, 1}, {-110, -8}, {200, 60});
  // The tag sticks out above the banner; it takes taps itself so all of it opens the popup.
  Look::Panel(hint->gameObject(), Look::PURPLE, 30, 5, false);
  Look::Text(hint->gameObject(), "Text", UI::Term("CHAPTERS"), 30, Color::White(), true);
}

/// Two rows of four round buttons between the banner and the list, big enough to fill a phone's width.
void BuildSideButtons(GameObject& home, UI::Lobby::PanelHome& panel) {
  // Nodes are placed by their centre, hence the added half height: the centre lies at -815 and the
  // top edge at 590.
  RectTransform* row =
      Look::Node(home, "Buttons", {0.5f, 1}, {0, -BUTTONS_TOP - BUTTONS_HEIGHT * 0.5f}, {1040, BUTTONS_HEIGHT});
  GameObject& g = row->gameObject();
  constexpr float step = 250, rowStep = 225;
  int placed = 0;
  // Hands out the next free place, left to right and then down, counted from the centre of the
  // box. Columns fall at -375, -125, 125 and 375, rows at 126.5 and -98.5. The extra 14 lifts both
  // rows, since the captions hang below their buttons. A ninth call would start a third row, which
  // BUTTONS_HEIGHT does not allow for.
  auto next = [&placed] {
    const int column = placed % 4, line = placed / 4;
    ++placed;
    return Vec2{(static_cast<float>(column) - 1.5f) * step, rowStep * (0.5f - static_cast<float>(line)) + 14};
  };
  // Each call to next() takes one place, so the order of these statements is the order on screen.
  panel._btnReward = SideButton(g, "Reward", next(), "gift", "GIFTS", Look::RED);
  panel._btnRewardAnim = panel._btnReward->gameObject().FindChild("Icon");
  panel._btnDailyReward = SideButton(g, "Daily", next(), "daily", "DAILY", Look::ORANGE);
  panel._btnDailyReward->tutorialKey = Tutorial::TutorialKeys::DAILY_REWARD;
  panel._btnLuckySpin = SideButton(g, "Spin", next(), "spin", "SPIN", Look::PURPLE);
  panel._btnQuest = SideButton(g, "Quest", next(), "quest", "QUEST", Look::GREEN);
  panel._btnMap = SideButton(g, "Map", next(), "map", "MAP", Look::BLUE);
  panel._btnRanking = SideButton(g, "Ranking", next(), "ui_trophy", "RANK", Look::ORANGE);
  panel._btnBattlePass = SideButton(g, "Pass", next(), "crown", "PASS", Look::RED);
  panel._btnPatrol = SideButton(g, "Patrol", next(), "money_bag", "PATROL", Look::GREEN);
#ifndef NDEBUG
  // Exists only in builds without NDEBUG. It hangs on the home node, not in the grid, so it uses
  // up no place, and its anchors are moved from the centre to the top-right corner.
  panel._btnDebug = SideButton(home, "Debug", {-90, -95}, "bug", "", Look::GREY);
  panel._btnDebug->gameObject().GetComponent<RectTransform>()->SetAnchors({1, 1}, {1, 1});
#endif
}

/// The scrolling list of level cells, newest first.
RectTransform* BuildLevelList(GameObject& home, UI::Lobby::PanelHome& panel) {
  RectTransform* viewport = Look::Node(home, "Levels", {0.5f, 0}, {0, 0}, {0, 0});
  viewport->SetAnchors({0, 0}, {1, 1});
  // The box stretches with the tab but is 1050 shorter, and moving it down by half of that puts
  // the whole gap at the top. The list therefore starts at LIST_TOP and ends at the tab's bottom
  // edge at any screen height.
  viewport->sizeDelta = {-40, -LIST_TOP};
  viewport->anchoredPosition = {0, -LIST_TOP * 0.5f};
  viewport->gameObject().AddComponent<engine::ui::RectMask>();
  // Draws nothing, but gives the viewport a surface that touches can land on between the cells.
  viewport->gameObject().AddComponent<engine::ui::Image>()->color = Color::Clear();
  RectTransform* content = Look::Fill(viewport->gameObject(), "Content");
  content->gameObject().AddComponent<UI::Lobby::ListLayout>();
  viewport->gameObject().AddComponent<engine::ui::ScrollView>()->content = content;
  panel._levelScrollViewContent = content;
  // No cells are added here; the panel gets the content node and the template to fill it from.
  panel.levelPrefab = &UI::Lobby::LevelCell::Template();
  return viewport;
}

/// A short list (a new player's single level, or any list on a tall phone) leaves no empty floor:
/// the banner, the buttons and the list share the room out.
void SpreadOut(GameObject& home, RectTransform& levels) {
  auto* spread = home.AddComponent<UI::Lobby::SpreadColumn>();
  // Both blocks must already exist under home with these exact names, as each lookup is used
  // straight away. The same holds for "Content" and its ListLayout below.
  for (const char* block : {"Chapter", "Buttons"})
    spread->blocks.emplace_back(home.FindChild(block)->GetComponent<RectTransform>());
  spread->list = &levels;
  spread->content = levels.gameObject().FindChild("Content")->GetComponent<UI::Lobby::ListLayout>();
}

}  // namespace

UI::Lobby::PanelHome* BuildHome(GameObject& main) {
  RectTransform* root = Look::Fill(main, "PanelHome");
  auto* panel = root->gameObject().AddComponent<UI::Lobby::PanelHome>();
  // A new player is greeted when the home tab first opens.
  panel->allowTutorial = true;
  panel->tutKey = Tutorial::TutorialKeys::WELCOME;
  panel->_levelBar = UI::Lobby::UserLevelBar::Create(root->gameObject(), {0, 0}, {660, 140});
  // The bar is re-anchored to the top-left corner before its position is set, so 360 and -95 count
  // from that corner. At 660 by 140 it starts 30 from the left and ends 165 down, 30 above the
  // banner.
  panel->_levelBar->gameObject().GetComponent<RectTransform>()->SetAnchors({0, 1}, {0, 1});
  panel->_levelBar->gameObject().GetComponent<RectTransform>()->anchoredPosition = {360, -95};
  BuildChapterBanner(root->gameObject(), *panel);
  BuildSideButtons(root->gameObject(), *panel);
  SpreadOut(root->gameObject(), *BuildLevelList(root->gameObject(), *panel));
  root->gameObject().SetActive(false);  // the tab bar opens it
  return panel;
}

}  // namespace Tavrin::LobbyScene
