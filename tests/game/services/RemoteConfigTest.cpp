/*
 * Runs the remote configuration from HTTP answer to values in force, mostly against a local test
 * server. A manager component asks its service for a JSON document, turns the answer into a
 * RemoteData, publishes it in the static RemoteConfigManager::remoteData, and sends
 * REMOTE_CONFIG_UPDATED whether the fetch worked or not. The tests count that message to know when
 * a start has finished, then compare the static value with the saved "RData" record and the log.
 * The static value and the save store outlast a single start, so tests that start more than once
 * reset what they are about to check.
 */
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/common/GameEvents.h"
#include "game/services/remoteconfig/HttpRemoteConfigService.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestHttpServer.h"

using namespace Tavrin::Services;
using engine::LogCapture;
using testsupport::TestHttpServer;

namespace {

// The tests zero this count by hand before starting again, because AwaitUpdates compares it with a
// total and not with an increase.
struct Updates {
  int count = 0;
  void OnUpdated(const engine::Message&) { ++count; }
};

// A service that cannot start (platform dependencies missing).
struct BrokenService : HttpRemoteConfigService {
  // Answers inside the call itself, so the failure reaches the manager before any request could be
  // made.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
    done(DependencyStatus::UnavailableOther);
  }
};

struct RemoteConfig : ::testing::Test {
  testsupport::TempFolder folder;
  engine::HeadlessApp app;
  TestHttpServer server;
  Updates updates;
  LogCapture log;

  RemoteConfig() {
    engine::SaveStore::SetDataFolder(folder.path());
    // The value is static and would otherwise carry over from the test that ran before in the same
    // process.
    RemoteConfigManager::remoteData = RemoteData{};
    engine::Messenger::Get().AddListener(Tavrin::UI::GameEvents::REMOTE_CONFIG_UPDATED, &updates, &Updates::OnUpdated);
  }
  // This body runs before the members are destroyed: the listener is removed while updates is
  // still alive, and the store is closed while its folder still exists.
  ~RemoteConfig() override {
    engine::Messenger::Get().RemoveListener(Tavrin::UI::GameEvents::REMOTE_CONFIG_UPDATED, &updates,
                                            &Updates::OnUpdated);
    engine::SaveStore::CloseShared();
  }

  RemoteConfigManager& StartWith(std::unique_ptr<RemoteConfigService> service) {
    auto* manager = engine::CreateGameObject("Analytics")->AddComponent<RemoteConfigManager>();
    // The service must be in place before the first frame runs, as the frames drive the start that
    // uses it. Callers therefore run frames only after this returns.
    manager->service = std::move(service);
    return *manager;
  }
  RemoteConfigManager& StartAt(const std::string& address) {
    RemoteConfigSettings s;
    s.address = address;
    return StartWith(std::make_unique<HttpRemoteConfigService>(s));
  }
  void AwaitUpdates(int n) {
    // The answer comes over a real socket, so each frame is followed by a short sleep to give it
    // time to arrive. The loop gives up after 2000 frames, and one message too many fails the
    // check below just as one too few does.
    for (int i = 0; i < 2000 && updates.count < n; ++i) {
      app.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(updates.count, n);
  }
  static std::optional<RemoteData> Cached() { return engine::SaveStore::Shared().GetRecord<RemoteData>("RData"); }
};

}  // namespace

TEST_F(RemoteConfig, AFirstLaunchWithoutNetworkSavesAndUsesTheDefaults) {
  for (const std::string& address :
       {std::string(), "http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/config"}) {
    // Removes the record that the previous address left behind, so that the second pass is a first
    // launch as well.
    engine::SaveStore::Shared().DeleteAll();
    updates.count = 0;
    StartAt(address);
    AwaitUpdates(1);
    EXPECT_EQ(RemoteConfigManager::remoteData, RemoteData{});
    // Pins the number itself: the comparison above has defaults on both sides and would still pass
    // if the default changed.
    EXPECT_EQ(RemoteConfigManager::remoteData.starterCoin, 100);
    ASSERT_TRUE(Cached().has_value());
    EXPECT_EQ(*Cached(), RemoteData{});
    EXPECT_TRUE(log.Contains("Fetch encountered an error."));
    EXPECT_TRUE(log.Contains("Fetch failed for unknown reason"));
  }
}

