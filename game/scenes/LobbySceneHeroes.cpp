/*
 * Builds the heroes screen of the lobby and wires it into one PanelHeroes, which the helper
 * builders share and fill with references. From top to bottom it has two inner tab buttons, a
 * stage for the selected hero, and an area where the hero page and the weapon page occupy the same
 * space. The buttons and the pages are matched only by index, so both lists must be filled in the
 * same order. The builders set fixed captions and positions; the hero's own values and the hero
 * cells are not created here. Stage and page area are sized to meet, so their numbers have to
 * change together.
 */
#include <fmt/format.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "game/lobby/equipment/EquipmentItemCell.h"
#include "game/lobby/equipment/EquipmentPanel.h"
#include "game/lobby/equipment/EquipmentSlot.h"
#include "game/lobby/heroes/ButtonHeroSkill.h"
#include "game/lobby/heroes/HeroCell.h"
#include "game/lobby/heroes/HeroesTab.h"
#include "game/lobby/heroes/PanelHeroes.h"
#include "game/lobby/heroes/UpgradeEffect.h"
#include "game/scenes/LobbySceneParts.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/ui/controls/RowLayout.h"
#include "game/ui/helpers/Terms.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::LobbyScene {

namespace Look = UI::Look;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::Label;
using engine::ui::RectTransform;
using UI::Lobby::PanelHeroes;

