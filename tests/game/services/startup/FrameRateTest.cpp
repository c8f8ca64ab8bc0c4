#include <gtest/gtest.h>

#include <utility>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveStore.h"
#include "game/data/DataManager.h"
#include "game/scenes/GameStart.h"
#include "game/services/startup/GameManager.h"
#include "game/services/startup/SplashManager.h"
#include "tests/support/TempFolder.h"

namespace {

using Tavrin::GamePlay::DataManager;
using Tavrin::GamePlay::GameManager;

TEST(FrameRate, BatterySavingHalvesNothingButTheFrameRate) {
  engine::HeadlessApp app;
  auto* data = engine::CreateGameObject("Data")->AddComponent<DataManager>();
  for (const auto& [saving, rate] : {std::pair{true, 30}, {false, 120}}) {
    data->userBasicData.BatterySaving = saving;
    GameManager::Instance()->UpdateTargetFrameRate();
    EXPECT_EQ(engine::Time::TargetFrameRate(), rate);
  }
  EXPECT_TRUE(GameManager::Instance()->isSetFrameRate);
}

// The splash wakes on the placeholder record; the saved setting takes over once the start has loaded the data.
TEST(FrameRate, TheSavedBatterySavingSettingAppliesOnceThePlayersDataIsIn) {
  testsupport::TempFolder folder;
  engine::HeadlessApp app;
  engine::SaveStore::SetDataFolder(folder.path());
  Tavrin::Data::UserBasicData saved = Tavrin::Data::UserBasicData::CreateDefault();
  saved.BatterySaving = true;
  ASSERT_TRUE(saved.Save());

  Tavrin::RegisterScenesAndStart(app.engine());
  app.RunFrames(1);
  EXPECT_EQ(engine::Time::TargetFrameRate(), GameManager::FULL_FRAME_RATE);
  ASSERT_TRUE(app.RunUntil(
      [] {
        const auto* splash = engine::FindObjectOfType<Tavrin::Services::SplashManager>();
        return splash && splash->_isDataLoaded;
      },
      60 * 10));
  EXPECT_EQ(engine::Time::TargetFrameRate(), GameManager::SAVING_FRAME_RATE);
  engine::SaveStore::CloseShared();
}

}  // namespace
