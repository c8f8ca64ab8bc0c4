// Every stored whole-number field, fed the values a damaged or edited save holds.
#include <climits>

#include "engine/log/Log.h"
#include "tests/game/data/DataFixture.h"

using namespace datatest;
using nlohmann::json;

namespace {

/// One field of one record: what it reads as when its value is damaged.
struct FieldCase {
  // The record's save key; it picks both the sample from PlayedRecord and the typed reader from
  // READERS.
  std::string_view key;
  const char* pointer;  // into the record's JSON
  const char* name;     // as the error names it
  json fallback;        // the record's default for the field
  json minusOne;        // what -1 reads as: kept, or held at the field's floor
  json huge;            // what 5e9 reads as: the default, or held at the top of an amount
};

/// The record as the store reads it back, as JSON (null when it cannot be read at all).
template <class T>
json Read(engine::SaveStore& store) {
  const std::optional<T> record = store.GetRecord<T>(T::SAVE_KEY);
  return record ? json(*record) : json();
}

// GetRecord needs the record type at compile time while the field table knows only a key, so this
// map joins the two. A key without an entry makes at() throw, so a new kind of record needs a line
// here before its fields can be listed.
const std::map<std::string_view, std::function<json(engine::SaveStore&)>, std::less<>> READERS = {
    {"UserBasicData", Read<Data::UserBasicData>},         {"UserHeroData", Read<Data::UserHeroData>},
    {"HeroSlotData", Read<Data::HeroSlotData>},           {"SlotData", Read<Data::UserChapterData>},
    {"UserEquipmentData", Read<Data::UserEquipmentData>}, {"UserAnalyticData", Read<Data::UserAnalyticData>},
};

/// A played record of every kind, so each list holds an element to damage.
json PlayedRecord(std::string_view key) {
  if (key == "UserBasicData") return json(Data::UserBasicData::CreateDefault());
  // The default hero and equipment records have empty lists, so these are written out by hand.
  // Their values mostly differ from the fallbacks, level 4 against 1 for instance, so a neighbour
  // wrongly reset along with the damaged field shows up.
  if (key == "UserHeroData") return json::parse(R"({"heroes":[{"id":3,"level":4,"evolve":2,"equippedWeaponId":7}]})");
  if (key == "HeroSlotData") return json(Data::HeroSlotData::CreateDefault());
  if (key == "SlotData") return json(Data::UserChapterData::CreateDefault());
  if (key == "UserEquipmentData")
    return json::parse(R"({"items":[{"id":7,"rarity":3,"type":1,"etype":1,"level":2,"hero":3}]})");
  // Reached by every key not named above, which in the field table is just UserAnalyticData.
  return json(Data::UserAnalyticData{});
}

// Marks a field that may hold -1. Being a string, it cannot equal a number expected in the same
// column.
const json KEPT = "kept";

}  // namespace

