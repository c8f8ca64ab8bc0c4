/*
 * Checks how currencies change: the resulting amount, the message sent, the toast shown, the sound
 * played and whether anything is saved. Coins, gems and tickets stop at zero, while weapon scrolls
 * and treasure keys may go negative. Amounts hold at the limits of int instead of wrapping. Most
 * tests are tables whose rows set a start amount, make one change and read one field back.
 */
#include <climits>

#include "tests/game/data/DataFixture.h"

using namespace datatest;
using Data::PriceType;
using Data::TreasureType;
using Tavrin::GamePlay::CoinSound;

namespace {

// For coins and gems the expected message carries the amount before the change. The other
// currencies send no number, which is written as nullopt.
struct CurrencyCase {
  const char* what;
  std::function<void(DataManager&)> change;
  std::function<int(const Data::UserBasicData&)> read;
  int start;
  int expected;
  std::vector<SentMessage> sent;
  std::vector<std::string> toasts;
};

// Every currency gets the same start amount, so a change that lands in the wrong one leaves the
// field being read at its start value and fails.
void SetAll(Data::UserBasicData& u, int amount) {
  u.coin = u.gem = u.spinTicket = u.weaponScroll = amount;
  u.bronzeKey = u.silverKey = u.goldKey = u.epicKey = amount;
}

}  // namespace

// Taking 500 from 200 coins gives 0 and reports 200, while taking 5 from 3 scrolls gives -2.
// Losses ask for a popup in several rows and get none, because the toast announces only gains. A
// key's toast puts the sprite of its kind before the count.
TEST_F(DataTest, CurrenciesAreFlooredWhereTheyMustBeAndReportThePreviousAmount) {
  auto coin = [](const Data::UserBasicData& u) { return u.coin; };
  auto gem = [](const Data::UserBasicData& u) { return u.gem; };
  auto ticket = [](const Data::UserBasicData& u) { return u.spinTicket; };
  auto scroll = [](const Data::UserBasicData& u) { return u.weaponScroll; };
  auto gold = [](const Data::UserBasicData& u) { return u.goldKey; };
  // clang-format off
  const std::vector<CurrencyCase> cases = {
      {"coins up", [](DataManager& d) { d.AddCoin(50, {.showPopup = true}); }, coin, 100, 150,
       {{"UPDATE_CURRENCY_COIN", 100}}, {"NOTICE_YOU_WILL_GET_GOLD|x50"}},
      {"coins below zero", [](DataManager& d) { d.AddCoin(-500, {.showPopup = true}); }, coin, 200, 0,
       {{"UPDATE_CURRENCY_COIN", 200}}, {}},
      {"gems up", [](DataManager& d) { d.AddGem(5, {.showPopup = true}, CoinSound::BATTLE); }, gem, 10, 15,
       {{"UPDATE_CURRENCY_GEM", 10}}, {"NOTICE_YOU_WILL_GET_GEM|x5"}},
      {"gems below zero", [](DataManager& d) { d.AddGem(-11); }, gem, 10, 0,
       {{"UPDATE_CURRENCY_GEM", 10}}, {}},
      {"tickets below zero", [](DataManager& d) { d.AddSpinTicket(-4, {.showPopup = true}); }, ticket, 3, 0,
       {{"UPDATE_SPIN_TICKET", std::nullopt}}, {}},
      {"tickets up", [](DataManager& d) { d.AddSpinTicket(2, {.showPopup = true}); }, ticket, 3, 5,
       {{"UPDATE_SPIN_TICKET", std::nullopt}}, {"NOTICE_YOU_WILL_GET_TICKET|x2"}},
      {"scrolls are not floored", [](DataManager& d) { d.AddWeaponScroll(-5, false); }, scroll, 3, -2,
       {{"UPDATE_WEAPON_SCROLL", std::nullopt}}, {}},
      {"keys are not floored",
       [](DataManager& d) { d.AddTreasureKey(TreasureType::GOLD, -5, {.showPopup = true}); }, gold, 3, -2,
       {{"UPDATE_TREASURE_KEY", std::nullopt}}, {}},
      {"key popup", [](DataManager& d) { d.AddTreasureKey(TreasureType::GOLD, 2, {.showPopup = true}); }, gold, 0, 2,
       {{"UPDATE_TREASURE_KEY", std::nullopt}}, {"NOTICE_YOU_WILL_GET|<sprite name=gold_key>x2"}},
  };
  // clang-format on
  for (const CurrencyCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetAll(dm->userBasicData, c.start);
    // The logs belong to the fixture and grow across rows, so they are emptied before each change.
    messages.sent.clear();
    toasts.clear();
    c.change(*dm);
    EXPECT_EQ(c.read(dm->userBasicData), c.expected);
    EXPECT_EQ(messages.sent, c.sent);
    EXPECT_EQ(toasts, c.toasts);
  }
  // Showing a popup doesn't imply saving: without saveNow the record isn't written at all.
  EXPECT_FALSE(engine::SaveStore::Shared().HasKey("UserBasicData")) << "nothing asked to save";
}

