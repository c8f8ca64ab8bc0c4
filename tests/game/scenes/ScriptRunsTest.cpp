// Every script in scripts/runs plays to its end from a new save, so none rots as the screens change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/InputScript.h"
#include "engine/app/RunApp.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Random.h"
#include "game/scenes/GameStart.h"
#include "tests/support/TempFolder.h"

namespace {

// TAVRIN_SOURCE_DIR comes from the build, so the scripts are found whatever folder the test is
// started from.
const std::filesystem::path RUNS = std::filesystem::path(TAVRIN_SOURCE_DIR) / "scripts" / "runs";

// One test is made for each name returned here, so a new .txt file in the folder becomes a test
// with no change to the code.
std::vector<std::string> Scripts() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(RUNS))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  // A directory iterator promises no order; sorting keeps the tests in the same order on every
  // machine.
  std::sort(names.begin(), names.end());
  return names;
}

class ScriptRun : public testing::TestWithParam<std::string> {};

// As the scripts' own command lines run them: headless, seed 1, an empty data folder.
TEST_P(ScriptRun, PlaysEveryTapFromANewSave) {
  const std::string file = (RUNS / (GetParam() + ".txt")).string();
  const std::optional<engine::InputScript> script = engine::InputScript::Load(file);
  ASSERT_TRUE(script) << file;
  // back() below is undefined on an empty list, so a script without events has to stop here.
  ASSERT_FALSE(script->events().empty());
  testsupport::TempFolder folder;
  engine::SaveStore::SetDataFolder(folder.path());
  engine::Random::SeedAll(1);
  engine::AppOptions options;
  options.headless = true;
  options.inputFile = file;
  // With the last event at frame 600, the run lasts 720 frames.
  options.frames = static_cast<int>(script->events().back().frame) + 120;  // the last tap plays out
  // Capturing starts before the run, so an error logged while the game starts fails the test too,
  // even if the run returns 0.
  engine::LogCapture log;
  EXPECT_EQ(engine::RunApp(options, Tavrin::RegisterScenesAndStart), 0);
  for (const engine::LogLine& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  // Closes the save while its folder still exists, since the locals are destroyed only after this
  // line.
  engine::SaveStore::CloseShared();
}

INSTANTIATE_TEST_SUITE_P(Runs, ScriptRun, testing::ValuesIn(Scripts()),
                         [](const testing::TestParamInfo<std::string>& run) {
                           std::string name = run.param;
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "boss-rush 2" would become "boss_rush_2". Names that differ only in
                           // punctuation would collide.
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

}  // namespace
