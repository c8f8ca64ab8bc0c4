/*
 * Builds the shop tab and the chest-opening screen from the game tables. BuildShopTab sets up one
 * scrolling page and appends a title, the chest cells, a second title and the rows of coin cells,
 * in that order. The builders create the nodes, then hand the labels, pictures and buttons to a
 * cell component together with a pointer to its table entry. Those pointers lead straight into the
 * tables held by TablesRepository, so the tables must outlive the cells and stay where they are.
 * Both screens are returned inactive.
 */
#include <fmt/format.h>

#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "game/data/tables/TablesRepository.h"
#include "game/lobby/chests/GoldenChestCell.h"
#include "game/lobby/chests/OpenChestPanel.h"
#include "game/lobby/shell/ListLayout.h"
#include "game/lobby/shop/PanelShop.h"
#include "game/lobby/shop/ShopCoinCell.h"
#include "game/lobby/shop/ShopFreeCoinCell.h"
#include "game/scenes/LobbySceneParts.h"
#include "game/ui/controls/ButtonVariants.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::LobbyScene {

namespace Look = UI::Look;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::Label;
using engine::ui::RectTransform;
using UI::ButtonPriceLabel;

namespace {

constexpr Color MUTED{110, 96, 140, 255};
constexpr Color TIMER{226, 84, 40, 255};
constexpr Color GLOW{255, 240, 170, 150};
constexpr Look::Palette GOLD_STAGE{{255, 244, 200, 255}, {255, 196, 110, 255}};
constexpr Look::Palette EPIC_STAGE{{236, 220, 255, 255}, {170, 130, 240, 255}};
// Titles, chest cells and coin rows share this width. A full coin row needs 996 of it: three cells
// of 316, 340 apart.
constexpr float CELL_WIDTH = 1000;

/// A soft round glow behind a picture.
void Glow(GameObject& parent, Vec2 at, float size) {
  // Callers add the glow before the picture it belongs behind. Its position counts from the centre
  // of the parent, even where the picture itself is anchored to an edge.
  engine::ui::Image* glow = Picture(parent, "Glow", {0.5f, 0.5f}, at, {size, size}, "dot");
  glow->color = GLOW;
}

/// A cartoon button whose content label the cell writes (a price, a key count).
ButtonPriceLabel* PriceButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size,
                              Look::Palette palette, float font) {
  GameObject& root = Look::Node(parent, name, anchor, at, size)->gameObject();
  // The rounding follows the height: a button 136 high gets a radius of about 57, one 64 high
  // about 27. The shine uses a slightly smaller radius to stay inside the edge.
  const float radius = size.y * 0.42f;
  Look::Panel(root, palette, radius, 7);
  Look::Shine(root, radius * 0.8f);
  auto* button = root.AddComponent<ButtonPriceLabel>();
  button->buttonAnimType = UI::ButtonAnimationtype::Back;
  button->colors.pressed = {205, 200, 220, 255};
  button->colors.disabled = {170, 170, 180, 200};
  Label* content = Look::Text(root, "Content", "", font, Color::White(), true);
  content->rectTransform().sizeDelta = {-24, -10};
  // SetContent and PriceBadge work with this label, so callers may use them only after this
  // function has returned the button.
  button->txtContent = content;
  return button;
}

/// The count bubble of a price button.
void PriceBadge(ButtonPriceLabel& button) {
  // The bubble's centre is 14 in from the corner and it is 64 wide, so it covers the last 46 of
  // the button's width and sticks out by 18.
  GameObject& badge = Look::Node(button.gameObject(), "Badge", {1, 1}, {-14, -14}, {64, 64})->gameObject();
  engine::ui::Image* bubble = Look::Panel(badge, Look::RED, 32, 5, false);
  bubble->raycastTarget = false;
  button.imgBadge = bubble;
  button.txtNotification = Look::Text(badge, "Count", "", 36, Color::White(), true);
  // Comes after both badge parts are assigned, so that the starting state, no badge and a count of
  // zero, has something to apply to.
  button.SetBadge(false, 0);
  // The bubble sits on the top-right corner: the price keeps clear of it.
  if (Label* content = button.txtContent.Get()) {
    RectTransform& box = content->rectTransform();
    // Taking 36 off the width and moving the centre 18 to the left keeps the left edge in place
    // and pulls in only the right one. PriceButton left 12 free there; now it is 48, just clear of
    // the bubble's 46. The change is relative, so a second call on the same button would narrow
    // the text again.
    box.sizeDelta.x -= 36;
    box.anchoredPosition.x -= 18;
  }
}

