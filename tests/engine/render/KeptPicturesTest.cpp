// Pictures the renderer keeps so the software renderer copies instead of drawing: stretched
// and turned sprites, shapes that move, and the parts of a frame a later opaque picture hides.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/WorldDrawable.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/ReferenceLook.h"

using namespace engine;
using rendertest::RenderFixture;
using rendertest::TestPainter;

namespace {

// Draws in canvas pixels whatever the test gives it, in the world, and may say what it covers.
class TestDrawable : public WorldDrawable {
 public:
  std::function<void(Renderer&)> paint;
  std::function<std::optional<Rect>(Renderer&)> cover;
  void Draw(Renderer& r, const CameraView&) override {
    if (paint) paint(r);
  }
  std::optional<Rect> OpaqueCover(Renderer& r, const CameraView&) override { return cover ? cover(r) : std::nullopt; }
};

TestDrawable& AddDrawable(int order) {
  auto* d = CreateGameObject("Drawable")->AddComponent<TestDrawable>();
  d->sortingOrder = order;
  return *d;
}

// A coin has a rim, a face and soft edges: any texel out of place shows.
void UseCoin(RenderFixture& f) {
  f.renderer().pictures().SetMap(SpriteMap::Parse(R"({"sprites": {
    "coin": {"shape": "coin", "colors": ["#FFE15A", "#F5A623", "#D6860C", "#E08C0A"]},
    "red": {"shape": "gradient", "colors": ["#FF0000", "#600000"]}}})"));
}

std::vector<DrawRecord> RecordFrame(RenderFixture& f) {
  std::vector<DrawRecord> draws;
  f.renderer().RecordDraws(&draws);
  f.render->DrawFrame();
  f.renderer().RecordDraws(nullptr);
  return draws;
}

TEST(KeptPictures, StretchedAndTurnedSpritesLookAsDrawnAfresh) {
  struct Case {
    const char* name;
    Vec2 size;
    float rotation;
    Color tint;
    std::optional<Rect> clip;
  };
  const Case cases[] = {
      {"stretched", {333.3f, 77.7f}, 0, Color::White(), std::nullopt},
      {"stretched, mirrored", {-250.5f, 180.2f}, 0, Color::White(), std::nullopt},
      {"stretched inside a limit that cuts it", {400, 400}, 0, Color::White(), Rect{300, 300, 150, 900}},
      {"turned", {180.4f, 180.4f}, 7.3f, Color::White(), std::nullopt},
      {"turned, tinted and faded", {140, 170}, -4.1f, {255, 120, 90, 160}, std::nullopt},
      {"turned inside a limit", {220, 220}, 33, Color::White(), Rect{0, 0, 560, 1920}},
  };
  for (const Case& c : cases) {
    RenderFixture f;
    UseCoin(f);
    const SpriteId coin = f.renderer().FindSprite("coin");
    TestDrawable& d = AddDrawable(0);
    d.paint = [&](Renderer& r) {
      r.DrawRect({0, 0, 1080, 1920}, ShapeStyle::Solid({40, 90, 160, 255}));
      if (c.clip) r.PushClip(*c.clip);
      // Off the pixel grid, one partly off the canvas.
      for (Vec2 at : {Vec2{300.4f, 700.7f}, Vec2{520.6f, 1100.2f}, Vec2{1050.3f, 400.5f}}) {
        SpriteDraw draw;
        draw.position = at;
        draw.size = c.size;
        draw.rotation = c.rotation;
        draw.tint = c.tint;
        r.DrawSprite(coin, draw);
      }
      if (c.clip) r.PopClip();
    };
    f.app.RunFrames(1);
    EXPECT_TRUE(testsupport::LooksAsDrawnAfresh(f.app)) << c.name;
    // Kept, every sprite is copied as it is: not drawn as triangles, and not stretched
    // unless a limit cuts into it.
    int triangles = 0, stretched = 0;
    for (const DrawRecord& r : RecordFrame(f)) {
      if (!r.texture) {
        ++triangles;
        continue;
      }
      SDL_Rect src{r.srcX, r.srcY, r.srcWidth, r.srcHeight};
      if (r.wholePicture) SDL_QueryTexture(r.texture, nullptr, nullptr, &src.w, &src.h);
      stretched += src.w != static_cast<int>(r.width) || src.h != static_cast<int>(r.height);
    }
    EXPECT_EQ(triangles, 1) << c.name;  // the backdrop rectangle only
    if (!c.clip) EXPECT_EQ(stretched, 0) << c.name;
  }
}