TEST_F(DataTest, SaveNowWritesTheBasicRecordAndCoinSoundsFollowWhereTheyArePlayed) {
  std::vector<Tavrin::GamePlay::DataSound> sounds;
  // The hook holds a reference to a local vector. The fixture's destructor restores the default
  // hooks, so it doesn't carry over into later tests.
  DataHooks::Get().playSound = [&](Tavrin::GamePlay::DataSound s) { sounds.push_back(s); };
  dm->userBasicData.coin = 10;
  // A loss plays a sound too. BATTLE selects the in-game sound, and the gem call below, which
  // names no place, gets the lobby one.
  dm->AddCoin(-3, {.saveNow = true}, CoinSound::BATTLE);
  dm->AddGem(4);
  // Only the coin call asked for a save, and it stored the amount after the change: 10 - 3 = 7.
  EXPECT_EQ(Stored("UserBasicData")["coin"], 7);
  EXPECT_EQ(sounds, (std::vector{Tavrin::GamePlay::DataSound::COIN_INGAME, Tavrin::GamePlay::DataSound::COIN_LOBBY}));
  dm->SetUserName("Mai", true);
  EXPECT_EQ(Stored("UserBasicData")["name"], "Mai");
  EXPECT_EQ(messages.sent.back(), (SentMessage{"UPDATE_USERNAME", std::nullopt}));
}

// Reading is lenient: a kind outside the enum, or a price type that isn't a key, counts as 0.
// Changing such a kind throws instead, as the next test shows.
TEST_F(DataTest, TreasureKeysAreReadByKindAndPriceType) {
  Data::UserBasicData& u = dm->userBasicData;
  u.bronzeKey = 1;
  u.silverKey = 2;
  u.goldKey = 3;
  u.epicKey = 4;
  const std::vector<std::pair<TreasureType, int>> byKind = {{TreasureType::BRONZE, 1},
                                                            {TreasureType::SILVER, 2},
                                                            {TreasureType::GOLD, 3},
                                                            {TreasureType::EPIC, 4},
                                                            {static_cast<TreasureType>(9), 0}};
  for (auto [type, count] : byKind) EXPECT_EQ(dm->GetTreasureKey(type), count);
  const std::vector<std::pair<PriceType, int>> byPrice = {{PriceType::EPIC_KEY, 4}, {PriceType::GOLD_KEY, 3},
                                                          {PriceType::GEM, 0},      {PriceType::COIN, 0},
                                                          {PriceType::TICKET, 0},   {PriceType::REWARD_ADS, 0}};
  for (auto [type, count] : byPrice) EXPECT_EQ(dm->GetTreasureKey(type), count);
}

TEST_F(DataTest, AKeyOfNoKnownKindFailsAndChangesNothing) {
  SetAll(dm->userBasicData, 5);
  // The JSON form takes in the whole stored record, so a change to any of its fields would be
  // noticed, not only one to the keys.
  const nlohmann::json before = dm->userBasicData;
  engine::LogCapture log;
  // Save and popup are both requested, to show that the kind is checked before any of the work
  // begins.
  EXPECT_THROW(dm->AddTreasureKey(static_cast<TreasureType>(0), 3, {.saveNow = true, .showPopup = true}),
               std::out_of_range);
  EXPECT_EQ(nlohmann::json(dm->userBasicData), before);
  EXPECT_TRUE(messages.sent.empty());
  EXPECT_TRUE(log.Contains("0 is not a TreasureType"));
  EXPECT_FALSE(engine::SaveStore::Shared().HasKey("UserBasicData"));
}

