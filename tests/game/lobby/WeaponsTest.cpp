/*
 * Covers the weapon side of the heroes screen: the order in which weapons are listed for a hero,
 * and what happens when one is pressed, equipped or upgraded. The sorting test runs on plain data,
 * while the others work through the open lobby. A weapon's position in the list differs from its
 * position in the stored bag, and the tests check both, along with the moment at which a change
 * reaches the save store.
 */
#include "engine/storage/SaveStore.h"
#include "game/lobby/equipment/EquipmentOrder.h"
#include "game/lobby/equipment/EquipmentSlot.h"
#include "game/lobby/equipment/ItemDetailPopup.h"
#include "game/lobby/heroes/PanelHeroes.h"
#include "tests/game/lobby/LobbyFixture.h"

using namespace lobbytest;
using Tavrin::Game::TabType;
using Tavrin::UI::Lobby::ItemDetailPopup;
using Tavrin::UI::Lobby::PanelHeroes;
namespace Data = Tavrin::Data;
using Data::Rarity;
using Data::WeaponType;

namespace {

// The weapon is worn by nobody (hero -1). Its own kind is always ALL here, so when it sorts as a
// bow or a gun, that comes from the table entry for its id.
Data::UserEquipmentItem Weapon(int id, Rarity rarity, int level = 1) {
  return {id, rarity, Data::EquipmentType::WEAPON, WeaponType::ALL, level, -1};
}

// Id 1 is a bow, id 2 a gun and id 3 a weapon for every kind.
Data::EquipmentData TwoKinds() {
  Data::EquipmentData table;
  table.items = {{1, "BOW", "", "", Data::EquipmentType::WEAPON, WeaponType::BOW, 0},
                 {2, "GUN", "", "", Data::EquipmentType::WEAPON, WeaponType::GUN, 0},
                 {3, "ANY", "", "", Data::EquipmentType::WEAPON, WeaponType::ALL, 0}};
  return table;
}

}  // namespace