TEST(KeptPictures, ATurnedSpriteMovedByWholePixelsMakesNoNewPicture) {
  RenderFixture f;
  UseCoin(f);
  const SpriteId coin = f.renderer().FindSprite("coin");
  float x = 300.25f;
  TestDrawable& d = AddDrawable(0);
  d.paint = [&](Renderer& r) {
    SpriteDraw draw;
    draw.position = {x, 900.5f};
    draw.size = {150, 150};
    draw.rotation = 5;
    r.DrawSprite(coin, draw);
  };
  f.app.RunFrames(1);
  for (int i = 0; i < 2; ++i) f.render->DrawFrame();
  const auto made = f.renderer().stats().texturesCreated;
  for (int i = 0; i < 10; ++i, x += 3) f.render->DrawFrame();
  EXPECT_EQ(f.renderer().stats().texturesCreated, made);
  EXPECT_EQ(f.renderer().turnedCopies().Count(), 1u);
}

TEST(KeptPictures, SmallShapesKeepPicturesAsTheyMoveLargeOnesDoNot) {
  struct Case {
    const char* name;
    Rect rect;
    bool kept;
  };
  const Case cases[] = {
      {"a shadow", {200, 300, 86.5f, 26.1f}, true},
      {"a panel", {100, 300, 700, 500}, false},
  };
  for (const Case& c : cases) {
    RenderFixture f;
    Rect rect = c.rect;
    ShapeStyle style = ShapeStyle::Solid({20, 30, 20, 90});
    style.outline = {0, 0, 0, 200};
    style.outlineWidth = 2;
    auto* painter = CreateGameObject("Painter")->AddComponent<TestPainter>();
    painter->paint = [&](Renderer& r) {
      r.DrawRect({0, 0, 1080, 1920}, ShapeStyle::Solid({95, 174, 74, 255}));
      r.DrawCachedRoundedRect(rect, 13, style, Color::White());
    };
    // A third of a pixel a frame: through every fraction of a pixel the pictures tell apart.
    auto move = [&](int frames) {
      for (int i = 0; i < frames; ++i, rect.x += 1.0f / 3, rect.y += 0.25f) f.render->DrawFrame();
    };
    const auto before = f.renderer().stats().texturesCreated;
    move(40);
    const auto made = f.renderer().stats().texturesCreated;
    move(24);
    EXPECT_EQ(f.renderer().stats().texturesCreated, made) << c.name;
    EXPECT_EQ(made > before, c.kept) << c.name;
    EXPECT_TRUE(testsupport::LooksAsDrawnAfresh(f.app)) << c.name;
  }
}

// The ground of a field: opaque below y = 1200 but for a see-through strip, with shapes on it.
void PaintField(Renderer& r, Color) {
  r.DrawRect({-2, -2, 1084, 1202}, ShapeStyle::Solid({95, 174, 74, 255}));
  r.DrawRoundedRect({-40, 600, 1160, 60}, 30, ShapeStyle::Solid({255, 255, 255, 70}));
  r.DrawCircle({300, 900}, 80, ShapeStyle::Solid({40, 60, 30, 120}));
  r.DrawCircle({700, 1250}, 90, ShapeStyle::Solid({30, 110, 40, 255}));  // pokes out above the ground
}

TEST(KeptPictures, AnOpaqueFieldCopiesUnblendedAndHidesWhatIsUnderIt) {
  RenderFixture f;
  UseCoin(f);
  const Rect canvas{0, 0, 1080, 1920};
  const SpriteId red = f.renderer().FindSprite("red");
  TestDrawable& background = AddDrawable(0);
  background.paint = [&](Renderer& r) {
    SpriteDraw draw;
    draw.position = {540, 960};
    draw.size = {1080, 1920};
    r.DrawSprite(red, draw);
  };
  TestDrawable& field = AddDrawable(1);
  field.paint = [&](Renderer& r) {
    r.DrawCached(77, canvas, Color::White(), false, [](Renderer& into, Color tint) { PaintField(into, tint); });
  };
  field.cover = [&](Renderer& r) { return r.shapes().OpaqueBottom(77, canvas, Color::White(), false); };
  f.app.RunFrames(1);
  EXPECT_TRUE(testsupport::LooksAsDrawnAfresh(f.app));

  const std::vector<DrawRecord> draws = RecordFrame(f);
  ASSERT_FALSE(draws.empty());
  // The chapter picture is copied only above the ground: 720 rows and the ground's soft edge.
  const DrawRecord& back = draws.front();
  EXPECT_EQ(back.y, 0);
  EXPECT_LE(back.height, 722);
  float unblended = 0;
  for (std::size_t i = 1; i < draws.size(); ++i)
    if (!draws[i].blend) unblended += draws[i].width * draws[i].height;
  EXPECT_GT(unblended, 0.8f * 1080 * 1200);
}

}  // namespace
