/*
 * Builds the lobby's two fixed bars, one along the canvas's top edge and one along its bottom, and
 * returns their components with the references to labels, icons and buttons filled in. Both
 * builders only create and wire: counts start at "0" and no tab is selected here. Presses travel
 * back through listeners, the settings button to the lobby manager and a tab to the tab bar by its
 * index. The order of the tab table is therefore something the caller depends on.
 */
#include <fmt/format.h>

#include <array>

#include "engine/ui/Image.h"
#include "game/lobby/shell/LobbyUIManager.h"
#include "game/lobby/shell/StatusBar.h"
#include "game/lobby/shell/Tabbar.h"
#include "game/lobby/shell/TabbarButtonBase.h"
#include "game/scenes/LobbySceneParts.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/ui/helpers/Terms.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::LobbyScene {

namespace Look = UI::Look;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {

// Shared by both bars, so the top and bottom of the lobby match; PILL does the same for the
// counters and the key strip.
constexpr Look::Palette BAR{{96, 84, 168, 255}, {62, 52, 120, 255}};
constexpr Look::Palette PILL{{54, 46, 98, 255}, {40, 34, 74, 255}};

// Fits the sprite into its box without stretching it and lets taps fall through, so an icon placed
// on a button does not block that button.
engine::ui::Image* Icon(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                        const char* sprite) {
  RectTransform* rt = Look::Node(parent, name, anchor, position, size);
  auto* image = rt->gameObject().AddComponent<engine::ui::Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

/// A dark pill with an icon on its left end and a count; returns the pill.
GameObject& Counter(GameObject& bar, const char* name, Vec2 position, float width, const char* sprite,
                    engine::Ref<engine::ui::Label>& text, engine::Ref<engine::ui::Image>* icon = nullptr) {
  // The corner radius is half the height of 84, which makes the ends fully round.
  RectTransform* pill = Look::Node(bar, name, {0.5f, 0.5f}, position, {width, 84});
  Look::Panel(pill->gameObject(), PILL, 42, 5, false)->raycastTarget = false;
  engine::ui::Image* picture = Icon(pill->gameObject(), "Icon", {0, 0.5f}, {20, 0}, {110, 110}, sprite);
  if (icon) *icon = picture;
  // Starts 80 from the pill's left edge whatever the width, just clear of the icon, which ends at
  // 75. A pill of 280 gets a box of 180 shifted 30 to the right, so it runs from 80 to 260.
  RectTransform* value = Look::Node(pill->gameObject(), "Value", {0.5f, 0.5f}, {30, 0}, {width - 100, 70});
  engine::ui::Label* label = Look::Text(value->gameObject(), "Text", "0", 44, Color::White(), true);
  text = label;
  return pill->gameObject();
}

}  // namespace

UI::Lobby::StatusBar* BuildStatusBar(GameObject& canvas, UI::Lobby::LobbyUIManager& lobby) {
  RectTransform* root = Look::Node(canvas, "StatusBar", {0.5f, 1}, {0, -STATUS_BAR_HEIGHT * 0.5f}, {0, 0});
  // The anchors span the canvas's width, so the 0 in sizeDelta below means full width, while the
  // height is absolute because both anchors sit on the top edge.
  root->SetAnchors({0, 1}, {1, 1});
  root->sizeDelta = {0, STATUS_BAR_HEIGHT};
  Look::Panel(root->gameObject(), BAR, 0, 0)->raycastTarget = true;
  auto* bar = root->gameObject().AddComponent<UI::Lobby::StatusBar>();
  GameObject& g = root->gameObject();

  UI::ButtonBase* settings = Look::Button(g, "Settings", {0, 0.5f}, {90, 0}, {120, 120}, "", Look::GREY);
  Icon(settings->gameObject(), "Icon", {0.5f, 0.5f}, {}, {84, 84}, "settings");
  // The listener keeps a plain pointer, so the manager must live as long as the button;
  // BuildLobbyScene puts it on the canvas that holds this bar.
  UI::Lobby::LobbyUIManager* manager = &lobby;
  settings->onClick.AddListener([manager] { manager->ShowSettings(); });
  bar->btnSetting = &settings->gameObject();

  bar->statusEnerge = &Counter(g, "Energy", {-210, 0}, 230, "energy", bar->txtEnergy);
  bar->statusEnerge->SetActive(false);  // nothing spends energy yet
  bar->statusGem = &Counter(g, "Gem", {60, 0}, 280, "gem", bar->txtGem, &bar->_imgGem);
  bar->statusGold = &Counter(g, "Gold", {380, 0}, 320, "coin", bar->txtGold, &bar->_imgGold);
  // Takes nearly the same place as Energy (-350 to -110 against -325 to -95), so showing both at
  // once would make them overlap. Both start hidden.
  bar->statusScroll = &Counter(g, "Scroll", {-230, 0}, 240, "weapon_scroll", bar->_txtScroll);
  bar->statusScroll->SetActive(false);

  // Hangs below the bar: its centre is 50 under the lower edge and it is 90 tall, so it covers 5
  // to 95 below that edge.
  RectTransform* keys = Look::Node(g, "Keys", {0.5f, 0}, {0, -50}, {900, 90});
  Look::Panel(keys->gameObject(), PILL, 45, 5, false)->raycastTarget = false;
  // Pairs a key's sprite with the StatusBar field for its count, so the loop can fill the fields
  // through pointers.
  const std::array<std::pair<const char*, engine::Ref<engine::ui::Label>*>, 4> kinds{{{"key_bronze", &bar->txtBKey},
                                                                                      {"key_silver", &bar->txtSKey},
                                                                                      {"key_gold", &bar->txtGKey},
                                                                                      {"key_epic", &bar->txtEpicKey}}};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // Gives -330, -110, 110 and 330, even about the strip's middle; a fifth kind would need
    // another start value to stay centred.
    const float x = -330.0f + 220.0f * static_cast<float>(i);
    Icon(keys->gameObject(), "Key", {0.5f, 0.5f}, {x - 40, 0}, {76, 76}, kinds[i].first);
    RectTransform* count = Look::Node(keys->gameObject(), "Count", {0.5f, 0.5f}, {x + 40, 0}, {110, 60});
    *kinds[i].second = Look::Text(count->gameObject(), "Text", "0", 38, Color::White(), true);
  }
  bar->statusKeys = &keys->gameObject();
  keys->gameObject().SetActive(false);
  return bar;
}

