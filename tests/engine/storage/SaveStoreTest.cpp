/*
 * Checks a key-value save store kept in one SQLite file, mostly by writing through one store
 * object and reading back through another opened on the same path, so that what is compared comes
 * from the file. Damage is planted through a separate raw SQLite connection, after a store has
 * been opened on the file and so has its table. Refused writes are judged by both the returned
 * false and the captured log. The clock, the environment variable and the shared store belong to
 * the whole process, unlike the per-test folder, so tests that touch them have cleanup steps at
 * their end.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>

#include "engine/log/Log.h"
#include "engine/platform/SaveFiles.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/Saveable.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Carries two different defaults on purpose: a plain Sample{} has counter 0, while CreateDefault
// gives 7, so a 7 after loading shows that the record came from CreateDefault.
struct Sample : Saveable<Sample> {
  static constexpr std::string_view SAVE_KEY = "Sample";
  int counter = 0;
  std::string name = "fresh";
  std::optional<std::string> link;
  static Sample CreateDefault() {
    Sample s;
    s.counter = 7;
    return s;
  }
};
// A field missing from the JSON takes its value from a plain Sample{}, so counter would become 0,
// not 7. A field that is present with the wrong type throws instead, which is what the damage
// cases below provoke.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sample, counter, name, link)

std::vector<std::string> KeysStartingWith(SaveStore& store, std::string_view prefix) {
  std::vector<std::string> found;
  for (auto& k : store.Keys())
    if (k.starts_with(prefix)) found.push_back(k);
  return found;
}

/// Puts text under a key behind the store's back, as a damaged disk or an old build would.
void WriteRaw(const std::filesystem::path& file, const char* key, const std::string& text) {
  // Uses its own connection to a file that a store already has open, so the store meets the new
  // text only when it next reads the key. The save table must exist by then.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  // Replaces any row already under the key, so a record the store wrote earlier can be damaged in
  // place.
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO save(key, kind, value) VALUES(?1, 0, ?2)", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 2, text.c_str(), -1, SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

class SaveStoreTest : public ::testing::Test {
 protected:
  testsupport::TempFolder folder;
  // Built from folder, so it must stay declared after it: members are initialised in declaration
  // order.
  std::filesystem::path file = folder / "save.db";
};

}  // namespace

TEST_F(SaveStoreTest, ValuesOfEveryKindSurviveReopening) {
  // A leap day one second and a bit before midnight, with milliseconds: a format that drops the
  // fraction or shifts the day fails the comparison below.
  const Clock::TimePoint when = Clock::FromLocal({2024, 2, 29, 23, 59, 58}) + 123ms;
  {
    // The inner scope destroys this store before the next one opens, so nothing below can be
    // answered from its memory.
    SaveStore store(file);
    ASSERT_TRUE(store.IsWritable());
    Sample s;
    s.counter = 42;
    s.link = "http://x";
    EXPECT_TRUE(store.SetRecord("Sample", s));
    EXPECT_TRUE(store.SetIntList("bag", {3, -1, 2147483647}));
    EXPECT_TRUE(store.SetDateTime("claim", when));
    EXPECT_TRUE(store.preferences().SetInt("LastReward", 3));
    EXPECT_TRUE(store.preferences().SetString("LastRewardTime", "2024-02-29T23:59:58.0000000+07:00"));
  }
  SaveStore store(file);
  const auto s = store.GetRecord<Sample>("Sample");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->counter, 42);
  EXPECT_EQ(s->link, "http://x");
  // The JSON library sorts object keys, so link comes before name although the struct declares
  // them the other way round.
  EXPECT_EQ(*store.GetText("Sample"), R"({"counter":42,"link":"http://x","name":"fresh"})");
  EXPECT_EQ(store.GetIntList("bag"), (std::vector<std::int32_t>{3, -1, 2147483647}));
  EXPECT_EQ(store.GetDateTime("claim"), when);
  EXPECT_EQ(store.preferences().GetInt("LastReward"), 3);
  EXPECT_EQ(store.preferences().GetString("LastRewardTime"), "2024-02-29T23:59:58.0000000+07:00");
  // DebugTime was never set, so the fallback passed in comes back.
  EXPECT_EQ(store.preferences().GetInt("DebugTime", -5), -5);
  // Capitals sort before small letters, hence Sample first. The two preferences are not listed,
  // yet DeleteAll below must clear them too.
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Sample", "bag", "claim"}));
  EXPECT_FALSE(store.HasKey("preferences live in their own table"));

  EXPECT_TRUE(store.DeleteAll());
  EXPECT_TRUE(store.Keys().empty());
  EXPECT_FALSE(store.preferences().HasKey("LastReward"));
}

TEST_F(SaveStoreTest, LoadOfAMissingKeySavesTheDefaultAtOnce) {
  SaveStore store(file);
  EXPECT_FALSE(store.HasKey("Sample"));
  const Sample loaded = Sample::Load(store);
  EXPECT_EQ(loaded.counter, 7);
  EXPECT_EQ(*store.GetText("Sample"), R"({"counter":7,"link":null,"name":"fresh"})");

  Sample changed = loaded;
  changed.counter = 8;
  ASSERT_TRUE(changed.Save(store));
  EXPECT_EQ(Sample::Load(store).counter, 8);
}

TEST_F(SaveStoreTest, ADamagedValueIsSetAsideNeverOverwritten) {
  struct Case {
    const char* what;
    std::string stored;
    std::function<bool(SaveStore&)> readFindsNothing;
  };
  // The first text fails to parse. The other three are valid JSON and fail only when converted to
  // the type asked for, so both stages must lead to the same setting aside.
  const std::vector<Case> cases = {
      {"text that is not JSON", R"({"counter": 4, "na)", [](SaveStore& s) { return !s.GetRecord<Sample>("k"); }},
      {"a field of the wrong type", R"({"counter": "four"})", [](SaveStore& s) { return !s.GetRecord<Sample>("k"); }},
      {"a list that is not of integers", R"([1, "two"])", [](SaveStore& s) { return !s.GetIntList("k"); }},
      {"a date that is not one", R"("yesterday")", [](SaveStore& s) { return !s.GetDateTime("k"); }},
  };
  Clock::SetNow(Clock::FromLocal({2024, 5, 1, 10, 0, 0}));
  Clock::SetUtcOffsetMinutes(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A folder for each case, because all use the key k at the same set time and would otherwise
    // find each other's copies.
    testsupport::TempFolder own;
    SaveStore store(own / "save.db");
    WriteRaw(own / "save.db", "k", c.stored);
    LogCapture log;
    EXPECT_TRUE(c.readFindsNothing(store));
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Saved value of k is damaged"));
    const auto aside = KeysStartingWith(store, "k.corrupt.");
    // The suffix is the set time down to the millisecond: 10:00:00.000 on 1 May 2024 gives
    // 20240501T100000000Z.
    ASSERT_EQ(aside, (std::vector<std::string>{"k.corrupt.20240501T100000000Z"}));
    EXPECT_EQ(store.GetText(aside[0]), c.stored);
  }
  Clock::Reset();
}

TEST_F(SaveStoreTest, SaveableLoadReplacesADamagedRecordWithTheDefaultAndKeepsTheCopy) {
  SaveStore store(file);
  WriteRaw(file, "Sample", R"({"counter":[1]})");
  LogCapture log;
  EXPECT_EQ(Sample::Load(store).counter, 7);
  EXPECT_TRUE(log.Contains("Saved value of Sample is damaged"));
  EXPECT_EQ(store.GetRecord<Sample>("Sample")->counter, 7);
  const auto aside = KeysStartingWith(store, "Sample.corrupt.");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(store.GetText(aside[0]), R"({"counter":[1]})");

  // A second damage within the same millisecond keeps both copies.
  WriteRaw(file, "Sample", "again");
  // Freezes the clock at the present moment, so the next two copies get the same time stamp and
  // must still end up under different keys. With the copy made earlier that makes three.
  Clock::SetNow(Clock::Now());
  EXPECT_EQ(Sample::Load(store).counter, 7);
  WriteRaw(file, "Sample", "and again");
  EXPECT_EQ(Sample::Load(store).counter, 7);
  Clock::Reset();
  EXPECT_EQ(KeysStartingWith(store, "Sample.corrupt.").size(), 3u);
}

TEST_F(SaveStoreTest, AStoreThatCannotBeWrittenKeepsTheGameGoingInMemory) {
  // Root ignores file permissions, so make folders that cannot exist, and a read-only open.
  std::ofstream(folder / "plain-file") << "x";
  {
    SaveStore seed(file);
    Sample s;
    s.counter = 5;
    seed.SetRecord("Sample", s);
  }
  struct Case {
    const char* what;
    std::function<std::unique_ptr<SaveStore>()> open;
    // 7 is CreateDefault's value, since nothing can be read there; 5 is the seeded record, which a
    // read-only store can still read.
    int storedCounter;  // what Load returns
  };
  const std::vector<Case> cases = {
      {"a folder under a file", [&] { return std::make_unique<SaveStore>(folder / "plain-file" / "sub" / "save.db"); },
       7},
      {"a read-only open of an existing store",
       [&] { return std::make_unique<SaveStore>(file, SaveStore::Access::ReadOnly); }, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    auto store = c.open();
    EXPECT_FALSE(store->IsWritable());
    log.Clear();
    Sample s = Sample::Load(*store);
    EXPECT_EQ(s.counter, c.storedCounter);
    s.counter = 99;
    // For the store under a plain file, Load has already tried to save the default, so these
    // repeats add to an earlier refusal. The log must still hold one message for Sample.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(s.Save(*store));
    EXPECT_FALSE(store->SetIntList("bag", {1}));
    EXPECT_FALSE(store->preferences().SetInt("LastReward", 1));
    EXPECT_EQ(log.Count("Could not save Sample"), 1u) << "once per record";
    EXPECT_EQ(log.Count("Could not save bag"), 1u);
    EXPECT_EQ(log.Count("Could not save LastReward"), 1u);
    EXPECT_FALSE(store->DeleteAll());
  }
  SaveStore again(file);
  EXPECT_EQ(again.GetRecord<Sample>("Sample")->counter, 5) << "the read-only store changed nothing";
}

TEST_F(SaveStoreTest, TheDataFolderIsTheFlagThenTheEnvironmentThenThePlatformFolder) {
  const char* oldEnv = std::getenv("TAVRIN_DATA_DIR");
  // Copied because setenv may invalidate the text getenv points to. Afterwards oldEnv serves only
  // to tell an unset variable from an empty one.
  const std::string kept = oldEnv ? oldEnv : "";
  setenv("TAVRIN_DATA_DIR", (folder / "from-env").c_str(), 1);
  // Drops a shared store that may be open already, so the next Shared() call opens one in the
  // folder now in force.
  SaveStore::CloseShared();
  EXPECT_EQ(SaveStore::DataFolder(), folder / "from-env");
  EXPECT_EQ(SaveStore::Shared().path(), folder / "from-env" / "save.db");
  EXPECT_TRUE(SaveStore::Shared().IsWritable());

  // The variable is still set here, so the new path shows that the flag wins, and that setting it
  // is enough to move the shared store.
  SaveStore::SetDataFolder(folder / "from-flag");
  EXPECT_EQ(SaveStore::Shared().path(), folder / "from-flag" / "save.db");

  SaveStore::CloseShared();
  if (oldEnv)
    setenv("TAVRIN_DATA_DIR", kept.c_str(), 1);
  else
    unsetenv("TAVRIN_DATA_DIR");
}

TEST_F(SaveStoreTest, DumpShowsEveryValueAndPreference) {
  SaveStore store(file);
  // A plain Sample{}, so the dump shows counter 0. The integer preference appears as the text "2".
  store.SetRecord("Sample", Sample{});
  store.SetIntList("bag", {1, 2});
  store.preferences().SetInt("LastReward", 2);
  EXPECT_EQ(store.Dump(), nlohmann::json::parse(R"({
    "store": {"Sample": {"counter": 0, "link": null, "name": "fresh"}, "bag": [1, 2]},
    "preferences": {"LastReward": "2"}})"));
}

TEST_F(SaveStoreTest, DumpShowsUnreadableValuesAsTextAndPrintsThem) {
  SaveStore store(file);
  // Well-formed JSON, unlike the 50000 lone braces below, which never close. Both must be reported
  // as too deep rather than parsed to the end.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  WriteRaw(file, "bytes", "{\"name\": \"\xff\xfe\"}");
  WriteRaw(file, "deep", deep);
  WriteRaw(file, "half", std::string(50000, '{'));
  const nlohmann::json dump = store.Dump();
  EXPECT_EQ(dump["store"]["bytes"]["note"], "not JSON; shown as text");
  EXPECT_EQ(dump["store"]["deep"]["note"], "nested deeper than 64; shown as text");
  EXPECT_EQ(dump["store"]["deep"]["unreadable"], deep);
  EXPECT_EQ(dump["store"]["half"]["note"], "nested deeper than 64; shown as text");
  // Printed as the support view prints it: the bytes that are no UTF-8 become U+FFFD.
  const std::string printed = dump.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  EXPECT_NE(printed.find("\"unreadable\": \"{\\\"name\\\": \\\"\xef\xbf\xbd\xef\xbf\xbd\\\"}\""), std::string::npos);
  // The texts come to about 250000 characters. Printed as real nested arrays with two spaces a
  // level, the deep value would need billions of spaces.
  EXPECT_LT(printed.size(), 1'000'000u);
}

// Another program holds the file's write lock past the wait and lets go just after: the
// batch could not begin, and its writes must not go through one by one instead.
TEST_F(SaveStoreTest, ABatchThatCannotBeginStoresNothingAndSaysSo) {
  SaveStore store(file);
  ASSERT_TRUE(store.SetIntList("bag", {1}));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // Takes the write lock at once, without having to write anything.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  LogCapture capture;
  bool committed = true;
  {
    // The lock is held by this same thread, so it cannot be released while the constructor waits.
    // The rollback after it frees the file, and single writes could then succeed, so the refusals
    // below come from the failed batch.
    SaveStore::Batch batch(store);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(store.SetIntList("bag", {1, 2}));
    EXPECT_FALSE(store.preferences().SetInt("LastReward", 2));
    committed = batch.Commit();
  }
  EXPECT_FALSE(committed);
  EXPECT_TRUE(capture.Contains("could not begin; none of its values were stored"));
  SaveStore reopened(file);
  EXPECT_EQ(reopened.GetIntList("bag"), std::vector<std::int32_t>{1});
  EXPECT_FALSE(reopened.preferences().HasKey("LastReward"));
}

TEST_F(SaveStoreTest, ABatchStoresAllOfItsWritesOrNone) {
  enum class End { Commit, Abandon, InnerAbandoned };
  for (End end : {End::Commit, End::Abandon, End::InnerAbandoned}) {
    SCOPED_TRACE(static_cast<int>(end));
    LogCapture capture;
    SaveStore store(file);
    // All three rounds share one file, so what the Commit round stored must go before the next
    // round looks for it.
    ASSERT_TRUE(store.DeleteAll());
    bool committed = false;
    {
      SaveStore::Batch batch(store);
      Sample s;
      s.counter = 1;
      store.SetRecord("Sample", s);
      store.preferences().SetInt("LastReward", 2);
      {
        SaveStore::Batch inner(store);
        store.SetIntList("bag", {1, 2});
        // Leaving the scope without Commit abandons the inner batch, and that must make the outer
        // Commit return false and undo the outer writes as well.
        if (end != End::InnerAbandoned) {
          EXPECT_TRUE(inner.Commit());
        }
      }
      if (end != End::Abandon) committed = batch.Commit();
    }
    // Opened while the first store is still alive, as a separate reader that sees only what was
    // committed.
    SaveStore reopened(file);
    const bool stored = end == End::Commit;
    EXPECT_EQ(committed, stored);
    EXPECT_EQ(reopened.HasKey("Sample"), stored);
    EXPECT_EQ(reopened.HasKey("bag"), stored);
    EXPECT_EQ(reopened.preferences().HasKey("LastReward"), stored);
  }
}

// The frame loop holds the game while saves are in flight: a flush after a commit
// must end, or the game would stop at its first save.
TEST_F(SaveStoreTest, AFlushAfterACommitLeavesNothingInFlight) {
  SaveStore store(file);
  ASSERT_TRUE(store.preferences().SetInt("LastReward", 1));
  platform::FlushSaves();
  EXPECT_FALSE(platform::SavesInFlight());
  platform::FlushSaves();  // nothing new to make last
  EXPECT_FALSE(platform::SavesInFlight());
}
