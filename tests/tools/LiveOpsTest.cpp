// A content release the way an operator ships one: published with the authoring
// tool, served by a real web server on this machine, found by the game through
// its service settings, downloaded at start and played.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <thread>

#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/data/DataManager.h"
#include "game/scenes/GameStart.h"
#include "game/services/settings/ServiceSettings.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/StaticWebServer.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/ReleaseSources.h"
#include "tools/authoring/Publish.h"

using namespace releasetest;
using Tavrin::GamePlay::DataManager;
using Tavrin::Services::ServiceSettings;

namespace {

// Generous: the machine running the tests may be busy.
constexpr auto kStartLimit = std::chrono::seconds(180);
constexpr auto kPlayLimit = std::chrono::seconds(300);

struct StartResult {
  std::vector<std::string> chapters;  // names in the catalogue
  std::string worldVersion;           // the saved version of the downloaded set
};

struct LiveOps : ::testing::Test {
  testsupport::TempFolder root;
  fs::path site = root / "site";
  fs::path data = root / "data";
  fs::path content = root / "content";
  std::unique_ptr<testsupport::StaticWebServer> server;
  engine::LogCapture log;

  LiveOps() {
    fs::create_directories(site);
    fs::create_directories(data);
    server = std::make_unique<testsupport::StaticWebServer>(site);
    Rename(CopyChapter(content, 1, 1), "Frost Gate");
    Rename(CopyChapter(content, 2, 2), "Ember Pass");
    DropLastWave(content / "chapter01" / "01.csv");  // the shipped level 1-1 has three waves; this one two
  }
  ~LiveOps() override { ServiceSettings::SetCurrent({}); }

  void Publish(const std::string& version) {
    Tavrin::Authoring::PublishRelease({content, version, 0, server->Url("/" + version), site / version, EnemyIds()});
  }
  // The operator points the game at a release: the data folder's settings file.
  void PointAt(const std::string& version) {
    std::ofstream(data / ServiceSettings::FILE_NAME)
        << R"({"remote_config": ")" << server->Url("/" + version + "/remote-config.json") << "\"}";
  }

  // One start of the game, headless, until the player data (and with it the catalogue) is in.
  StartResult Start() {
    engine::SaveStore::SetDataFolder(data);
    std::vector<ServiceSettings::Problem> problems;
    ServiceSettings::SetCurrent(ServiceSettings::Load(ServiceSettings::GameLayers({}), problems));
    for (const auto& p : problems) ADD_FAILURE() << p.text;
    StartResult result;
    {
      engine::HeadlessApp app;
      Tavrin::RegisterScenesAndStart(app.engine());
      const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
      auto loaded = [] { return DataManager::Current() && DataManager::Current()->isLoadedData; };
      while (!loaded() && std::chrono::steady_clock::now() < deadline) {
        app.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      if (!loaded()) {
        ADD_FAILURE() << "the player data did not load";
      } else {
        for (const auto& c : DataManager::Current()->chapters) result.chapters.push_back(c.basic.chapName);
        result.worldVersion = DataManager::Current()->userBasicData.worldVersion.value_or("");
      }
    }
    engine::SaveStore::CloseShared();
    return result;
  }

  // `tavrin --headless --play C-L` on the player's data folder: its one result line.
  std::string Play(const std::string& level) {
    std::string output;
    const int code = testsupport::RunProgram(
        {TAVRIN_GAME_BINARY, "--headless", "--play", level, "--data-dir", data.string()}, output, kPlayLimit);
    EXPECT_TRUE(code == 0 || code == 1) << "exit " << code << ": " << output;
    return output;
  }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(LiveOps, APublishedReleaseIsDownloadedPlayedReplacedAndADamagedOneRefused) {
  ASSERT_TRUE(server->running()) << server->error();

  Publish("v1");
  PointAt("v1");
  StartResult first = Start();
  EXPECT_EQ(first.chapters, (Names{"Frost Gate", "Ember Pass"}));
  EXPECT_EQ(first.worldVersion, "v1");
  const std::string played = Play("1-1");
  EXPECT_TRUE(played.starts_with("victory") || played.starts_with("defeat")) << played;
  EXPECT_TRUE(std::regex_search(played, std::regex(R"(waves=\d/2 )")))
      << "the downloaded level's two waves: " << played;

  Rename(content / "chapter02", "Ember Pass Rebuilt");
  Publish("v2");
  PointAt("v2");
  EXPECT_EQ(Start().chapters, (Names{"Frost Gate", "Ember Pass Rebuilt"}));

  // A release whose chapter 2 was damaged on the way to the server: same size, other bytes.
  Rename(content / "chapter01", "Never Seen");
  Publish("v3");
  {
    std::fstream file(site / "v3" / "2.json", std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(100);
    file.put('\x5a');
  }
  PointAt("v3");
  const StartResult damaged = Start();
  EXPECT_EQ(damaged.chapters, (Names{"Frost Gate", "Ember Pass Rebuilt"}));
  EXPECT_EQ(damaged.worldVersion, "v2");
  EXPECT_TRUE(log.Contains("2.json does not match its SHA-256 in the manifest"));
  EXPECT_TRUE(log.Contains("Content set v3 is incomplete; the stored content stays in use"));
}