/// A section title across the page.
void SectionTitle(GameObject& content, const char* name, const std::string& title, Look::Palette palette) {
  // The holder gives no position of its own, since the page's content node carries a ListLayout.
  // The ribbon sits 65 down, in the middle of the 130 high holder.
  GameObject& holder = Look::Node(content, name, {0.5f, 1}, {}, {CELL_WIDTH, 130})->gameObject();
  Look::Ribbon(holder, {0, -65}, 640, title, palette);
}

void BuildChestCell(GameObject& content, const Data::ShopItem& item) {
  GameObject& root = Look::Node(content, "Chest_" + item.sId, {0.5f, 1}, {}, {CELL_WIDTH, 440})->gameObject();
  Look::Panel(root, Look::CREAM, 54, 8)->raycastTarget = false;
  Look::Shine(root, 46, 0.25f);
  auto* cell = root.AddComponent<UI::Lobby::GoldenChestCell>();
  // The cell keeps the address of the table entry, so item must be a reference into the tables and
  // not a temporary copy.
  cell->_itemData = &item;

  // Only the first reward decides the look: a chest whose second reward is epic still gets the
  // gold stage. The empty check must come first, because front() on an empty list is undefined; a
  // chest with no rewards counts as gold.
  const bool epic = !item.rewards.empty() && item.rewards.front().GetTreasureType() == Data::TreasureType::EPIC;
  GameObject& stage = Look::Node(root, "Stage", {0, 0.5f}, {210, 0}, {350, 370})->gameObject();
  Look::Panel(stage, epic ? EPIC_STAGE : GOLD_STAGE, 44, 6, false)->raycastTarget = false;
  Glow(stage, {0, 10}, 320);
  cell->_imgIcon = Picture(stage, "Icon", {0.5f, 0.5f}, {0, 0}, {300, 260}, item.icon);

  // The text column is centred at 705 and 560 wide, so it runs from 425 to 985, to the right of
  // the stage, which ends at 385.
  cell->_txtName = TextAt(root, "Name", {0, 1}, {705, -62}, {560, 80}, 56, Look::INK, false);
  Label* description = TextAt(root, "Description", {0, 1}, {705, -150}, {560, 96}, 32, MUTED, false);
  // The box is only 96 high, so a long description is fitted by changing the text size.
  description->autoSize = true;
  cell->_txtDescription = description;
  cell->_txtTimer = TextAt(root, "Timer", {0, 1}, {705, -232}, {560, 50}, 34, TIMER, false);

  const std::string key = epic ? "key_epic" : "key_gold";
  // The free button covers 435 to 975, the same strip that the key button (435 to 695) and the gem
  // button (700 to 990) share. They are alternatives: showing the free button together with the
  // other two would stack them.
  cell->_btnFree = PriceButton(root, "BtnFree", {0, 0}, {705, 92}, {540, 136}, Look::GREEN, 46);
  cell->_btnFree->SetContent("<sprite name=ui_advert> " + engine::Localization::Shared().Get("SHOP_FREE"));
  cell->_btnKey = PriceButton(root, "BtnKey", {0, 0}, {565, 92}, {260, 136}, Look::BLUE, 46);
  cell->_btnGem = PriceButton(root, "BtnGem", {0, 0}, {845, 92}, {290, 136}, Look::ORANGE, 38);
  cell->_btnDebug1H = PriceButton(root, "BtnDebug1H", {1, 1}, {-210, -44}, {120, 64}, Look::GREY, 30);
  cell->_btnDebug1H->SetContent("-1h");
  cell->_btnDebug5H = PriceButton(root, "BtnDebug5H", {1, 1}, {-76, -44}, {120, 64}, Look::GREY, 30);
  cell->_btnDebug5H->SetContent("-5h");
}

