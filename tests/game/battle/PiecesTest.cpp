// The battle's small parts on their own: the spawn grid, the scene layout, the wall's bar, the frame rate.
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/SpawnMatrix.h"
#include "game/battle/wall/WallHPBar.h"
#include "game/scenes/GamePlayLayout.h"

namespace battletest {
namespace {

using namespace Tavrin::GamePlay;
using Tavrin::Scenes::GamePlayLayout;

TEST(SpawnMatrix, CellsInsideTheGridAndTheNearestOneForEntriesOutside) {
  SpawnMatrix grid;
  for (int r = 0; r < 2; ++r) grid.rows.push_back({{{0, static_cast<float>(r), 0}, {1, static_cast<float>(r), 0}}});
  struct Case {
    int row, col;
    std::optional<engine::Vec3> exact;
    engine::Vec3 nearest;
  };
  const std::vector<Case> cases = {
      {1, 1, engine::Vec3{1, 1, 0}, {1, 1, 0}},
      {0, -1, std::nullopt, {0, 0, 0}},
      {2, 0, std::nullopt, {0, 1, 0}},
      {-3, 9, std::nullopt, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
    EXPECT_EQ(grid.GetPos(c.row, c.col), c.exact);
    EXPECT_EQ(grid.GetClampedPos(c.row, c.col), c.nearest);
  }
  EXPECT_EQ(SpawnMatrix{}.GetClampedPos(0, 0), std::nullopt);
}

TEST(GamePlayLayout, ReadsWhatItGivesAndFallsBackOnBadText) {
  const GamePlayLayout read = GamePlayLayout::Parse(
      R"({"camera": {"orthographicSize": 6}, "spawnGrid": {"rows": [5, 4]},
          "themes": [{"path": "#102030"}, {}], "decorations": [{"kind": "rock", "at": [1, 2], "size": 0.5}]})",
      "test");
  EXPECT_EQ(read.orthographicSize, 6);
  EXPECT_EQ(read.spawnRows, (std::vector<float>{5, 4}));
  EXPECT_EQ(read.spawnColumns.size(), 5u);  // left as shipped
  EXPECT_EQ(read.ThemeOf(1).path, (engine::Color{16, 32, 48, 255}));
  EXPECT_EQ(read.ThemeOf(3).path, read.ThemeOf(1).path);  // chapters beyond the list wrap round
  ASSERT_EQ(read.decorations.size(), 1u);
  EXPECT_EQ(read.decorations[0].kind, Decoration::Kind::Rock);

  const struct {
    const char* json;
    const char* logged;  // the line names the file and, for a bad value, where it stands
  } bad[] = {
      {"not json", "Layout/GamePlay: "},
      {R"({"camera": {"orthographicSize": "big"}})", "Layout/GamePlay: camera.orthographicSize: "},
      {R"({"hud": {"pause": {"size": [1]}}})", "Layout/GamePlay: hud.pause: expected [x, y]"},
      {R"({"spawnGrid": {"rows": []}})", "Layout/GamePlay: the spawn grid"},
      {R"({"decorations": [{"kind": "castle", "at": [0, 0]}]})", "\"castle\" is not a decoration"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.json);
    engine::LogCapture log;
    const GamePlayLayout fallback = GamePlayLayout::Parse(c.json, "Layout/GamePlay");
    EXPECT_EQ(fallback.orthographicSize, GamePlayLayout{}.orthographicSize);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

TEST(WallHPBar, TextAndColourFollowTheShareLeft) {
  engine::HeadlessApp app;
  engine::GameObject* object = engine::CreateGameObject("Bar");
  auto* bar = object->AddComponent<WallHPBar>();
  bar->txtHP = engine::ui::CreateUiObject("Text", object)->gameObject().AddComponent<engine::ui::Label>();
  bar->_imgFill = engine::ui::CreateUiObject("Fill", object)->gameObject().AddComponent<engine::ui::Image>();
  struct Case {
    int current, max;
    const char* text;
    engine::Color color;
  };
  const std::vector<Case> cases = {{500, 500, "500/500", bar->_highColor},  {301, 500, "301/500", bar->_highColor},
                                   {300, 500, "300/500", bar->_mediumColor}, {151, 500, "151/500", bar->_mediumColor},
                                   {150, 500, "150/500", bar->_lowColor},    {0, 500, "0/500", bar->_lowColor}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    bar->UpdateHPBar(c.current, c.max);
    EXPECT_EQ(bar->txtHP->text, c.text);
    EXPECT_EQ(bar->_imgFill->color, c.color);
  }
}

}  // namespace
}  // namespace battletest
