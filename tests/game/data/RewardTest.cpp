/*
 * Checks what collecting a reward does to the player's holdings and which record it saves. A
 * snapshot of the countable holdings is taken before each reward, adjusted by the expected change
 * and compared with a new snapshot, so an unexpected change in another field fails too. Further
 * tests cover unknown types, the JSON form of a reward and the treasure that a chest stands for.
 */
#include "tests/game/data/DataFixture.h"

using namespace datatest;
using Data::RewardItem;
using Data::RewardType;

namespace {

// Everything a reward can change, to compare before and after.
struct Holdings {
  // Of() fills these by position, so both lists must keep the same order; two swapped int fields
  // would still compile.
  int coin, gem, exp, level, ticket, bronze, silver, gold, epic, scroll;
  std::size_t heroes, items;
  bool operator==(const Holdings&) const = default;
};

Holdings Of(const DataManager& d) {
  const Data::UserBasicData& u = d.userBasicData;
  // clang-format off
  return {u.coin,      u.gem,    u.totalEXP, u.curLevel,       u.spinTicket,         u.bronzeKey,
          u.silverKey, u.goldKey, u.epicKey, u.weaponScroll, d.userHeroes.heroes.size(), d.userEquipments.items.size()};
  // clang-format on
}

}  // namespace

TEST_F(DataTest, CollectRewardGrantsEveryTypeAndSavesWhatChanged) {
  struct Case {
    RewardType type;
    int value;
    float multiple;
    std::function<void(Holdings&)> expect;
    const char* savedKey;  // the record that must be stored afterwards, or null
  };
  // Only coins, gems and experience use the multiplier, and the product is cut down to a whole
  // number: 15 * 1.5 = 22.5 gives 22, and 3 * 2.9 = 8.7 gives 8. Tickets, keys and scrolls grant
  // the plain value. For HERO and WEAPON the value is an id, so one hero or item is added however
  // large it is.
  const std::vector<Case> cases = {
      {RewardType::COIN, 15, 1.5f, [](Holdings& h) { h.coin += 22; }, "UserBasicData"},
      {RewardType::GEM, 3, 2.9f, [](Holdings& h) { h.gem += 8; }, "UserBasicData"},
      {RewardType::EXP, 1, 2.5f, [](Holdings& h) { h.exp += 2; }, "UserBasicData"},
      {RewardType::SPIN_TICKET, 3, 2, [](Holdings& h) { h.ticket += 3; }, "UserBasicData"},
      {RewardType::BRONZE_KEY, 2, 3, [](Holdings& h) { h.bronze += 2; }, "UserBasicData"},
      {RewardType::SILVER_KEY, 2, 3, [](Holdings& h) { h.silver += 2; }, "UserBasicData"},
      {RewardType::GOLD_KEY, 2, 3, [](Holdings& h) { h.gold += 2; }, "UserBasicData"},
      {RewardType::WEAPON_SCROLL, 4, 3, [](Holdings& h) { h.scroll += 4; }, "UserBasicData"},
      {RewardType::HERO, 2, 3, [](Holdings& h) { h.heroes += 1; }, "UserHeroData"},
      {RewardType::WEAPON, 7, 3, [](Holdings& h) { h.items += 1; }, "UserEquipmentData"},
      // Chests and the rest are opened by their screens: nothing changes here.
      {RewardType::EPIC_KEY, 2, 1, [](Holdings&) {}, nullptr},
      {RewardType::SUPRISE_BOX, 2, 1, [](Holdings&) {}, nullptr},
      {RewardType::GOLDEN_CHEST, 2, 1, [](Holdings&) {}, nullptr},
      {RewardType::EPIC_CHEST, 2, 1, [](Holdings&) {}, nullptr},
      {RewardType::EPIC_CHEST_X10, 2, 1, [](Holdings&) {}, nullptr},
      {RewardType::HERO_SHARD, 2, 1, [](Holdings&) {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Data::RewardTypeName(c.type));
    engine::SaveStore::Shared().DeleteAll();
    // Holdings carry over from row to row, so the expectation starts from the current state and
    // not from a fixed one.
    Holdings expected = Of(*dm);
    c.expect(expected);
    dm->CollectReward(RewardItem::Init("r", c.type, c.value), c.multiple);
    EXPECT_EQ(Of(*dm), expected);
    if (c.savedKey)
      EXPECT_TRUE(engine::SaveStore::Shared().HasKey(c.savedKey));
    else
      EXPECT_TRUE(engine::SaveStore::Shared().Keys().empty());
  }
  // Later rows add no items, so the weapon from the WEAPON row is still at the front.
  const Data::UserEquipmentItem& weapon = dm->userEquipments.items.front();
  EXPECT_EQ(weapon, (Data::UserEquipmentItem{7, Data::Rarity::COMMON, Data::EquipmentType::WEAPON,
                                             Data::WeaponType::BOW, 1, -1}));
}

TEST_F(DataTest, ARewardOfNoKnownTypeFailsAndChangesNothing) {
  const Holdings before = Of(*dm);
  engine::LogCapture log;
  RewardItem unknown = RewardItem::Init("r", RewardType::COIN, 10);
  // The type is overwritten after Init so that the bad number first meets the code in
  // CollectReward, which must throw before it grants, announces or saves anything.
  unknown.type = static_cast<RewardType>(4);
  EXPECT_THROW(dm->CollectReward(unknown, 1), std::out_of_range);
  EXPECT_EQ(Of(*dm), before);
  EXPECT_TRUE(messages.sent.empty());
  EXPECT_TRUE(log.Contains("4 is not a RewardType"));
  EXPECT_TRUE(engine::SaveStore::Shared().Keys().empty());
}

TEST(RewardItem, InitNamesTheTypeAndChestsMapToTheirTreasure) {
  const RewardItem r = RewardItem::Init("gift", RewardType::SPIN_TICKET, 3);
  // The type is stored as its number, while the name is filled in from the type and the caller's
  // text goes to sId.
  EXPECT_EQ(nlohmann::json(r),
            nlohmann::json::parse(R"({"type":3,"value":3,"name":"SPIN_TICKET","sId":"gift","id":0})"));
  EXPECT_EQ(nlohmann::json::parse(R"({"type":52,"value":7})").get<RewardItem>().value, 7) << "missing fields default";
  // Reading an unknown type from JSON throws invalid_argument, unlike CollectReward, which throws
  // out_of_range.
  EXPECT_THROW(nlohmann::json::parse(R"({"type":99})").get<RewardItem>(), std::invalid_argument);
  const std::vector<std::pair<RewardType, Data::TreasureType>> chests = {
      {RewardType::EPIC_CHEST, Data::TreasureType::EPIC},
      {RewardType::GOLDEN_CHEST, Data::TreasureType::GOLD},
      {RewardType::EPIC_CHEST_X10, Data::TreasureType::BRONZE},
      {RewardType::COIN, Data::TreasureType::BRONZE}};
  // The epic and golden chests have a treasure of their own; the x10 chest, and even COIN, which
  // is no chest, give BRONZE.
  for (auto [type, treasure] : chests) EXPECT_EQ(RewardItem::Init("", type, 1).GetTreasureType(), treasure);
}
