/*
 * Drives the squad screen by tapping named objects and compares all four places at once, with -1
 * for an empty one. A place is selected first and a hero second; a hero who already stands
 * somewhere trades places with whatever the selected place holds. The swap test is one continuous
 * sequence, so its later expectations depend on the earlier taps.
 */
#include "engine/storage/SaveStore.h"
#include "game/lobby/squad/HeroSlotButton.h"
#include "game/lobby/squad/PanelFormation.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/ConfirmPopup.h"
#include "tests/game/lobby/LobbyFixture.h"

using namespace lobbytest;
using Tavrin::Game::TabType;
using Tavrin::UI::Lobby::PanelFormation;
namespace Data = Tavrin::Data;

namespace {

// Lists the hero ids in place order, so one comparison also catches a change in a place that
// should have stayed as it was.
std::vector<int> Squad(const Data::HeroSlotData& slots) {
  std::vector<int> heroes;
  for (const Data::HeroSlot& s : slots.slots) heroes.push_back(s.heroId);
  return heroes;
}

}  // namespace

TEST_F(LobbyTest, TappingAHeroOfTheSquadSwapsItWithTheSelectedPlace) {
  Data()->userHeroes.Recruit(1);
  Data()->userHeroes.Recruit(2);
  // The squad is set before the lobby opens and starts as {1, -1, 2, -1}.
  Data()->userHeroSlots.slots[0].heroId = 1;
  Data()->userHeroSlots.slots[2].heroId = 2;
  OpenLobby();
  Lobby().ShowTab(TabType::FORMATION);
  app.RunFrames(30);
  auto& panel = static_cast<PanelFormation&>(*Lobby().upgradeTab);
  EXPECT_FALSE(panel.showingList);

  TapNamed(panel.gameObject(), "Slot0");
  EXPECT_TRUE(panel.showingList);
  TapNamed(panel.gameObject(), "SquadHero_2");
  // Hero 2 leaves place 2 for place 0, and hero 1 takes the place it left.
  EXPECT_EQ(Squad(Data()->userHeroSlots), (std::vector<int>{2, -1, 1, -1}));
  TapNamed(panel.gameObject(), "SquadHero_2");  // already there: nothing changes
  EXPECT_EQ(Squad(Data()->userHeroSlots), (std::vector<int>{2, -1, 1, -1}));
  TapNamed(panel.gameObject(), "Slot1");
  TapNamed(panel.gameObject(), "SquadHero_1");
  EXPECT_EQ(Squad(Data()->userHeroSlots), (std::vector<int>{2, 1, -1, -1})) << "an empty place swaps in as -1";
  // The swaps must reach the save store by themselves; the test makes no separate call to save.
  EXPECT_EQ(Squad(*engine::SaveStore::Shared().GetRecord<Data::HeroSlotData>("HeroSlotData")),
            (std::vector<int>{2, 1, -1, -1}));

  TapNamed(panel.gameObject(), "CloseList");
  EXPECT_FALSE(panel.showingList);
  // Refreshed many times, a place still asks once per press of its remove button.
  for (int i = 0; i < 3; ++i) panel.UpdateUI();
  engine::GameObject* remove = Find(*Find(panel.gameObject(), "Slot0"), "Remove");
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(remove->GetComponent<Tavrin::UI::ButtonBase>()->onClick.ListenerCount(), 1u);
  TapOn(*remove);
  Tavrin::UI::ConfirmPopup& confirm = *Tavrin::UI::UIManager::Instance()->_confirmPopup;
  EXPECT_EQ(confirm._txtInfo->text, "Are you sure?");
  // Confirming clears place 0 only; hero 1 stays in place 1. The remove button is hidden and not
  // destroyed, which is why its pointer can still be read below.
  confirm.OnConfirmClicked();
  EXPECT_EQ(Squad(Data()->userHeroSlots), (std::vector<int>{-1, 1, -1, -1}));
  EXPECT_FALSE(remove->activeSelf()) << "an empty place has no remove button";
}

TEST_F(LobbyTest, ASquadPlaceNamingAnUnknownHeroShowsEmptyAndKeepsTheRecord) {
  // Set before the lobby opens, so the panel meets the unknown id when it is first shown.
  Data()->userHeroSlots.slots[1].heroId = 77;
  OpenLobby();
  Lobby().ShowTab(TabType::FORMATION);
  app.RunFrames(30);
  auto& panel = static_cast<PanelFormation&>(*Lobby().upgradeTab);
  EXPECT_TRUE(Find(*Find(panel.gameObject(), "Slot1"), "Empty")->activeSelf());
  EXPECT_EQ(Data()->userHeroSlots.slots[1].heroId, 77) << "nothing stored is changed by showing it";
}