TEST_F(DataTest, EveryStoredWholeNumberOutOfItsRangeIsSetAsideAndRepaired) {
  const json MAX = INT_MAX;
  // Each row gives fallback, result for -1 and result for 5e9. Coin falls back to 100, is raised
  // from -1 to 0 and is held at INT_MAX for 5e9; stamina keeps -1 but drops 5e9 for its default 0.
  // Stars are capped at 3 instead. An equipment level shows that floor and fallback can differ: -1
  // becomes 1, while an unreadable value becomes 0.
  const std::vector<FieldCase> fields = {
      {"UserBasicData", "/curLevel", "curLevel", 1, 1, 1},
      {"UserBasicData", "/totalEXP", "totalEXP", 7, 7, 7},
      {"UserBasicData", "/coin", "coin", 100, 0, MAX},
      {"UserBasicData", "/gem", "gem", 10, 0, MAX},
      {"UserBasicData", "/stamina", "stamina", 0, KEPT, 0},
      {"UserBasicData", "/epicKey", "epicKey", 0, KEPT, 0},
      {"UserBasicData", "/goldKey", "goldKey", 0, KEPT, 0},
      {"UserBasicData", "/silverKey", "silverKey", 0, KEPT, 0},
      {"UserBasicData", "/bronzeKey", "bronzeKey", 0, KEPT, 0},
      {"UserBasicData", "/spinTicket", "spinTicket", 0, 0, MAX},
      {"UserBasicData", "/weaponScroll", "weaponScroll", 10, KEPT, 10},
      {"UserBasicData", "/dataVersion", "dataVersion", 1, KEPT, 1},
      {"UserHeroData", "/heroes/0/id", "heroes[0].id", 1, KEPT, 1},
      {"UserHeroData", "/heroes/0/level", "heroes[0].level", 1, 1, 1},
      {"UserHeroData", "/heroes/0/evolve", "heroes[0].evolve", 1, KEPT, 1},
      {"UserHeroData", "/heroes/0/equippedWeaponId", "heroes[0].equippedWeaponId", 0, KEPT, 0},
      {"HeroSlotData", "/slots/1/heroId", "slots[1].heroId", -1, KEPT, -1},
      {"HeroSlotData", "/slots/1/slot", "slots[1].slot", -1, KEPT, -1},
      {"SlotData", "/selectedChapter", "selectedChapter", 1, 1, 1},
      {"SlotData", "/lastUnlockedChapter", "lastUnlockedChapter", 1, 1, 1},
      {"SlotData", "/lastPlayedChapter", "lastPlayedChapter", 1, 1, 1},
      {"SlotData", "/lastPlayedLevel", "lastPlayedLevel", 1, 1, 1},
      {"SlotData", "/items/0/chapter", "items[0].chapter", 1, 1, 1},
      {"SlotData", "/items/0/level", "items[0].level", 1, 1, 1},
      {"SlotData", "/items/0/starNormal", "items[0].starNormal", 0, 0, 3},
      {"SlotData", "/items/0/starHard", "items[0].starHard", 0, 0, 3},
      {"SlotData", "/items/0/playedTime", "items[0].playedTime", 0, 0, 0},
      {"UserEquipmentData", "/items/0/id", "items[0].id", -1, KEPT, -1},
      {"UserEquipmentData", "/items/0/rarity", "items[0].rarity", 0, 0, 0},
      {"UserEquipmentData", "/items/0/type", "items[0].type", 1, 1, 1},
      {"UserEquipmentData", "/items/0/etype", "items[0].etype", 0, 0, 0},
      {"UserEquipmentData", "/items/0/level", "items[0].level", 0, 1, MAX},
      {"UserEquipmentData", "/items/0/hero", "items[0].hero", 0, KEPT, 0},
      {"UserAnalyticData", "/openTimes", "openTimes", 0, 0, 0},
      {"UserAnalyticData", "/openTimesToday", "openTimesToday", 0, 0, 0},
      {"UserAnalyticData", "/rewardVideoCalled", "rewardVideoCalled", 0, 0, 0},
      {"UserAnalyticData", "/adsInterstitialShowed", "adsInterstitialShowed", 0, 0, 0},
  };
  // The values fail in different ways: 5e9 is a whole number too big for int, 1e20 and -1e20 do
  // not fit 64 bits either, true is no number, 3.9 has a fraction, and -1 is a plain int that only
  // some fields allow.
  const std::vector<std::pair<const char*, json>> damage = {{"5e9", 5'000'000'000LL}, {"1e20", 1e20}, {"-1e20", -1e20},
                                                            {"true", true},           {"3.9", 3.9},   {"-1", -1}};
  engine::SaveStore& store = engine::SaveStore::Shared();
  for (const FieldCase& f : fields) {
    for (const auto& [what, bad] : damage) {
      SCOPED_TRACE(fmt::format("{0} {1} = {2}", f.key, f.pointer, what));
      json stored = PlayedRecord(f.key);
      const json::json_pointer at(f.pointer);
      // Writing through a pointer creates a missing member, so a misspelt path would otherwise add
      // a new field and leave the real one undamaged.
      ASSERT_TRUE(stored.contains(at));
      stored[at] = bad;
      store.SetRecord(f.key, stored);
      // Counted after the record is stored, so any growth comes from reading it. The store is not
      // cleared between cases, so every damaged load has to add a key of its own.
      const std::size_t keysBefore = store.Keys().size();
      // A new capture for each case, opened just before the read, keeps messages of earlier cases
      // out of the counts.
      engine::LogCapture log;

      const json loaded = READERS.at(f.key)(store);

      ASSERT_FALSE(loaded.is_null()) << "only the damaged field is lost, not the record";
      // An allowed -1 is no damage, so the case ends here, before the checks for an error and a
      // copy.
      if (bad == -1 && f.minusOne == KEPT) {
        EXPECT_EQ(loaded.at(at), -1) << "a -1 the field may hold loads as it is";
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0u);
        continue;
      }
      // Only -1 and 5e9 have columns of their own; the other four values give the fallback. For
      // coin that means 5e9 reads as INT_MAX but 1e20 as 100.
      const json expected = bad == -1 ? f.minusOne : bad == 5'000'000'000LL ? f.huge : f.fallback;
      // Every other stored value reads as it was.
      const json flat = stored.flatten();
      // Flattening turns the nested record into pairs of pointer and single value, such as
      // "/slots/1/heroId" and its number. The damaged pointer is compared with the expected result
      // and all others with what was stored.
      for (const auto& [pointer, value] : flat.items())
        EXPECT_EQ(loaded.at(json::json_pointer(pointer)), pointer == f.pointer ? expected : value) << pointer;
      // One damaged field gives one message, so neither a repeat nor a complaint about a neighbour
      // passes.
      EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
      EXPECT_TRUE(log.Contains(fmt::format("Saved value of {0} is damaged ({1}: ", f.key, f.name)))
          << (log.lines().empty() ? "" : log.lines().front().text);
      EXPECT_EQ(store.Keys().size(), keysBefore + 1) << "the stored value was copied aside";
    }
  }
}
