/*
 * Draws the same app state first with kept pictures and hidden-part skipping switched off, then
 * with both on, and compares the two results pixel by pixel. Between them it checks through the
 * renderer's texture count that a frame with filled caches makes no new pictures. The switches are
 * left on afterwards. Success and failure both carry the measured differences in their message.
 */
#include "tests/support/ReferenceLook.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"

namespace testsupport {
namespace {

std::vector<engine::Color> Pixels(const engine::OffscreenTarget& target) {
  std::vector<engine::Color> pixels;
  pixels.reserve(static_cast<std::size_t>(target.width() * target.height()));
  // Goes row by row, so pixel (x, y) lands at index y * width + x; the failure position below is
  // worked out from that.
  for (int y = 0; y < target.height(); ++y)
    for (int x = 0; x < target.width(); ++x) pixels.push_back(target.Pixel(x, y));
  return pixels;
}

int Difference(engine::Color a, engine::Color b) {
  // The largest channel difference counts, not the sum: (10, 20, 30) against (12, 15, 30) gives 5.
  // Alpha is left out.
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Into $TAVRIN_SHOTS_DIR when set, named after the test, to compare by eye.
void Save(const engine::OffscreenTarget& target, const char* which) {
  const char* folder = std::getenv("TAVRIN_SHOTS_DIR");
  if (!folder) return;
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  static int picture = 0;  // a test may compare several screens
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "look";
  // Parameterised tests have slashes in their names, which would be taken for folders in the path.
  std::replace(name.begin(), name.end(), '/', '_');
  // Halving the counter gives both pictures of a comparison one number: saves 0 and 1 get 0, saves
  // 2 and 3 get 1.
  target.SavePng(std::string(folder) + "/" + name + "." + std::to_string(picture++ / 2) + "." + which + ".png");
}

}  // namespace

testing::AssertionResult LooksAsDrawnAfresh(engine::HeadlessApp& app, int tolerance) {
  engine::RenderSystem& render = app.EnableRendering();
  engine::Renderer& renderer = render.renderer();
  const engine::OffscreenTarget& target = *render.offscreen();
  auto keepPictures = [&](bool keep) {
    renderer.shapes().enabled = keep;
    renderer.scaledCopies().enabled = keep;
    renderer.turnedCopies().enabled = keep;
    render.skipHidden = keep;
  };
  keepPictures(false);
  render.DrawFrame();
  const std::vector<engine::Color> reference = Pixels(target);
  Save(target, "reference");
  keepPictures(true);
  render.DrawFrame();  // each shape is seen
  render.DrawFrame();  // and now kept
  // Read after the two warm-up frames, so only textures made by the third frame count against it.
  const auto made = renderer.stats().texturesCreated;
  render.DrawFrame();
  if (renderer.stats().texturesCreated != made)
    return testing::AssertionFailure() << renderer.stats().texturesCreated - made
                                       << " pictures were made again in a frame that changed nothing";
  const std::vector<engine::Color> cached = Pixels(target);
  Save(target, "cached");
  int worst = 0, over = 0, firstX = -1, firstY = -1;
  for (std::size_t i = 0; i < cached.size(); ++i) {
    const int d = Difference(reference[i], cached[i]);
    worst = std::max(worst, d);
    if (d <= tolerance) continue;
    // True for the first pixel over the tolerance only. At width 640, index 1300 gives x 20 and y
    // 2.
    if (over++ == 0) {
      firstX = static_cast<int>(i) % target.width();
      firstY = static_cast<int>(i) / target.width();
    }
  }
  // The division rounds down: 1280 by 720 is 921,600 pixels, so 460 may exceed the tolerance, and
  // a picture under 2,000 pixels allows none. A single pixel beyond 48 fails whatever the count.
  if (over > static_cast<int>(cached.size() / 2'000) || worst > 48)
    return testing::AssertionFailure() << over << " pixels differ by more than " << tolerance << " (the worst by "
                                       << worst << "), the first at " << firstX << ", " << firstY;
  return testing::AssertionSuccess() << over << " pixels differ by more than " << tolerance << ", the worst by "
                                     << worst;
}

}  // namespace testsupport