TEST_F(RemoteConfig, ASuccessfulFetchTakesRegisteredDefaultsForMissingKeys) {
  server.Set("/config", R"({"starter_coin": 250, "world_data_version": "3|https://cdn.example/world.json"})");
  StartAt(server.Url("/config"));
  AwaitUpdates(1);
  const RemoteData& r = RemoteConfigManager::remoteData;
  EXPECT_EQ(r.starterCoin, 250);
  EXPECT_EQ(r.starterGem, 10);
  EXPECT_EQ(r.starterExp, 7);
  EXPECT_EQ(r.starterHero, 1);
  EXPECT_EQ(r.enemyHPMultiple, 1.0f);
  EXPECT_EQ(r.worldDataVersion, "3|https://cdn.example/world.json");
  EXPECT_EQ(r.rewardAdsLimitPerDay, 0);  // no registered default: the service's empty value
  EXPECT_EQ(r.rewardAdsLimitPerMinutes, 0);
  // An empty optional never equals a value, so this also proves that the record was saved.
  EXPECT_EQ(Cached(), r);
  EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
  EXPECT_TRUE(log.Contains(
      "<color=green>remoteData: starterGem: 10, starterCoin: 250, starterExp: 7, starterWeaponScroll: 10, "
      "starterHero: 1, enemyDmgMultiple: 1, enemyHPMultiple: 1,world: 3|https://cdn.example/world.json </color>"));
}

TEST_F(RemoteConfig, FailuresAndThrottlingBringTheCachedRecordBack) {
  RemoteData cached;
  // These two values differ from the defaults, so a fallback to the defaults cannot pass for the
  // cached record.
  cached.enemyHPMultiple = 1.5f;
  cached.worldDataVersion = "2|http://old";
  cached.Save();
  struct Case {
    TestHttpServer::Response answer;
    std::string line;
  };
  // Nested 60,000 deep, once enough to overflow the stack while the answer was saved for its ETag.
  const std::string deep = R"({"a": )" + std::string(60000, '[') + std::string(60000, ']') + "}";
  // Four ways to fail: an error status, valid JSON that is an array and not an object, throttling,
  // and an object holding 60,000 nested arrays against a limit of 64.
  for (const Case& c :
       {Case{{500, "oops"}, "Fetch failed for unknown reason"},
        Case{{200, "[1, 2]"}, "Fetch failed for unknown reason"}, Case{{429, "slow down"}, "Fetch throttled until "},
        Case{{200, deep, std::string::npos, "", 0, {"ETag: \"deep\""}}, "nests deeper than 64: refused"}}) {
    updates.count = 0;
    // With the static value wiped, the cached values can only come back from the saved record.
    RemoteConfigManager::remoteData = RemoteData{};
    server.Set("/config", c.answer);
    StartAt(server.Url("/config"));
    AwaitUpdates(1);
    EXPECT_EQ(RemoteConfigManager::remoteData, cached) << c.line;
    EXPECT_TRUE(log.Contains(c.line));
  }
  // Only the last case sends an ETag, and answers without one are not kept anyway, so that case
  // gives this check its meaning.
  EXPECT_FALSE(engine::SaveStore::Shared().HasKey("RDataLastAnswer")) << "a refused answer is never kept";
}

TEST_F(RemoteConfig, APendingFetchKeepsTheRecordAndAServiceThatCannotStartStillAnnounces) {
  server.Set("/config", TestHttpServer::Response{200, "{}", std::string::npos, "", 300});
  RemoteConfigManager& manager = StartAt(server.Url("/config"));
  app.RunFrames(1);
  RemoteConfigManager::remoteData.starterGem = 99;  // whatever is in force stays in force
  manager.FetchDataAsync();                         // the first fetch is still running
  // No frame runs between the second call and this check, so the refused call announces at once.
  // The first fetch adds its own message when it ends, which makes the 2 awaited below.
  EXPECT_EQ(updates.count, 1);
  EXPECT_TRUE(log.Contains("Latest Fetch call still pending."));
  EXPECT_EQ(RemoteConfigManager::remoteData.starterGem, 99);
  AwaitUpdates(2);

  updates.count = 0;
  StartWith(std::make_unique<BrokenService>());
  AwaitUpdates(1);
  EXPECT_TRUE(log.Contains("Could not resolve all remote config dependencies: UnavailableOther"));
  EXPECT_EQ(RemoteConfigManager::remoteData, *Cached());
}

TEST_F(RemoteConfig, EveryNumberTheBackEndSendsIsRangeChecked) {
  struct Case {
    const char* key;
    const char* value;  // as the answer carries it
    std::function<double(const RemoteData&)> read;
    double expected;
    bool warned;  // a warning names the key
  };
  // The readers widen to double so that one table can hold both whole and fractional settings.
  auto coin = [](const RemoteData& r) { return static_cast<double>(r.starterCoin); };
  auto hp = [](const RemoteData& r) { return static_cast<double>(r.enemyHPMultiple); };
  auto dmg = [](const RemoteData& r) { return static_cast<double>(r.enemyDmgMultiple); };
  auto adsPerDay = [](const RemoteData& r) { return static_cast<double>(r.rewardAdsLimitPerDay); };
  // Values that do not fit or do not parse give the default and a warning, while "250" in quotes
  // is read as 250 and 2.7 is cut to 2 without one. The advert limit has two fallbacks: -3 gives
  // 25, but 1e300 gives the service's empty 0.
  const std::vector<Case> cases = {
      {"starter_coin", "1e300", coin, 100, true},
      {"starter_coin", "18446744073709551615", coin, 100, true},
      {"starter_coin", "5000000000", coin, 100, true},
      {"starter_coin", "-5", coin, 100, true},
      {"starter_coin", R"("12abc")", coin, 100, true},
      {"starter_coin", R"("250")", coin, 250, false},
      {"starter_coin", "2.7", coin, 2, false},
      {"enemy_hp_multiple", "1e300", hp, 1, true},
      {"enemy_hp_multiple", R"("inf")", hp, 1, true},
      {"enemy_hp_multiple", "2.5", hp, 2.5, false},
      {"enemy_dmg_multiple", "0", dmg, 1, true},
      {"enemy_dmg_multiple", "-3", dmg, 1, true},
      {"reward_ads_limit_per_day", "-3", adsPerDay, 25, true},
      {"reward_ads_limit_per_day", "1e300", adsPerDay, 0, true},  // no registered default: the empty value
  };
  for (const Case& c : cases) {
    // Doubled braces print as single ones, and the value goes in unquoted so that each case picks
    // its own JSON type: {"starter_coin": "250"} carries a string, {"starter_coin": 2.7} a number.
    const std::string answer = fmt::format(R"({{"{0}": {1}}})", c.key, c.value);
    SCOPED_TRACE(answer);
    HttpRemoteConfigService service{RemoteConfigSettings{}};
    // No server or manager takes part here: the defaults are registered, the bytes handed over and
    // the answer activated, in that order, before anything is read.
    service.SetDefaultsAsync(RemoteConfigManager::Defaults(), nullptr);
    ASSERT_TRUE(service.TakeAnswer(std::vector<std::uint8_t>(answer.begin(), answer.end())));
    service.ActivateAsync(nullptr);
    // Several cases share a key, so a warning left from an earlier one would count for this one.
    // Clearing here leaves only what ReadRemoteData logs.
    log.Clear();
    EXPECT_FLOAT_EQ(c.read(RemoteConfigManager::ReadRemoteData(service)), c.expected);
    EXPECT_EQ(log.Contains(fmt::format("Remote value {0} = ", c.key)), c.warned);
  }
}

TEST_F(RemoteConfig, AnUnchangedDocumentIsAskedForByItsETagAndA304KeepsItsValues) {
  // Each start builds a new service, so an ETag sent by a later one must have outlived the service
  // that received it. The raw request is returned for its headers to be checked.
  auto start = [&](TestHttpServer::Response answer) {
    updates.count = 0;
    RemoteConfigManager::remoteData = RemoteData{};
    server.Set("/config", std::move(answer));
    StartAt(server.Url("/config"));
    AwaitUpdates(1);
    return server.LastRequest("/config");
  };
  const TestHttpServer::Response unchanged{304, ""};

  start({200, R"({"starter_coin": 250})", std::string::npos, "", 0, {"ETag: \"v1\""}});
  EXPECT_EQ(RemoteConfigManager::remoteData.starterCoin, 250);

  EXPECT_NE(start(unchanged).find("If-None-Match: \"v1\""), std::string::npos);
  // The 304 has no body and the static value was wiped, so 250 comes from what was kept of the
  // first answer.
  EXPECT_EQ(RemoteConfigManager::remoteData.starterCoin, 250);
  EXPECT_TRUE(log.Contains("Remote config unchanged (ETag \"v1\")"));
  EXPECT_TRUE(log.Contains("Fetch completed successfully!"));

  // An answer without an ETag is not kept: the next request is unconditional,
  // and a 304 to it is a failed fetch that brings the cached record back.
  start({200, R"({"starter_coin": 300})"});
  // The answer without an ETag also displaced the kept "v1" one; otherwise this request would
  // still name "v1", and the 304 would bring back 250 instead of 300.
  EXPECT_EQ(start(unchanged).find("If-None-Match"), std::string::npos);
  EXPECT_TRUE(log.Contains("Remote config answered 304 to an unconditional request"));
  EXPECT_EQ(RemoteConfigManager::remoteData.starterCoin, 300);
  EXPECT_EQ(RemoteConfigManager::remoteData, *Cached());
}