namespace {

// Colours of the stage behind the hero; CAPTION below colours the row titles of the stats board.
constexpr Look::Palette STAGE{{255, 250, 226, 255}, {176, 226, 150, 255}};
constexpr Color CAPTION{26, 179, 194, 255};

/// The two inner tab buttons over the stage.
void BuildInnerTabs(GameObject& root, PanelHeroes& panel) {
  struct Tab {
    const char* name;
    const char* icon;
    const char* caption;
  };
  // The row number is what a press passes to OnTabClicked, so this order must match the order in
  // which the pages are added to _tabContents: heroes 0, weapons 1.
  constexpr Tab TABS[] = {{"TabHeroes", "tab_heroes", "HEROES_TAB_HEROES"},
                          {"TabWeapons", "bow", "HEROES_TAB_WEAPONS"}};
  for (int i = 0; i < 2; ++i) {
    RectTransform* rt =
        Look::Node(root, TABS[i].name, {0.5f, 1}, {-260.0f + 520.0f * static_cast<float>(i), -70}, {500, 110});
    GameObject& g = rt->gameObject();
    Look::Panel(g, Look::CREAM, 44, 7);
    // Created before the icon and the caption, so it lies under them, because later children draw
    // on top. It starts hidden on both buttons.
    GameObject& focus = Look::Fill(g, "Focus")->gameObject();
    Look::Panel(focus, Look::ORANGE, 44, 7, false)->raycastTarget = false;
    Look::Shine(focus, 36, 0.4f);
    focus.SetActive(false);
    auto* tab = g.AddComponent<UI::Lobby::HeroesTab>();
    tab->buttonAnimType = UI::ButtonAnimationtype::Back;
    tab->_imgFocus = &focus;
    tab->_imgIcon = Picture(g, "Icon", {0, 0.5f}, {80, 0}, {86, 86}, TABS[i].icon);
    // On and off use the same sprite, so swapping them shows no difference; the focus plate is
    // what can mark the chosen tab.
    tab->_sprOn = tab->_sprOff = TABS[i].icon;
    Label* caption = TextAt(g, "Caption", {0.5f, 0.5f}, {40, 0}, {320, 80}, 50, Color::White(), true);
    caption->text = engine::Localization::Shared().Get(TABS[i].caption);
    // The button updates itself first, then the panel is told which page was asked for. The number
    // and the button are copied into the listener, but the panel is held by reference and must
    // outlive it; the button sits below the panel's own object.
    tab->onClick.AddListener([&panel, i, tab] {
      tab->OnCellClicked();
      panel.OnTabClicked(i);
    });
    panel._tabs.emplace_back(tab);
  }
}

// These two distances fix the stage's edges, and its height is whatever the parent has left: 1520
// - 150 - 730 = 640. The bottom distance must leave room for the page area, which BuildHeroesTab
// ends 720 above the panel's bottom.
constexpr float STAGE_TOP = 150;    // the stage's top edge under the panel's top
constexpr float STAGE_BELOW = 730;  // the stats, the buttons and the hero list under it

/// Keeps a control's place measured from its parent's bottom centre.
void HangFromBottom(engine::Component& control) {
  // The control must already have a RectTransform. With both anchors on the bottom edge, a y of
  // 140 stays 140 above it when the stage grows.
  control.gameObject().GetComponent<RectTransform>()->SetAnchors({0.5f, 0}, {0.5f, 0});
}

/// The selected hero: name and level, the animated picture between the arrows,
/// the level pill, the weapon slot and the skill buttons.
void BuildStage(GameObject& root, PanelHeroes& panel) {
  // From under the inner tabs down to the stats: 640 tall on a 16:9 phone, taller on a tall one.
  RectTransform* stageRect =
      Look::Node(root, "Stage", {0.5f, 1}, {0, (STAGE_BELOW - STAGE_TOP) * 0.5f}, {1040, -(STAGE_TOP + STAGE_BELOW)});
  // Stretching vertically is what gives the negative height its meaning: parent height minus 880.
  // The centre is moved up by (730 - 150) / 2 = 290, which leaves 150 free above and 730 below.
  stageRect->SetAnchors({0.5f, 0}, {0.5f, 1});
  GameObject& stage = stageRect->gameObject();
  Look::Panel(stage, STAGE, 60, 8)->raycastTarget = false;
  Look::Shine(stage, 50, 0.25f);

  // The hint and the details are separate nodes, so either can be shown without the other. Name,
  // level, picture, weapon slot and skills belong to the details; the arrows, Fuse and the skill
  // help hang on the stage and stay when the details are hidden.
  GameObject& hint = Look::Node(stage, "ChooseHero", {0.5f, 0.5f}, {0, 10}, {640, 200})->gameObject();
  Look::Panel(hint, Look::CREAM, 50, 6)->raycastTarget = false;
  Look::Text(hint, "Text", engine::Localization::Shared().Get("HEROES_CHOOSE_HERO"), 52, Look::INK, false);
  panel._hintChooseHero = &hint;
  GameObject& details = Look::Fill(stage, "Details")->gameObject();
  panel._heroDetails = &details;
  panel.txtHero = TextAt(details, "HeroName", {0.5f, 1}, {0, -80}, {620, 140}, 64, Color::White(), true);
  GameObject& pill = Look::Node(details, "LevelInfo", {1, 1}, {-130, -60}, {220, 74})->gameObject();
  Look::Panel(pill, Look::PURPLE, 37, 6, false)->raycastTarget = false;
  panel.txtLevelInfo = Look::Text(pill, "Text", "", 38, Color::White(), true);

  // The stand is added before the picture, so the hero is drawn over it; the skeleton component
  // sits on their common parent.
  GameObject& view = Look::Node(details, "HeroView", {0.5f, 0.5f}, {0, -10}, {360, 360})->gameObject();
  GameObject& stand = Look::Node(view, "Stand", {0.5f, 0}, {0, 10}, {300, 70})->gameObject();
  Look::Panel(stand, {{120, 190, 90, 200}, {70, 140, 60, 200}}, 35, 0, false)->raycastTarget = false;
  Picture(view, "Picture", {0.5f, 0.5f}, {0, 20}, {320, 320}, "");
  auto* skeleton = view.AddComponent<engine::SkeletonAnimation>();
  skeleton->useRealTime = true;
  panel._heroGraphic = skeleton;
  panel._particleUpgrade = UI::Lobby::UpgradeEffect::Create(details, {0, 0});

  // One pass for each side: the sign of side mirrors the position to -430 or 430 and picks the
  // name, the caption and the panel field.
  for (int side : {-1, 1}) {
    UI::ButtonBase* arrow =
        Look::Button(stage, side < 0 ? "PrevHero" : "NextHero", {0.5f, 0.5f}, {static_cast<float>(side) * 430.0f, 10},
                     {110, 160}, side < 0 ? "<" : ">", Look::ORANGE);
    (side < 0 ? panel.btnPrevChar : panel.btnNextChar) = arrow;
  }
  UI::ButtonBase* fuse = Look::Button(stage, "Fuse", {0, 1}, {110, -60}, {180, 84},
                                      engine::Localization::Shared().Get("HEROES_FUSE"), Look::GREY);
  panel.btnFuse = fuse;

  // The weapon and the skills keep to the stage's bottom corners however tall it stands.
  panel._weaponSlot = UI::Lobby::EquipmentSlot::Create(details, {-380, 140});
  HangFromBottom(*panel._weaponSlot);
  // Being a later child of the stage than the details, the box draws over the skill buttons, even
  // though those are created after it.
  GameObject& help = Look::Node(stage, "SkillHelp", {0.5f, 0.5f}, {110, 150}, {760, 230})->gameObject();
  Look::Panel(help, {{60, 52, 100, 240}, {40, 34, 74, 240}}, 36, 6)->raycastTarget = false;
  Label* helpText = TextAt(help, "Help", {0.5f, 1}, {0, -80}, {700, 140}, 36, Color::White(), false);
  Label* coolDown = TextAt(help, "CoolDown", {0.5f, 0}, {0, 36}, {700, 50}, 32, {255, 214, 84, 255}, false);
  help.SetActive(false);
  panel._skillHelp = &help;
  // Centres at 300 and 450 with a size of 130 leave a gap of 20 and end at 515, just inside the
  // stage's half width of 520. Both buttons share the two help labels, so the text shown is
  // whichever was written last. Only the first button gets a listener here.
  for (int i = 0; i < 2; ++i) {
    auto* skill = GamePlay::ButtonHeroSkill::Create(details, {300.0f + 150.0f * static_cast<float>(i), 125}, 130);
    HangFromBottom(*skill);
    skill->gameObject().name = fmt::format("Skill{0}", i);
    skill->_txtHelp = helpText;
    skill->_txtCoolDown = coolDown;
    if (i == 0) skill->onClick.AddListener([&panel] { panel.ShowSkillHelp(); });
    panel._btnSkills.emplace_back(skill);
  }
}

/// One line of the stats board: caption, the number now, an arrow, the number next level.
Label* StatRow(GameObject& board, int row, const char* caption, engine::Ref<Label>& now, engine::Ref<Label>& next) {
  // Rows step down by 50 from -40; row 4 is centred at -240 and ends at -265, inside the board's
  // 270. A sixth row would need a taller board.
  const float y = -40.0f - 50.0f * static_cast<float>(row);
  // The caption serves both as the child's name and as the key given to UI::Term, so it cannot be
  // reworded as if it were display text.
  Label* title = TextAt(board, caption, {0.5f, 1}, {-300, y}, {320, 50}, 38, CAPTION, false);
  title->text = UI::Term(caption);
  title->horizontalAlign = engine::ui::HorizontalAlign::Left;
  // The now and next labels go straight into the panel's fields through the reference parameters;
  // only the title is returned, for the caller to even out the text sizes.
  now = TextAt(board, "Now", {0.5f, 1}, {40, y}, {240, 50}, 40, Look::INK, false);
  Label* arrow = TextAt(board, "Arrow", {0.5f, 1}, {190, y}, {60, 50}, 40, {46, 170, 62, 255}, false);
  arrow->text = ">";
  next = TextAt(board, "Next", {0.5f, 1}, {340, y}, {240, 50}, 40, {46, 150, 62, 255}, false);
  return title;
}

void BuildHeroTabContent(GameObject& contents, PanelHeroes& panel) {
  GameObject& tab = Look::Fill(contents, "HeroList")->gameObject();
  GameObject& stats = Look::Node(tab, "Stats", {0.5f, 1}, {0, -135}, {1040, 270})->gameObject();
  Look::Panel(stats, Look::CREAM, 44, 7)->raycastTarget = false;
  // The captions make one column: one size for all.
  Look::SameTextSize({StatRow(stats, 0, "Level", panel.txtLevel, panel.txtNextLevel),
                      StatRow(stats, 1, "ATK", panel._txtAtkDmg, panel._txtAtkDmgNext),
                      StatRow(stats, 2, "ATK Rate", panel._txtAtkSpeed, panel._txtAtkSpeedNext),
                      StatRow(stats, 3, "CRIT Rate", panel._txtCritRate, panel._txtCritRateNext),
                      StatRow(stats, 4, "CRIT DMG", panel._txtCritDmg, panel._txtCritDmgNext)});

  const engine::Localization& terms = engine::Localization::Shared();
  // Upgrade, Buy and MaxLevel share this place, so any two of them active together would cover
  // each other. All three are left active here. The place runs from -505 to -5, and AddToSquad
  // mirrors it from 5 to 505.
  const Vec2 actionAt{-255, -360}, actionSize{500, 150};
  panel.btnUpgrade = Look::Button(tab, "Upgrade", {0.5f, 1}, actionAt, actionSize, terms.Get("UPGRADE"), Look::GREEN);
  panel.btnBuy = Look::Button(tab, "Buy", {0.5f, 1}, actionAt, actionSize, terms.Get("BUY"), Look::ORANGE);
  UI::ButtonBase* top = Look::Button(tab, "MaxLevel", {0.5f, 1}, actionAt, actionSize, UI::Term("Max"), Look::GREY);
  // It reports that the top level is reached and has nothing to press.
  top->interactable = false;
  panel.btnMaxLevel = top;
  for (auto* action : {panel.btnUpgrade.Get(), panel.btnBuy.Get()}) action->txtTitle->fontSize = 54;
  panel.btnBuy->tutorialKey = Tutorial::TutorialKeys::RECRUIT_HERO;
  panel.btnAddToSquad =
      Look::Button(tab, "AddToSquad", {0.5f, 1}, {255, -360}, actionSize, terms.Get("HEROES_TO_SQUAD"), Look::BLUE);
  panel.btnAddToSquad->tutorialKey = Tutorial::TutorialKeys::ADD_TO_SQUAD;
  panel.btnAddToSquad->txtTitle->fontSize = 54;
  // Done after the captions and the font sizes are set, since translated captions differ in length
  // and the four should look alike.
  Look::SameTextSize({panel.btnUpgrade.Get(), panel.btnBuy.Get(), top, panel.btnAddToSquad.Get()});

  // Left empty: the panel receives the row and the cell template to fill it with. The row reaches
  // 255 above the page's bottom, and the action buttons end 20 above that.
  GameObject& list = Look::Node(tab, "Heroes", {0.5f, 0}, {0, 130}, {1040, 250})->gameObject();
  list.AddComponent<UI::RowLayout>()->spacing = {14, 0};
  panel._scrollHeroContent = list.GetComponent<RectTransform>();
  panel._heroCellPrefab = &UI::Lobby::HeroCell::Template();
  panel._tabContents.emplace_back(&tab);
}

// Unlike the hero page, this one scrolls and has its own EquipmentPanel, which gets the content
// node, the cell template and the hint for an empty list.
void BuildWeaponTabContent(GameObject& contents, PanelHeroes& panel) {
  GameObject& tab = Look::Fill(contents, "WeaponList")->gameObject();
  Look::Panel(tab, Look::CREAM, 44, 7)->raycastTarget = false;
  auto* list = tab.AddComponent<UI::Lobby::EquipmentPanel>();
  list->_usingAnimation = false;  // it switches with its tab button
  RectTransform* viewport = Look::Fill(tab, "Viewport");
  // Measured against the stretched parent, -30 insets the viewport by 15 on each side, so the
  // cells do not run over the panel's rim.
  viewport->sizeDelta = {-30, -30};
  viewport->gameObject().AddComponent<engine::ui::RectMask>();
  // An invisible surface for presses, so a drag that begins between two cells still has something
  // in the viewport to land on.
  viewport->gameObject().AddComponent<engine::ui::Image>()->color = Color::Clear();
  RectTransform* content = Look::Fill(viewport->gameObject(), "Content");
  viewport->gameObject().AddComponent<engine::ui::ScrollView>()->content = content;
  list->_scrollRectContent = content;
  list->_baseCell = &UI::Lobby::EquipmentItemCell::Template();
  Label* hint = TextAt(tab, "Empty", {0.5f, 0.5f}, {0, 0}, {860, 200}, 44, {120, 110, 150, 255}, false);
  hint->text = engine::Localization::Shared().Get("WEAPONS_NONE_YET");
  // The label's parent is handed over, so switching the hint on or off acts on the whole node and
  // not just on its text.
  list->_emptyHint = hint->gameObject().parent();
  // The two pages overlap, so this one starts hidden and the hero page, index 0, is the one first
  // seen.
  tab.SetActive(false);
  panel._tabContents.emplace_back(&tab);
  panel._equipmentTabContent = list;
}

}  // namespace

UI::PanelBase* BuildHeroesTab(GameObject& main) {
  RectTransform* root = Look::Fill(main, "PanelHeroes");
  auto* panel = root->gameObject().AddComponent<PanelHeroes>();
  BuildInnerTabs(root->gameObject(), *panel);
  BuildStage(root->gameObject(), *panel);
  // Centred 365 above the bottom and 710 tall, it covers 10 to 720, which leaves a gap of 10 under
  // the stage's lower edge at 730.
  GameObject& contents = Look::Node(root->gameObject(), "TabContents", {0.5f, 0}, {0, 365}, {1040, 710})->gameObject();
  // The hero page must be added first, because the pages take their index from the order of these
  // two calls.
  BuildHeroTabContent(contents, *panel);
  BuildWeaponTabContent(contents, *panel);
  root->gameObject().SetActive(false);  // the tab bar opens it
  return panel;
}

}  // namespace Tavrin::LobbyScene
