/*
 * Drives the data manager through start-up and shutdown and compares what reaches the store.
 * Broadcasting REMOTE_CONFIG_UPDATED starts a load, isLoadedData turns true at its end, and
 * GET_DATA_AT_STARTING_DONE follows half a second later, so the tests step frames until each has
 * happened. The same flag decides whether pausing or quitting may write, which keeps defaults in
 * memory from replacing a real save.
 */
#include <regex>

#include "tests/game/data/DataFixture.h"

using namespace datatest;

namespace {

// The whole store after a first start, compared in full, so an added field or a changed default
// fails the test until this text follows. The opening counters already stand at 1 because the load
// itself counts as an opening.
const char* NEW_PLAYER = R"json({
  "UserBasicData": {"name": "(checked apart)", "curLevel": 1, "totalEXP": 7, "coin": 100, "gem": 10, "stamina": 0,
    "epicKey": 0, "goldKey": 0, "silverKey": 0, "bronzeKey": 0, "spinTicket": 0, "weaponScroll": 10,
    "currentTime": {"timeZone": "UTC+07:00", "dateTime": "2024-05-01T09:30+07:00"},
    "worldLink": null, "worldVersion": null, "sfxVolume": 1.0, "musicVolume": 1.0, "vibration": true,
    "pushNotification": true, "BatterySaving": false, "dataVersion": 1, "doneTutorial": false},
  "UserTutorialData": {"lastCompletedKey": "", "isAllDone": false, "isAllDoneAt": null, "items": []},
  "UserHeroData": {"heroes": []},
  "HeroSlotData": {"slots": [{"heroId": -1, "slot": 0}, {"heroId": -1, "slot": 1}, {"heroId": -1, "slot": 2},
    {"heroId": -1, "slot": 3}]},
  "SlotData": {"selectedChapter": 1, "lastUnlockedChapter": 1, "lastPlayedChapter": 1, "lastPlayedLevel": 1,
    "items": [{"chapter": 1, "level": 1, "starNormal": 0, "starHard": 0, "receivedNormalReward": false,
      "receivedHardReward": false, "playedTime": 0}]},
  "UserEquipmentData": {"items": []},
  "UserAnalyticData": {"openTimes": 1, "openFirstTimeAt": "2024-05-01", "openTimesToday": 1, "today": "2024-05-01",
    "rewardVideoCalled": 0, "rewardVideoShowed": 0, "rewardVideoSuccess": 0, "adsInterstitialCalled": 0,
    "adsInterstitialShowed": 0}
})json";

}  // namespace

TEST_F(DataTest, ANewPlayersStoreHoldsExactlyTheStartingRecords) {
  // Remote starter values reach only the placeholder form, never a new player.
  DataHooks::Get().starterAmounts = [] { return Tavrin::GamePlay::StarterAmounts{1, 2, 3, 4}; };
  std::vector<std::string> keysDuringCatalogue;
  DataHooks::Get().loadWorldData = [&](DataManager&) -> engine::Routine {
    // Taken before the first wait, so it shows the store as it is when catalogue loading begins.
    keysDuringCatalogue = engine::SaveStore::Shared().Keys();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
  };
  engine::Messenger::Get().Broadcast(GameEvents::REMOTE_CONFIG_UPDATED);
  ASSERT_TRUE(app.RunUntil([&] { return dm->isLoadedData; }, 20));
  EXPECT_EQ(keysDuringCatalogue, std::vector<std::string>{"UserBasicData"}) << "saved before anything else loads";

  nlohmann::json stored = engine::SaveStore::Shared().Dump()["store"];
  const std::string name = stored["UserBasicData"]["name"];
  EXPECT_TRUE(std::regex_match(name, std::regex("Player [0-9]+"))) << name;
  // Skips the seven characters of "Player " and reads the rest: "Player 101" gives 101.
  const int number = std::stoi(name.substr(7));
  EXPECT_GE(number, 101);
  EXPECT_LE(number, 9999);
  // The number differs between runs, so the name is replaced by the text in NEW_PLAYER before the
  // full comparison.
  stored["UserBasicData"]["name"] = "(checked apart)";
  EXPECT_EQ(stored, nlohmann::json::parse(NEW_PLAYER));
  EXPECT_EQ(events, (std::vector<std::string>{"open_1_times_by_day", "open_1_times", "acquire_date|date=2024-05-01"}));
}