TEST(WeaponOrder, TheHerosKindComesFirstThenRarityWithTiesInStoredOrder) {
  const Data::EquipmentData table = TwoKinds();
  std::vector<Data::UserEquipmentItem> items = {Weapon(2, Rarity::LEGENDARY), Weapon(1, Rarity::COMMON),
                                                Weapon(3, Rarity::EPIC),      Weapon(1, Rarity::RARE),
                                                Weapon(2, Rarity::RARE),      Weapon(1, Rarity::COMMON, 7)};
  struct Case {
    const char* what;
    std::optional<WeaponType> hero;
    std::vector<std::size_t> order;  // indexes into `items`
  };
  // For the bow hero the bows come first: the rare one (3), then the two common ones (1, 5) in
  // stored order, whatever their level. The rest follow by rarity: legendary (0), epic (2), rare
  // (4). The weapon for every kind does not count as a bow.
  const std::vector<Case> cases = {
      {"a bow hero", WeaponType::BOW, {3, 1, 5, 0, 2, 4}},
      {"a hero of every kind matches only weapons for every kind", WeaponType::ALL, {2, 0, 3, 4, 1, 5}},
      {"no hero: rarity alone", std::nullopt, {0, 2, 3, 4, 1, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::size_t> order;
    // The sort has to return pointers into items and not to copies, since the index is worked out
    // from the address.
    for (const Data::UserEquipmentItem* item : Tavrin::UI::Lobby::SortForHero(items, c.hero, table))
      order.push_back(static_cast<std::size_t>(item - items.data()));
    EXPECT_EQ(order, c.order);
  }
}

class WeaponsTest : public LobbyTest {
 protected:
  /// Hero 1 (a bow hero) owned and shown; a throwing weapon, a bow and a weapon the table does not know
  /// in the bag; the weapon list open.
  void OpenWeapons() {
    Data()->userHeroes.Recruit(1);
    // The bow is stored at index 1, and later checks rely on that position. The bag is filled
    // before the lobby opens, so the list is built from it.
    Data()->userEquipments.items = {Weapon(5, Rarity::COMMON), Weapon(1, Rarity::COMMON), Weapon(99, Rarity::COMMON)};
    OpenLobby();
    Lobby().ShowTab(TabType::HEROES);
    app.RunFrames(30);
    TapNamed(Heroes().gameObject(), "TabWeapons");
  }
  PanelHeroes& Heroes() { return *PanelHeroes::Instance(); }
  ItemDetailPopup& Popup() { return *ItemDetailPopup::Instance(); }
  // Reads the saved copy of the bow, which can lag behind the live one while an upgrade animates.
  Data::UserEquipmentItem StoredBow() {
    auto stored = engine::SaveStore::Shared().GetRecord<Data::UserEquipmentData>("UserEquipmentData");
    return stored->items.at(1);
  }
};

TEST_F(WeaponsTest, AWeaponTheHeroCannotUseIsListedLastAndIgnoresThePress) {
  OpenWeapons();
  ASSERT_EQ(Heroes().GetCurSelectedHero()->data.id, 1);
  engine::GameObject& list = *Heroes()._tabContents.at(1);
  EXPECT_FALSE(Find(list, "Weapon_2")->activeSelf()) << "a weapon without a table entry is left out";
  EXPECT_EQ(Data()->userEquipments.items.size(), 3u) << "and kept";
  // Cells are numbered in display order: Weapon_0 is the bow stored at index 1, and Weapon_1 is
  // the throwing weapon stored at index 0.
  EXPECT_FALSE(Find(list, "Weapon_0")->FindChild("NotSuitable")->activeSelf()) << "the bow comes first";
  EXPECT_TRUE(Find(list, "Weapon_1")->FindChild("NotSuitable")->activeSelf());
  TapNamed(list, "Weapon_1");
  EXPECT_FALSE(Popup().gameObject().activeSelf());
  TapNamed(list, "Weapon_0");
  EXPECT_TRUE(Popup().gameObject().activeSelf());
  // The popup must point at the stored item itself, so that a change made through it reaches the
  // player's data.
  EXPECT_EQ(Popup()._saveInfo, &Data()->userEquipments.items[1]);
}

TEST_F(WeaponsTest, AnUpgradeShowsAtOnceAndIsSavedWhenItsAnimationEnds) {
  OpenWeapons();
  TapNamed(*Heroes()._tabContents.at(1), "Weapon_0");
  TapOn(*Popup()._btnEquip);
  // Equipping is written at once, so the live item and the saved one agree straight after the tap,
  // unlike the upgrade below.
  EXPECT_EQ(Data()->userEquipments.items[1].hero, 1);
  EXPECT_EQ(StoredBow().hero, 1);
  EXPECT_EQ(Heroes()._weaponSlot->itemData, &Data()->userEquipments.items[1]);

  TapOn(*Heroes()._weaponSlot, 40);  // the worn weapon's popup
  ASSERT_TRUE(Popup().gameObject().activeSelf());
  EXPECT_FALSE(Popup()._btnEquip->gameObject().activeSelf());
  ASSERT_TRUE(Popup()._isUpgradeAvailable);  // 10 scrolls and 100 coins; level 2 takes 1 scroll and 100 coins
  // The checks that follow have to run while the animation is still going.
  TapOn(*Popup()._btnUpgrade, 6);
  EXPECT_EQ(Data()->userEquipments.items[1].level, 2);
  EXPECT_EQ(Popup()._txtItemLevel->text, "lv.2/10");
  EXPECT_EQ(StoredBow().level, 1) << "written only when the animation ends";
  // Called directly during the animation, it must neither raise the level again nor take a second
  // scroll: 10 less 1 leaves 9.
  Popup().OnUpgradeClicked();  // a second press while it animates
  EXPECT_EQ(Data()->userEquipments.items[1].level, 2);
  EXPECT_EQ(Data()->userBasicData.weaponScroll, 9);

  app.RunFrames(60);
  EXPECT_EQ(StoredBow().level, 2);
  // The single upgrade took all 100 coins, and the saved balance shows it.
  EXPECT_EQ(engine::SaveStore::Shared().GetRecord<Data::UserBasicData>("UserBasicData")->coin, 0);
  EXPECT_FALSE(Popup()._isUpgrading);
}