Game::Tabbar* BuildTabbar(GameObject& canvas, UI::Lobby::LobbyUIManager& lobby) {
  RectTransform* root = Look::Node(canvas, "Tabbar", {0.5f, 0}, {0, TAB_BAR_HEIGHT * 0.5f}, {0, 0});
  root->SetAnchors({0, 0}, {1, 0});
  root->sizeDelta = {0, TAB_BAR_HEIGHT};
  Look::Panel(root->gameObject(), BAR, 0, 0)->raycastTarget = true;
  auto* tabbar = root->gameObject().AddComponent<Game::Tabbar>();
  tabbar->homeController = &lobby;

  struct Tab {
    const char* name;
    const char* icon;
    const char* caption;
    std::string_view tutorialKey;
  };
  // A row's position becomes its index in bottomButtons and the number given to SelectTabByIndex.
  // BuildLobbyScene looks up the events tab there by TabType::EVENTS, so rows and enum must be
  // reordered together.
  constexpr std::array<Tab, 5> TABS{{{"Shop", "tab_shop", "TAB_SHOP", ""},
                                     {"Heroes", "tab_heroes", "TAB_HEROES", Tutorial::TutorialKeys::HEROES_TAB},
                                     {"Fight", "tab_fight", "TAB_FIGHT", Tutorial::TutorialKeys::HOME_TAB},
                                     {"Formation", "tab_formation", "TAB_FORMATION", ""},
                                     {"Events", "tab_events", "TAB_EVENTS", ""}}};
  // Five slots of 216 with centres at -432, -216, 0, 216 and 432. On a canvas wider than 1080 the
  // bar stretches, but the slots stay grouped in the middle.
  const float width = 1080.0f / static_cast<float>(TABS.size());
  for (std::size_t i = 0; i < TABS.size(); ++i) {
    const float x = width * (static_cast<float>(i) + 0.5f) - 540.0f;
    RectTransform* slot = Look::Node(root->gameObject(), TABS[i].name, {0.5f, 0.5f}, {x, 0}, {width, TAB_BAR_HEIGHT});
    auto* catcher = slot->gameObject().AddComponent<engine::ui::Image>();
    catcher->color = Color::Clear();  // the whole slot takes the press
    auto* button = slot->gameObject().AddComponent<Game::TabbarButtonBase>();
    button->buttonAnimType = UI::ButtonAnimationtype::Back;
    button->tutorialKey = std::string(TABS[i].tutorialKey);

    // Starts invisible through its alpha alone, with the object active; the caption below starts
    // both transparent and inactive.
    RectTransform* highlight = Look::Node(slot->gameObject(), "Highlight", {0.5f, 0.5f}, {0, 6}, {width - 14, 200});
    engine::ui::Image* glow = Look::Panel(highlight->gameObject(), Look::ORANGE, 44, 6, false);
    glow->raycastTarget = false;
    glow->color.a = 0;
    button->img = glow;

    // The button gets this holder and not the picture, so moving or scaling the holder carries the
    // picture along.
    RectTransform* iconHolder = Look::Node(slot->gameObject(), "IconHolder", {0.5f, 0.5f}, {0, 10}, {130, 130});
    Icon(iconHolder->gameObject(), "Picture", {0.5f, 0.5f}, {}, {130, 130}, TABS[i].icon);
    button->icon = iconHolder;

    // Inside the highlight's rim, so the chosen tab's caption stays on it.
    RectTransform* caption = Look::Node(slot->gameObject(), "Caption", {0.5f, 0}, {0, 34}, {width - 40, 56});
    engine::ui::Label* text =
        Look::Text(caption->gameObject(), "Text", UI::Term(TABS[i].caption), 40, Color::White(), true);
    text->color.a = 0;
    text->gameObject().SetActive(false);
    button->mainText = text;

    // Hidden on every tab at first; the caller sets isLocked on the events tab after this builder
    // returns.
    engine::ui::Image* lock = Icon(slot->gameObject(), "Lock", {1, 1}, {-44, -50}, {70, 70}, "lock");
    lock->gameObject().SetActive(false);
    button->_lock = &lock->gameObject();

    // Captured by value, so each listener keeps its own slot's number after the loop has moved on.
    const int index = static_cast<int>(i);
    button->onClick.AddListener([tabbar, index] { tabbar->SelectTabByIndex(index); });
    tabbar->bottomButtons.emplace_back(button);
  }
  return tabbar;
}

}  // namespace Tavrin::LobbyScene