TEST_F(DataTest, TheLoadIsAnsweredHalfASecondLaterAndEveryNewConfigurationReloads) {
  int dones = 0;
  double loadedAt = 0, doneAt = 0;
  auto run = [&] {
    // Without this the second run would see the first load's flag and stop waiting at once.
    dm->isLoadedData = false;
    // Counted before the broadcast so that an answer from an earlier run cannot end the wait
    // below.
    const std::size_t before = messages.sent.size();
    engine::Messenger::Get().Broadcast(GameEvents::REMOTE_CONFIG_UPDATED);
    ASSERT_TRUE(app.RunUntil([&] { return dm->isLoadedData; }, 10));
    loadedAt = app.engine().time().unscaledTime;
    ASSERT_TRUE(app.RunUntil([&] { return messages.sent.size() > before; }, 60));
    doneAt = app.engine().time().unscaledTime;
    EXPECT_EQ(messages.sent.back().name, GameEvents::GET_DATA_AT_STARTING_DONE);
    ++dones;
  };
  run();
  // Both times are read between frames, so the measured gap can miss the half second by about a
  // frame.
  EXPECT_NEAR(doneAt - loadedAt, 0.5, 1.5 * app.frameStep());

  // Unsaved changes in memory give way to the stored records.
  dm->userBasicData.coin = 5000;
  dm->userHeroes.heroes.emplace_back(9);
  run();
  EXPECT_EQ(dm->userBasicData.coin, 100);
  EXPECT_TRUE(dm->userHeroes.heroes.empty());
  // The first run stored 1; the reload reads that and counts one more opening.
  EXPECT_EQ(dm->userAnalyticData.openTimes, 2);
  EXPECT_EQ(dones, 2);
}

TEST_F(DataTest, ASecondDataManagerRemovesItselfAndTheFirstStaysTheInstance) {
  EXPECT_EQ(DataManager::Current(), dm);
  engine::GameObject* second = engine::CreateGameObject("DataManager (copy)");
  second->AddComponent<DataManager>();
  app.RunFrames(1);
  EXPECT_EQ(DataManager::Current(), dm);
  // A second listener here would mean the removed copy had left its subscription behind and each
  // broadcast could start two loads.
  EXPECT_EQ(engine::Messenger::Get().ListenerCount(GameEvents::REMOTE_CONFIG_UPDATED), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<DataManager>().size(), 1u);
}

TEST_F(DataTest, SaveAllDataWritesEveryRecord) {
  dm->SaveAllData();
  EXPECT_EQ(engine::SaveStore::Shared().Keys(),
            (std::vector<std::string>{"HeroSlotData", "SlotData", "UserAnalyticData", "UserBasicData",
                                      "UserEquipmentData", "UserHeroData", "UserTutorialData"}));
}

TEST_F(DataTest, QuittingOrGoingToTheBackgroundSavesOnlyLoadedRecords) {
  dm->userBasicData.coin = 777;
  app.engine().ApplicationPause(true);
  EXPECT_TRUE(engine::SaveStore::Shared().Keys().empty()) << "defaults in memory must not overwrite a save";

  dm->isLoadedData = true;
  // Back to the foreground first, so that the next call is a real move to the background.
  app.engine().ApplicationPause(false);
  app.engine().ApplicationPause(true);
  EXPECT_EQ(Stored("UserBasicData")["coin"], 777);
  // Emptied so that the record found afterwards can only come from the quit, not from the pause
  // before it.
  engine::SaveStore::Shared().DeleteAll();
  app.engine().ApplicationQuit();
  EXPECT_EQ(Stored("UserBasicData")["coin"], 777);
}
