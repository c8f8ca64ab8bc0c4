/*
 * Runs the start-up load from end to end: a shipped set on disk, the installed content hooks, a
 * DataManager and the remote config event that lets it go on. Hooks, remote data and the save
 * store are shared by the whole process, so the fixture resets them on both sides of a test.
 */
#include "engine/messages/Messenger.h"
#include "engine/storage/SaveStore.h"
#include "game/common/GameEvents.h"
#include "game/content/ContentHooks.h"
#include "game/data/DataHooks.h"
#include "game/data/DataManager.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "tests/game/content/ContentFixture.h"

using namespace contenttest;
using Tavrin::GamePlay::DataHooks;
using Tavrin::GamePlay::DataManager;
using Tavrin::Services::RemoteConfigManager;

struct ContentHooks : ::testing::Test, ContentFixture {
  DataHooks savedHooks = DataHooks::Get();
  ContentHooks() {
    // Saves go to the temporary folder, so the test begins as a new player with no earlier
    // progress.
    engine::SaveStore::SetDataFolder(root / "save");
    RemoteConfigManager::remoteData = {};
  }
  ~ContentHooks() override {
    DataHooks::Get() = savedHooks;
    RemoteConfigManager::remoteData = {};
    // This body runs before the base class removes the folder, so the store is closed while its
    // files still exist.
    engine::SaveStore::CloseShared();
  }
};

TEST_F(ContentHooks, TheStartUpLoadFillsTheCatalogueAndReadsTheRemoteStarterAmounts) {
  WriteSet(ShippedFolder(), {MakeChapter(1, "S1"), MakeChapter(2, "S2", 10)}, "shipped");
  Tavrin::Content::InstallContentHooks();
  // Set after the hooks are installed, to show that the starter amounts are read when asked for
  // and not copied at installation.
  RemoteConfigManager::remoteData.starterCoin = 250;
  EXPECT_EQ(DataHooks::Get().starterAmounts().coin, 250);

  auto* dm = engine::CreateGameObject("DataManager")->AddComponent<DataManager>();
  app.RunFrames(1);
  engine::Messenger::Get().Broadcast(Tavrin::UI::GameEvents::REMOTE_CONFIG_UPDATED);
  for (int i = 0; i < 200 && !dm->isLoadedData; ++i) app.RunFrames(1);
  ASSERT_TRUE(dm->isLoadedData);
  ASSERT_EQ(dm->chapters.size(), 2u);
  EXPECT_EQ(dm->chapters[1].basic.chapName, "S2");
  // S2 was made with 10 levels, and three stars for each give 30.
  EXPECT_EQ(dm->GetChapterById(2).GetTotalStar(), 30);
  EXPECT_TRUE(dm->chapters[0].IsUnlocked(dm->userChapters));  // a new player's progress opens chapter 1
  EXPECT_FALSE(dm->chapters[1].IsLevelUnlock(dm->userChapters, 1));
}
