/*
 * Paints one fixed page of 1080 by 1920 with two plots stacked over a common horizontal axis, one
 * slot per level. DrawCurveChart sets up an off-screen app, registers a ChartPainter as a render
 * overlay and takes a screenshot; PaintOverlay lays down the paper first, then both plots, then
 * the chapter lines across them. The y axis grows upwards, so an area's y is the bottom edge of
 * its plot.
 */
#include "game/scenes/simulation/CurveChart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/app/HeadlessApp.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace Tavrin::Simulation {
namespace {

using engine::Color;
using engine::Rect;
using engine::ShapeStyle;
using engine::Vec2;

constexpr Color kPaper{250, 248, 240, 255};
constexpr Color kInk{40, 40, 48, 255};
constexpr Color kGrid{215, 212, 200, 255};
constexpr Color kMedian{70, 120, 200, 255};
constexpr Color kWorst{240, 170, 80, 255};
constexpr Color kBoss{210, 50, 50, 255};
constexpr Color kWall{60, 160, 90, 255};
constexpr Color kLimit{210, 50, 50, 160};

// The two areas have the same x and width, because X and Step read only kAttemptsArea yet place
// the levels in the wall plot as well. Move or widen both together.
constexpr Rect kAttemptsArea{120, 1060, 920, 600};
constexpr Rect kWallArea{120, 260, 920, 620};

class ChartPainter : public engine::OverlayPainter {
 public:
  ChartPainter(const std::vector<LevelSummary>& levels, const std::string& caption)
      : levels_(levels), caption_(caption) {
    for (const LevelSummary& s : levels) topAttempts_ = std::max(topAttempts_, s.attemptsMax);
    // At least 4, so the limit line at 3 attempts falls inside the plot and the scale has a
    // non-zero divisor even without levels.
    topAttempts_ = std::max(topAttempts_, 4);
  }

  void PaintOverlay(engine::Renderer& r) override {
    r.DrawRect({0, 0, 1080, 1920}, ShapeStyle::Solid(kPaper));
    r.DrawText({52, true, 0}, "Difficulty curve", {60, 1830}, kInk);
    r.DrawText({28, false, 0}, caption_, {60, 1780}, kInk);
    Attempts(r);
    Wall(r);
    Chapters(r);
    r.DrawText({26, false, 0}, "bars: median attempts; orange tick: the worst seed; red: a boss level", {60, 90}, kInk);
    r.DrawText({26, false, 0}, "line: median wall health left after the win", {60, 50}, kInk);
  }

 private:
  float X(std::size_t i) const {
    // X gives the centre of a level's slot: 10 levels make a step of 92, so the first sits at 166
    // and the last at 994.
    const float step = kAttemptsArea.width / static_cast<float>(std::max<std::size_t>(levels_.size(), 1));
    return kAttemptsArea.x + step * (static_cast<float>(i) + 0.5f);
  }
  float Step() const { return kAttemptsArea.width / static_cast<float>(std::max<std::size_t>(levels_.size(), 1)); }

  void Frame(engine::Renderer& r, const Rect& area, const char* title, int top, int every) {
    r.DrawText({32, true, 0}, title, {area.x, area.yMax() + 20}, kInk);
    // `top` is a divisor and `every` the loop's step, so both must be above zero. The wall plot's
    // 100 and 25 give five lines, the one for 25% at 260 + 620 / 4 = 415.
    for (int v = 0; v <= top; v += every) {
      const float y = area.y + area.height * static_cast<float>(v) / static_cast<float>(top);
      r.DrawRect({area.x, y - 1, area.width, 2}, ShapeStyle::Solid(kGrid));
      r.DrawText({24, false, 0}, std::to_string(v), {area.x - 60, y - 10}, kInk);
    }
  }