/// The common parts of a coin cell: its card, name, picture and amount.
struct CoinCard {
  // Plain pointers to parts owned by the cell's nodes. They have no default value, so whoever
  // creates a CoinCard must set all three.
  Label* name;
  engine::ui::Image* icon;
  Label* value;
};

CoinCard BuildCoinCard(GameObject& root, float iconY, float valueY) {
  Look::Panel(root, Look::CREAM, 42, 7);
  Look::Shine(root, 34, 0.3f);
  // Converts between two origins: the icon's height counts from the bottom of the card, the glow's
  // from its centre. Subtracting 200, half of the 400 high cell, makes them meet, so an icon at
  // 250 gets its glow at 50. A cell of another height would need another number.
  Glow(root, {0, iconY - 200}, 200);
  CoinCard card;
  card.name = TextAt(root, "Name", {0.5f, 1}, {0, -44}, {290, 60}, 34, Look::INK, false);
  card.icon = Picture(root, "Icon", {0.5f, 0}, {0, iconY}, {150, 150}, "coin");
  card.value = TextAt(root, "Value", {0.5f, 0}, {0, valueY}, {290, 56}, 46, {255, 196, 40, 255}, true);
  return card;
}

void BuildCoinCell(GameObject& row, const Data::ShopItem& item, float x) {
  GameObject& root = Look::Node(row, "Coins_" + item.sId, {0.5f, 0.5f}, {x, 0}, {316, 400})->gameObject();
  const CoinCard card = BuildCoinCard(root, 250, 150);
  auto* cell = root.AddComponent<UI::Lobby::ShopCoinCell>();
  // Here the whole card is the button, so the price plate below lets touches through, whereas the
  // free cell has a separate button inside it.
  cell->buttonAnimType = UI::ButtonAnimationtype::Back;
  cell->_itemData = &item;
  cell->_txtName = card.name;
  cell->_imgIcon = card.icon;
  cell->_txtDescription = card.value;
  GameObject& plate = Look::Node(root, "Price", {0.5f, 0}, {0, 62}, {266, 92})->gameObject();
  Look::Panel(plate, Look::GREEN, 38, 6, false)->raycastTarget = false;
  Look::Shine(plate, 30);
  cell->_txtPrice = Look::Text(plate, "Text", "", 40, Color::White(), true);
}

void BuildFreeCoinCell(GameObject& row, const Data::ShopItem& item, float x) {
  GameObject& root = Look::Node(row, "FreeCoins", {0.5f, 0.5f}, {x, 0}, {316, 400})->gameObject();
  // The icon and the amount sit higher than in a paid cell to make room for the timer: the amount
  // ends at 158 above the bottom, the timer takes 110 to 154 and the button 16 to 108.
  const CoinCard card = BuildCoinCard(root, 262, 186);
  auto* cell = root.AddComponent<UI::Lobby::ShopFreeCoinCell>();
  cell->_itemData = &item;
  cell->_txtName = card.name;
  cell->_imgIcon = card.icon;
  cell->_txtValue = card.value;
  cell->_txtTimer = TextAt(root, "Timer", {0.5f, 0}, {0, 132}, {300, 44}, 26, TIMER, false);
  ButtonPriceLabel* free = PriceButton(root, "BtnFree", {0.5f, 0}, {0, 62}, {266, 92}, Look::BLUE, 38);
  free->SetContent("<sprite name=ui_advert> " + engine::Localization::Shared().Get("SHOP_FREE"));
  // Must follow PriceButton, because it narrows the content label made there.
  PriceBadge(*free);
  cell->_btnFreeAds = free;
  cell->_btnDebug1H = PriceButton(root, "BtnDebug1H", {1, 1}, {-60, -100}, {100, 56}, Look::GREY, 28);
  cell->_btnDebug1H->SetContent("-1h");
}

