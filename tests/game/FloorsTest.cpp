/*
 * Reads the game's source tree as text and checks that a file includes game headers only from its
 * own floor or a lower one. FloorOf turns a path into an index; the first test makes sure that
 * each folder directly under game/ has one, which the include check relies on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The game's folders from the bottom floor up (docs/ARCHITECTURE.md); main.cpp stands above them all.
const std::vector<std::string> FLOORS = {"common",   "data",  "audio", "ui",     "services", "content",
                                         "tutorial", "debug", "lobby", "battle", "scenes"};

// The floor of a path below game/ ("data/tables/ShopData.h" -> 1), FLOORS.size() for main.cpp, -1 for none.
int FloorOf(const std::string& relative) {
  // Without a slash, find gives npos and top is the whole path, which marks a file lying directly
  // in game/.
  const std::string top = relative.substr(0, relative.find('/'));
  if (top == relative) return top == "main.cpp" ? static_cast<int>(FLOORS.size()) : -1;
  for (std::size_t i = 0; i < FLOORS.size(); ++i)
    if (FLOORS[i] == top) return static_cast<int>(i);
  return -1;
}

TEST(Floors, EveryGameFolderHasAFloor) {
  for (const auto& entry : fs::directory_iterator(fs::path(TAVRIN_SOURCE_DIR) / "game"))
    if (entry.is_directory()) {
      // The added slash makes the name count as a folder; a bare "ui" would give -1.
      EXPECT_GE(FloorOf(entry.path().filename().string() + "/"), 0) << entry.path();
    }
}

TEST(Floors, NoGameFileIncludesFromAHigherFloor) {
  const fs::path game = fs::path(TAVRIN_SOURCE_DIR) / "game";
  const std::string marker = "#include \"game/";
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(game)) {
    if (!entry.is_regular_file()) continue;
    const std::string own = fs::relative(entry.path(), game).generic_string();
    const int floor = FloorOf(own);
    std::ifstream in(entry.path());
    ++files;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind(marker, 0) != 0) continue;
      // From #include "game/ui/Hud.h" this keeps ui/Hud.h, relative to game/ just like own.
      const std::string included = line.substr(marker.size(), line.find('"', marker.size()) - marker.size());
      EXPECT_LE(FloorOf(included), floor) << own << " includes game/" << included;
    }
  }
  // A walk that found hardly any files would otherwise pass without having checked much.
  EXPECT_GT(files, 100);
}

}  // namespace