  void Attempts(engine::Renderer& r) {
    const Rect& a = kAttemptsArea;
    Frame(r, a, "Attempts until the first win", topAttempts_, 1);
    const float unit = a.height / static_cast<float>(topAttempts_);
    for (std::size_t i = 0; i < levels_.size(); ++i) {
      const LevelSummary& s = levels_[i];
      const float w = Step() * 0.6f;
      r.DrawRect({X(i) - w / 2, a.y, w, static_cast<float>(s.attempts) * unit},
                 ShapeStyle::Solid(s.boss ? kBoss : kMedian));
      // Drawn after the bar, so the tick stays visible when the worst seed equals the median. With
      // a top of 4 a unit is 150 pixels: a median of 2 makes a bar 300 high.
      r.DrawRect({X(i) - w / 2, a.y + static_cast<float>(s.attemptsMax) * unit - 3, w, 6}, ShapeStyle::Solid(kWorst));
    }
    r.DrawRect({a.x, a.y + 3 * unit - 2, a.width, 4}, ShapeStyle::Solid(kLimit));  // the median limit
  }

  void Wall(engine::Renderer& r) {
    const Rect& a = kWallArea;
    Frame(r, a, "Wall health left (%)", 100, 25);
    std::vector<Vec2> line;
    for (std::size_t i = 0; i < levels_.size(); ++i)
      line.push_back({X(i), a.y + a.height * static_cast<float>(levels_[i].wallPercent) / 100});
    // Each chapter is its own stretch of the line.
    std::size_t from = 0;
    // Runs one step past the last level so that the final chapter is drawn too; the size test
    // comes first and keeps levels_[i] in range. Chapters 1,1,1,2,2 give the stretches 0-2 and
    // 3-4. A chapter of one level has no line, only its circle.
    for (std::size_t i = 1; i <= levels_.size(); ++i) {
      if (i < levels_.size() && levels_[i].chapter == levels_[from].chapter) continue;
      if (i - from > 1) {
        const std::vector<Color> colors(i - from, kWall);
        r.DrawPolyline(std::span<const Vec2>(line).subspan(from, i - from), 5, colors);
      }
      from = i;
    }
    for (std::size_t i = 0; i < line.size(); ++i)
      r.DrawCircle(line[i], levels_[i].boss ? 12.0f : 7.0f, ShapeStyle::Solid(levels_[i].boss ? kBoss : kWall));
  }

  void Chapters(engine::Renderer& r) {
    for (std::size_t i = 0; i < levels_.size(); ++i) {
      const LevelSummary& s = levels_[i];
      const float left = X(i) - Step() / 2;
      if (i == 0 || levels_[i - 1].chapter != s.chapter) {
        if (i > 0) {
          r.DrawRect({left - 1, kWallArea.y, 3, kWallArea.height}, ShapeStyle::Solid(kInk));
          r.DrawRect({left - 1, kAttemptsArea.y, 3, kAttemptsArea.height}, ShapeStyle::Solid(kInk));
        }
        r.DrawText({26, true, 0}, fmt::format("Chapter {0}", s.chapter), {left + 8, kWallArea.y - 90}, kInk);
      }
      if (levels_.size() <= 40 || s.level % 5 == 0)
        r.DrawText({20, false, 0}, std::to_string(s.level), {X(i) - 8, kWallArea.y - 36}, s.boss ? kBoss : kInk);
    }
  }

  // Held by reference: the caller's vector must outlive the painter.
  const std::vector<LevelSummary>& levels_;
  std::string caption_;
  int topAttempts_ = 0;
};

}  // namespace

bool DrawCurveChart(const std::vector<LevelSummary>& levels, const std::string& caption,
                    const std::filesystem::path& png) {
  engine::HeadlessApp app;
  app.EnableRendering(1080, 1920);
  ChartPainter painter(levels, caption);
  // The overlay is registered by address and the painter is a local, so it is removed again before
  // the function returns; the result is kept in `saved` until then.
  engine::RenderSystem::AddOverlay(&painter);
  const bool saved = app.SaveScreenshot(png.string());
  engine::RenderSystem::RemoveOverlay(&painter);
  return saved;
}

}  // namespace Tavrin::Simulation
