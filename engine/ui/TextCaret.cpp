/*
 * Draws the caret, the selection and the composition's underline over a one-line label, and turns
 * a canvas point back into a byte offset. Draw measures where the shown text's character
 * boundaries lie and keeps them with the label's transform. BoundaryAt reads both, so its answer
 * matches the last drawing.
 */
#include "engine/ui/TextCaret.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextEditing.h"

namespace engine::ui {
namespace {

double RealTime() { return Engine::HasCurrent() ? Engine::Current().time().unscaledTime : 0; }

// Where the line of text stands in the label's box: its font, left end and line box.
struct Line {
  FontStyle font;
  float x = 0, y = 0, height = 0;
};

Line FindLine(const Label& label, const TextLayout& layout, const Rect& box, Renderer& renderer) {
  Line line;
  if (!layout.runs.empty()) {
    const PlacedRun& first = layout.runs.front();
    line.font = first.font;
    line.x = first.box.x;
    line.y = first.box.y;
    line.height = first.box.height;
    return line;
  }
  // Nothing typed: where an empty line would stand.
  line.font = FontStyle{static_cast<int>(std::lround(label.fontSize)), label.bold, 0};
  line.height = renderer.text().Metrics(line.font).height;
  switch (label.horizontalAlign) {
    case HorizontalAlign::Left: line.x = 0; break;
    case HorizontalAlign::Center: line.x = box.width * 0.5f; break;
    case HorizontalAlign::Right: line.x = box.width; break;
  }
  switch (label.verticalAlign) {
    case VerticalAlign::Top: line.y = box.height - line.height; break;
    case VerticalAlign::Middle: line.y = (box.height - line.height) * 0.5f; break;
    case VerticalAlign::Bottom: line.y = 0; break;
  }
  return line;
}

}  // namespace

void TextCaret::RestartBlink() { blinkFrom_ = RealTime(); }

std::optional<std::size_t> TextCaret::BoundaryAt(Vec2 canvasPoint) const {
  if (boundaries_.empty()) return std::nullopt;
  // Boundaries are kept in the label's space, so the point is taken there first. Only x counts; at
  // equal distance the earlier boundary wins.
  const float x = toCanvas_.Inverse().Apply(canvasPoint).x;
  const Boundary* best = &boundaries_.front();
  for (const Boundary& b : boundaries_)
    if (std::fabs(b.x - x) < std::fabs(best->x - x)) best = &b;
  return best->byte;
}

void TextCaret::Draw(Renderer& renderer, const GraphicContext& context) {
  InputField* owner = field.Get();
  Label* label = owner ? owner->textComponent.Get() : nullptr;
  if (!label) return;
  const Rect& box = context.placement.rect;
  const TextLayout& layout = label->Layout(renderer);
  const Line line = FindLine(*label, layout, box, renderer);
  const TextEditBuffer& buffer = owner->buffer();
  const std::string shown = buffer.Shown();

  // Taken at every draw, outside the check below: a label that only moves on the canvas needs no
  // new measuring.
  toCanvas_ = context.placement.toCanvas;
  const float start = box.x + line.x;
  if (measuredText_ != shown || measuredFont_ != line.font || measuredStart_ != start || boundaries_.empty()) {
    measuredText_ = shown;
    measuredFont_ = line.font;
    measuredStart_ = start;
    boundaries_.clear();
    // The boundary is stored before the end is tested, so "ab" gives bytes 0, 1 and 2, and an
    // empty text still gives one.
    for (std::size_t i = 0;;) {
      boundaries_.push_back({i, start + renderer.text().Measure(line.font, std::string_view(shown).substr(0, i)).x});
      if (i >= shown.size()) break;
      i = NextCharacter(shown, i);
    }
  }
  auto xAt = [&](std::size_t byte) {
    for (const Boundary& b : boundaries_)
      if (b.byte >= byte) return b.x;
    return boundaries_.back().x;
  };
  auto fill = [&](float x0, float x1, float y0, float height, Color c) {
    renderer.DrawRect(toCanvas_.Bounds({x0, box.y + y0, x1 - x0, height}),
                      ShapeStyle::Solid(WithAlpha(c, context.alpha)));
  };

  // Measuring comes before this return, so a press on an unfocused field can be placed too.
  if (!owner->isFocused()) return;
  // Selection offsets count bytes of text(), which match the shown text only while no composition
  // stands in it.
  if (buffer.composition().empty() && buffer.HasSelection())
    fill(xAt(buffer.SelectionStart()), xAt(buffer.SelectionEnd()), line.y, line.height, selectionColor);
  if (!buffer.composition().empty())
    fill(xAt(buffer.caret()), xAt(buffer.caret() + buffer.composition().size()), line.y + line.height * 0.08f, 3,
         caretColor);
  // With blinkSeconds 0.5 the caret shows for the first 0.5 s and hides until 1 s; at 1.2 s the
  // remainder is 0.2 and it shows again. Zero or less keeps it on.
  const bool on = blinkSeconds <= 0 || std::fmod(RealTime() - blinkFrom_, 2.0 * blinkSeconds) < blinkSeconds;
  if (on) {
    const float x = xAt(buffer.ShownCaret());
    fill(x - caretWidth * 0.5f, x + caretWidth * 0.5f, line.y + line.height * 0.1f, line.height * 0.8f, caretColor);
  }
}

}  // namespace engine::ui
