// Every main screen in every language, on a 16:9 and a 20:9 phone: each label's text, laid out with the
// game's fonts, stays inside its box, and inside the rim of the button it sits on, at no less than the
// readable floor. With $TAVRIN_SHOTS_DIR set each screen is also written there as a PNG to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/look/CartoonLook.h"
#include "tests/game/support/MainScreens.h"

namespace {

using engine::Rect;

/// Where the label's text is drawn on the canvas: its runs and pictures, outline included.
Rect InkOnCanvas(engine::ui::Label& label, const engine::ui::TextLayout& layout) {
  const Rect box = label.rectTransform().CanvasRect();
  const Rect& local = label.rectTransform().Placement().rect;
  const float sx = local.width > 0 ? box.width / local.width : 1, sy = local.height > 0 ? box.height / local.height : 1;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const engine::ui::PlacedRun& run : layout.runs) {
    const float grow = run.sprite.empty() ? static_cast<float>(label.outlineWidth) : 0;
    x0 = std::min(x0, run.box.x - grow);
    y0 = std::min(y0, run.box.y - grow);
    x1 = std::max(x1, run.box.xMax() + grow);
    y1 = std::max(y1, run.box.yMax() + grow);
  }
  if (x1 < x0) return {box.x, box.y, 0, 0};
  return {box.x + x0 * sx, box.y + y0 * sy, (x1 - x0) * sx, (y1 - y0) * sy};
}

/// Whether the label is the text of the picture or panel it lies on (a badge, a tag).
bool OnItsPicture(const engine::GameObject& parent) {
  const auto* image = parent.GetComponent<engine::ui::Image>();
  return image && image->enabled() &&
         (!image->sprite.empty() || (image->shape.outline.a > 0 && image->shape.outlineWidth > 0));
}

/// The part of the frame's rectangle inside its painted rim.
Rect InsideRim(const engine::GameObject& frame) {
  const auto& rect = *frame.GetComponent<engine::ui::RectTransform>();
  Rect r = rect.CanvasRect();
  const Rect& local = rect.Placement().rect;
  float rim = 0;
  if (const auto* image = frame.GetComponent<engine::ui::Image>(); image && image->shape.outline.a > 0)
    rim = image->shape.outlineWidth * (local.width > 0 ? r.width / local.width : 1);
  return {r.x + rim, r.y + rim, r.width - 2 * rim, r.height - 2 * rim};
}

/// What the label is the text of: the picture or panel it lies on, else the nearest control
/// around its middle (a caption under a round button stands on its own), or nullptr.
const engine::GameObject* FrameOf(engine::ui::Label& label) {
  const engine::GameObject* parent = label.gameObject().parent();
  if (parent && parent->GetComponent<engine::ui::RectTransform>() && OnItsPicture(*parent)) return parent;
  for (const engine::GameObject* o = parent; o; o = o->parent()) {
    if (!o->GetComponent<engine::ui::Selectable>()) continue;
    const Rect frame = o->GetComponent<engine::ui::RectTransform>()->CanvasRect();
    const engine::Vec2 middle = label.rectTransform().CanvasRect().Center();
    const bool inside =
        middle.x >= frame.x && middle.x <= frame.xMax() && middle.y >= frame.y && middle.y <= frame.yMax();
    return inside ? o : nullptr;
  }
  return nullptr;
}

bool Contains(const Rect& outer, const Rect& inner) {
  constexpr float slack = 0.5f;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
         inner.yMax() <= outer.yMax() + slack;
}

/// Whether every line of the layout starts after a space or a line break of the text, so no word is cut.
bool BreaksOnlyBetweenWords(const engine::ui::Label& label, const engine::ui::TextLayout& layout) {
  std::string plain;
  for (const engine::ui::TextSpan& span : engine::ui::ParseRichText(label.text, {})) plain += span.text;
  std::vector<std::string> lines;
  float baseline = 0;
  for (const engine::ui::PlacedRun& run : layout.runs) {
    if (!run.sprite.empty()) continue;
    if (lines.empty() || run.baseline != baseline) lines.emplace_back();
    baseline = run.baseline;
    lines.back() += run.text;
  }
  std::size_t at = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t found = plain.find(lines[i], at);
    if (found == std::string::npos) return true;  // shown in another case than written: nothing to compare
    if (i > 0 && found > 0 && plain[found - 1] != ' ' && plain[found - 1] != '\n') return false;
    at = found + lines[i].size();
  }
  return true;
}

