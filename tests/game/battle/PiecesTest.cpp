// The battle's small parts on their own: the spawn grid, the scene layout, the wall's bar, the frame rate.
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"
#include "engine/render/CameraView.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/SpawnMatrix.h"
#include "game/battle/wall/WallHPBar.h"
#include "game/scenes/GamePlayLayout.h"

namespace battletest {
namespace {

using namespace Tavrin::GamePlay;
using Tavrin::Scenes::GamePlayLayout;

// Checks small parts of the battle without starting one: cell lookup in the spawn grid, parsing of
// the scene layout and its fit to taller canvases, and the wall's health bar. Grid and layout are
// plain values that need no scene, while the bar gets an app and hand-made widgets. Most tests
// walk a table of cases chosen at the edges, where an index leaves the grid, a text cannot be read
// or a colour changes.
TEST(SpawnMatrix, CellsInsideTheGridAndTheNearestOneForEntriesOutside) {
  SpawnMatrix grid;
  // Each cell holds its own column as x and its row as y, so an expected position names the cell
  // it came from.
  for (int r = 0; r < 2; ++r) grid.rows.push_back({{{0, static_cast<float>(r), 0}, {1, static_cast<float>(r), 0}}});
  struct Case {
    int row, col;
    std::optional<engine::Vec3> exact;
    engine::Vec3 nearest;
  };
  // GetPos gives nothing outside the grid, while GetClampedPos limits row and column each on its
  // own: row -3, column 9 becomes row 0, column 1, which is {1, 0, 0}.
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
  // An empty grid has no nearest cell, so even the clamped lookup can come back empty and callers
  // must check it.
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
  // The hex pairs 10, 20 and 30 are 16, 32 and 48; the text gives no alpha, so it is 255.
  EXPECT_EQ(read.ThemeOf(1).path, (engine::Color{16, 32, 48, 255}));
  // Chapters count from 1. With two themes, chapter 3 comes back to the first.
  EXPECT_EQ(read.ThemeOf(3).path, read.ThemeOf(1).path);  // chapters beyond the list wrap round
  ASSERT_EQ(read.decorations.size(), 1u);
  EXPECT_EQ(read.decorations[0].kind, Decoration::Kind::Rock);

  // Ranges from text that is not JSON at all to values of the wrong type, length or name.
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
    // The bad value must not get through: the size is that of a default layout.
    EXPECT_EQ(fallback.orthographicSize, GamePlayLayout{}.orthographicSize);
    // Exactly one error for each bad text, so a single mistake does not flood the log.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

// A taller canvas shows more field, never less across: the wall stays on the bottom edge and the top
// of the field keeps its distance from the top edge, so the spawn rows stay just out of view.
TEST(GamePlayLayout, ATallerCanvasLengthensTheFieldUnderTheSameTop) {
  const GamePlayLayout shipped = GamePlayLayout::Parse(
      R"({"decorations": [{"kind": "tree", "at": [0, -7]}, {"kind": "rock", "at": [1, 5]}]})", "test");
  const engine::CameraView standard{{0, 0}, shipped.orthographicSize, 1920};
  // Screen y grows upward from the bottom edge, so the distance from the top is the canvas height
  // less y.
  const auto fromTop = [](const engine::CameraView& view, float y) {
    return view.canvasHeight - view.WorldToScreen({0, y}).y;
  };
  // 1920 is the standard height, where fitting should change nothing; the others are taller.
  for (const float height : {1920.0f, 2340.0f, 2400.0f, 2560.0f}) {
    SCOPED_TRACE(height);
    const GamePlayLayout fitted = shipped.ForCanvasHeight(height);
    const engine::CameraView view{{0, fitted.CameraY()}, fitted.orthographicSize, height};
    // Equal width means equal scale, so the camera's size has to grow with the height: a canvas of
    // 2400 needs 2400 / 1920 = 1.25 times the shipped size.
    EXPECT_NEAR(view.ScreenToWorld({1080, 0}).x, standard.ScreenToWorld({1080, 0}).x, 1e-4f) << "the same width";
    EXPECT_NEAR(view.WorldToScreen({0, -fitted.orthographicSize}).y, 0, 1e-3f) << "the wall's edge";
    // Compared in pixels from the top edge, since the world positions themselves move up as the
    // field grows.
    for (std::size_t row = 0; row < fitted.spawnRows.size(); ++row)
      EXPECT_NEAR(fromTop(view, fitted.spawnRows[row]), fromTop(standard, shipped.spawnRows[row]), 1e-2f);
    EXPECT_NEAR(fromTop(view, fitted.fieldTopY), fromTop(standard, shipped.fieldTopY), 1e-2f);
    EXPECT_NEAR(fromTop(view, fitted.horizonY), fromTop(standard, shipped.horizonY), 1e-2f);
    ASSERT_EQ(fitted.decorations.size(), 2u);
    // The tree near the bottom and the rock near the top must both stay between the lower edge and
    // the horizon.
    EXPECT_GT(fitted.decorations[0].position.y, -fitted.orthographicSize);
    EXPECT_LT(fitted.decorations[1].position.y, fitted.horizonY);
    EXPECT_GE(fitted.decorations[1].position.y, shipped.decorations[1].position.y) << "spread over the longer field";
  }
  // At the standard height the position comes back exactly, without rounding.
  EXPECT_EQ(shipped.ForCanvasHeight(1920).decorations[1].position.y, shipped.decorations[1].position.y);
}

TEST(WallHPBar, TextAndColourFollowTheShareLeft) {
  engine::HeadlessApp app;
  engine::GameObject* object = engine::CreateGameObject("Bar");
  auto* bar = object->AddComponent<WallHPBar>();
  // No scene builds the bar here, so the label and the fill image that UpdateHPBar writes to are
  // attached by hand.
  bar->txtHP = engine::ui::CreateUiObject("Text", object)->gameObject().AddComponent<engine::ui::Label>();
  bar->_imgFill = engine::ui::CreateUiObject("Fill", object)->gameObject().AddComponent<engine::ui::Image>();
  struct Case {
    int current, max;
    const char* text;
    engine::Color color;
  };
  // The colour changes at 60% and 30%, and each limit belongs to the lower colour: 301 of 500 is
  // 60.2% and still high, 300 is medium, 151 is 30.2% and medium, 150 is low.
  const std::vector<Case> cases = {{500, 500, "500/500", bar->_highColor},   {301, 500, "301/500", bar->_highColor},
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