/// Rows of three coin cells: the free pack first, then the packs bought with gems.
void BuildCoinRows(GameObject& content, const Data::GameTables& tables) {
  constexpr int PER_ROW = 3;
  // The extra one is the free pack, so there is at least one row even when the table lists no coin
  // packs.
  const int count = 1 + static_cast<int>(tables.shop.coins.size());
  for (int first = 0; first < count; first += PER_ROW) {
    GameObject& row =
        Look::Node(content, fmt::format("CoinRow{0}", first / PER_ROW + 1), {0.5f, 1}, {}, {CELL_WIDTH, 400})
            ->gameObject();
    const int inRow = std::min(PER_ROW, count - first);
    for (int i = 0; i < inRow; ++i) {
      // Centres the cells that the row really has: three stand at -340, 0 and 340, two at -170 and
      // 170, and a single one at 0.
      const float x = (static_cast<float>(i) - static_cast<float>(inRow - 1) * 0.5f) * 340.0f;
      // Counts through all rows. Index 0 is the free pack, so pack k of the table has index k + 1;
      // the first cell of the second row has index 3 and shows coins[2]. With four packs there are
      // five cells, and the second row holds two of them.
      const int index = first + i;
      if (index == 0)
        BuildFreeCoinCell(row, tables.freeCoins, x);
      else
        BuildCoinCell(row, tables.shop.coins[static_cast<std::size_t>(index - 1)], x);
    }
  }
}

}  // namespace

UI::PanelBase* BuildShopTab(GameObject& main) {
  // Has to stay a reference: the panel and the cells keep addresses inside it, and a local copy
  // would leave them dangling on return.
  const Data::GameTables& tables = Data::TablesRepository::Shared().tables();
  const engine::Localization& terms = engine::Localization::Shared();
  RectTransform* root = Look::Fill(main, "PanelShop");
  auto* panel = root->gameObject().AddComponent<UI::Lobby::PanelShop>();
  panel->shopBaseData = &tables.shop;

  RectTransform* viewport = Look::Fill(root->gameObject(), "Viewport");
  // Takes 10 off the top and 10 off the bottom of the tab.
  viewport->sizeDelta = {0, -20};
  viewport->gameObject().AddComponent<engine::ui::RectMask>();
  // An invisible surface that lets a drag start in the gaps between cells.
  viewport->gameObject().AddComponent<engine::ui::Image>()->color = Color::Clear();
  RectTransform* content = Look::Fill(viewport->gameObject(), "Content");
  content->gameObject().AddComponent<UI::Lobby::ListLayout>()->spacing = 30;
  auto* scroll = viewport->gameObject().AddComponent<engine::ui::ScrollView>();
  scroll->content = content;
  panel->scrollRect = scroll;

  GameObject& page = content->gameObject();
  SectionTitle(page, "ChestsTitle", terms.Get("SHOP_CHESTS"), Look::PURPLE);
  // The loop variable is a reference for the same reason as tables: BuildChestCell stores its
  // address.
  for (const Data::ShopItem& chest : tables.shop.chests) BuildChestCell(page, chest);
  SectionTitle(page, "CoinsTitle", terms.Get("SHOP_GOLD"), Look::ORANGE);
  BuildCoinRows(page, tables);
  root->gameObject().SetActive(false);  // the tab bar opens it
  return panel;
}