/// The font size the label's text is drawn at (its first run's).
int DrawnSize(const engine::ui::TextLayout& layout) {
  for (const engine::ui::PlacedRun& run : layout.runs)
    if (run.sprite.empty()) return run.font.size;
  return 0;
}

class TextFit : public ::testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(TextFit, EveryLabelOfEveryMainScreenFitsItsControl) {
  const auto& [language, height] = GetParam();
  const char* shots = std::getenv("TAVRIN_SHOTS_DIR");
  gametest::MainScreens screens(language, height);
  int labels = 0;
  screens.VisitAll([&](const std::string& screen) {
    SCOPED_TRACE(screen);
    if (shots) {
      std::filesystem::create_directories(shots);
      std::string file = std::string(language) + "_" + std::to_string(height) + "_" + screen + ".png";
      std::replace(file.begin(), file.end(), ' ', '_');
      screens.app().SaveScreenshot((std::filesystem::path(shots) / file).string());
    }
    for (engine::ui::Label* label : gametest::ShownLabels()) {
      ++labels;
      const engine::ui::TextLayout& layout = label->Layout(screens.renderer());
      const std::string what = engine::ui::ObjectPath(label->gameObject()) + " \"" + label->text + "\"";
      EXPECT_FALSE(layout.overflows) << what << " runs over its " << label->rectTransform().Placement().rect.width
                                     << " x " << label->rectTransform().Placement().rect.height << " box at "
                                     << (layout.runs.empty() ? 0 : layout.runs[0].font.size) << " px";
      for (const engine::ui::PlacedRun& run : layout.runs)
        if (run.sprite.empty()) {
          EXPECT_GE(run.font.size, Tavrin::UI::Look::TEXT_FLOOR) << what << " is drawn below the floor";
        }
      EXPECT_TRUE(BreaksOnlyBetweenWords(*label, layout)) << what << " is cut inside a word";
      if (const engine::GameObject* frame = FrameOf(*label)) {
        const Rect ink = InkOnCanvas(*label, layout), inside = InsideRim(*frame);
        EXPECT_TRUE(Contains(inside, ink))
            << what << " reaches over the rim of " << frame->name << ": text " << ink.x << "," << ink.y << " "
            << ink.width << "x" << ink.height << ", inside the rim " << inside.x << "," << inside.y << " "
            << inside.width << "x" << inside.height;
      }
    }
    // Buttons of one kind side by side (siblings of one size) show their titles at one size.
    std::vector<const Tavrin::UI::ButtonBase*> buttons;
    for (const Tavrin::UI::ButtonBase* button : engine::FindObjectsOfType<Tavrin::UI::ButtonBase>())
      if (engine::ui::Label* title = button->txtTitle.Get(); title && !title->text.empty() && title->enabled())
        buttons.push_back(button);
    for (std::size_t i = 0; i < buttons.size(); ++i)
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        const auto& a = *buttons[i]->gameObject().GetComponent<engine::ui::RectTransform>();
        const auto& b = *buttons[j]->gameObject().GetComponent<engine::ui::RectTransform>();
        if (buttons[i]->gameObject().parent() != buttons[j]->gameObject().parent() || a.sizeDelta != b.sizeDelta)
          continue;
        EXPECT_EQ(DrawnSize(buttons[i]->txtTitle->Layout(screens.renderer())),
                  DrawnSize(buttons[j]->txtTitle->Layout(screens.renderer())))
            << buttons[i]->gameObject().name << " \"" << buttons[i]->txtTitle->text << "\" and "
            << buttons[j]->gameObject().name << " \"" << buttons[j]->txtTitle->text << "\" differ in size";
      }
  });
  EXPECT_GT(labels, 300) << "the walk through the screens saw almost no text";
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndPhones, TextFit,
                         ::testing::Combine(::testing::Values("en", "vi"), ::testing::Values(1920, 2400)),
                         [](const auto& param) {
                           return std::string(std::get<0>(param.param)) + "_" +
                                  std::to_string(std::get<1>(param.param));
                         });

}  // namespace