// Adding 100 to INT_MAX - 10 would overflow a signed int, which is undefined behaviour in C++, so
// the sum has to be limited before it is stored. The zero floor still applies: 50 coins plus
// INT_MIN ends at 0, while -10 scrolls plus INT_MIN ends at INT_MIN. The reward rows multiply to
// about 10^12 in size, which already exceeds an int before anything is added.
TEST_F(DataTest, AmountsHoldAtTheirBoundsInsteadOfWrapping) {
  struct Case {
    const char* what;
    std::function<void(DataManager&)> change;
    std::function<int(const Data::UserBasicData&)> read;
    int start;
    int expected;
  };
  auto coin = [](const Data::UserBasicData& u) { return u.coin; };
  auto gem = [](const Data::UserBasicData& u) { return u.gem; };
  auto ticket = [](const Data::UserBasicData& u) { return u.spinTicket; };
  auto scroll = [](const Data::UserBasicData& u) { return u.weaponScroll; };
  auto gold = [](const Data::UserBasicData& u) { return u.goldKey; };
  auto exp = [](const Data::UserBasicData& u) { return u.totalEXP; };
  // Captures by value, because the returned function runs long after these parameters are gone.
  auto reward = [](Data::RewardType type, int value, float multiple) {
    return [=](DataManager& d) { d.CollectReward(Data::RewardItem::Init("", type, value), multiple); };
  };
  const std::vector<Case> cases = {
      {"coins INT_MAX - 10 plus 100", [](DataManager& d) { d.AddCoin(100); }, coin, INT_MAX - 10, INT_MAX},
      {"coins take INT_MIN", [](DataManager& d) { d.AddCoin(INT_MIN); }, coin, 50, 0},
      {"a reward of 10^12 coins", reward(Data::RewardType::COIN, 1000, 1e9f), coin, 2'147'483'600, INT_MAX},
      {"a reward of -10^12 coins", reward(Data::RewardType::COIN, -1000, 1e9f), coin, 500, 0},
      {"gems INT_MAX - 10 plus 100", [](DataManager& d) { d.AddGem(100); }, gem, INT_MAX - 10, INT_MAX},
      {"a reward of 10^12 gems", reward(Data::RewardType::GEM, 1'000'000, 1e6f), gem, 10, INT_MAX},
      {"tickets INT_MAX - 10 plus 100", [](DataManager& d) { d.AddSpinTicket(100); }, ticket, INT_MAX - 10, INT_MAX},
      {"tickets take INT_MIN", [](DataManager& d) { d.AddSpinTicket(INT_MIN); }, ticket, 3, 0},
      {"scrolls INT_MAX - 10 plus 100", [](DataManager& d) { d.AddWeaponScroll(100, false); }, scroll, INT_MAX - 10,
       INT_MAX},
      {"scrolls below INT_MIN", [](DataManager& d) { d.AddWeaponScroll(INT_MIN, false); }, scroll, -10, INT_MIN},
      {"keys INT_MAX - 10 plus 100", [](DataManager& d) { d.AddTreasureKey(Data::TreasureType::GOLD, 100); }, gold,
       INT_MAX - 10, INT_MAX},
      {"keys below INT_MIN", [](DataManager& d) { d.AddTreasureKey(Data::TreasureType::GOLD, INT_MIN); }, gold, -10,
       INT_MIN},
      {"EXP INT_MAX - 10 plus 100", [](DataManager& d) { d.AddEXP(100, 0, false); }, exp, INT_MAX - 10, INT_MAX},
      {"a reward of 10^12 EXP", reward(Data::RewardType::EXP, 1000, 1e9f), exp, 7, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data::UserBasicData& u = dm->userBasicData;
    // Sets the fields directly, so the start amount itself goes through no limit. totalEXP is
    // included here, unlike in SetAll.
    u.coin = u.gem = u.spinTicket = u.weaponScroll = u.goldKey = u.totalEXP = c.start;
    c.change(*dm);
    EXPECT_EQ(c.read(u), c.expected);
  }
}