UI::Lobby::OpenChestPanel* BuildChestPanel(GameObject& canvas) {
  const Data::GameTables& tables = Data::TablesRepository::Shared().tables();
  RectTransform* root = Look::Fill(canvas, "OpenChestPanel");
  Look::Dim(root->gameObject());
  auto* panel = root->gameObject().AddComponent<UI::Lobby::OpenChestPanel>();
  // Both drop tables are handed over, since the one screen serves gold and epic chests.
  panel->_goldenChestDropData = &tables.goldenChestDrop;
  panel->_epicChestDropData = &tables.epicChestDrop;

  GameObject& body = Look::Node(root->gameObject(), "Content", {0.5f, 0.5f}, {0, 20}, {960, 1440})->gameObject();
  Look::Panel(body, Look::CREAM, 64, 9);
  panel->_txtTitle = Look::Ribbon(body, {0, 30}, 760, "", Look::PURPLE);

  GameObject& stage = Look::Node(body, "Stage", {0.5f, 1}, {0, -360}, {840, 440})->gameObject();
  Look::Panel(stage, Look::SKY, 50, 6, false)->raycastTarget = false;
  Glow(stage, {0, 0}, 460);
  // The closed and open pictures share one place and size, so changing from one to the other does
  // not make the chest jump.
  panel->_imgChestClosed = Picture(stage, "ChestClosed", {0.5f, 0.5f}, {0, -10}, {440, 380}, "chest_gold");
  panel->_imgChestOpen = Picture(stage, "ChestOpen", {0.5f, 0.5f}, {0, -10}, {440, 380}, "chest_gold_open");

  // The card fills 610 to 1110 from the top of the body, between the stage, which ends at 580, and
  // the buttons, which start at 1225.
  GameObject& card = Look::Node(body, "Item", {0.5f, 1}, {0, -860}, {840, 500})->gameObject();
  panel->_itemCard = &card;
  GameObject& frame = Look::Node(card, "Frame", {0.5f, 1}, {0, -125}, {240, 240})->gameObject();
  panel->_imgItemFrame = Look::Panel(frame, Look::GREY, 48, 8);
  Look::Shine(frame, 40, 0.4f);
  panel->_imgItemIcon = Picture(frame, "Icon", {0.5f, 0.5f}, {0, 0}, {180, 180}, "");
  panel->_txtItemName = TextAt(card, "Name", {0.5f, 1}, {0, -325}, {800, 130}, 52, Color::White(), true);
  Label* description = TextAt(card, "Description", {0.5f, 1}, {0, -440}, {780, 80}, 34, MUTED, false);
  description->autoSize = true;
  panel->_txtItemDescription = description;

  GameObject& again = Look::Node(body, "BtnOpenAgain", {0.5f, 0}, {-215, 130}, {420, 170})->gameObject();
  Look::Panel(again, Look::ORANGE, 64, 7);
  Look::Shine(again, 54);
  // Put together by hand because it carries two texts: a fixed caption on top and a price below.
  // Only the price becomes txtContent, so writing the button's content leaves the caption alone.
  auto* openAgain = again.AddComponent<UI::ButtonLabel>();
  openAgain->buttonAnimType = UI::ButtonAnimationtype::Back;
  openAgain->colors.pressed = {205, 200, 220, 255};
  openAgain->colors.disabled = {170, 170, 180, 200};
  Label* caption = TextAt(again, "Caption", {0.5f, 1}, {0, -38}, {380, 50}, 36, Color::White(), true);
  caption->text = engine::Localization::Shared().Get("SHOP_OPEN_AGAIN");
  openAgain->txtContent = TextAt(again, "Price", {0.5f, 0}, {0, 58}, {380, 96}, 36, Color::White(), true);
  panel->_btnOpenAgain = openAgain;
  // With centres at -215 and 215 and widths of 420 and 380, the two buttons keep a gap of 30
  // between them.
  panel->_btnClose = Look::Button(body, "BtnClose", {0.5f, 0}, {215, 130}, {380, 170},
                                  engine::Localization::Shared().Get("OK"), Look::GREEN);
  root->gameObject().SetActive(false);
  return panel;
}

}  // namespace Tavrin::LobbyScene
