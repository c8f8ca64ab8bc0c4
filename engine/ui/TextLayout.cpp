/*
 * Turns styled spans into positioned runs in three passes over shared state: the spans are cut
 * into measured atoms, the atoms are gathered into lines, and the lines become runs with boxes.
 * Each pass reads what the one before left in atoms_ or lines_, so their order is fixed. Atoms
 * hold a span index and byte offsets rather than text, so the spans must stay unchanged
 * throughout. The scale search at the end repeats the whole layout for each size it tries.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

enum class AtomKind { Word, Space, Break, Sprite };

// The smallest pieces lines are made of: a stretch of one span without spaces,
// a stretch of spaces, a line break or a picture.
struct Atom {
  AtomKind kind;
  std::size_t span;
  std::size_t begin = 0, end = 0;  // bytes of the span's text
  float width = 0;
};

struct Line {
  std::vector<Atom> atoms;
  std::size_t breakSpan = 0;  // whose style an empty line takes
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

class Layouter {
 public:
  Layouter(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings, TextMeasurer& measurer)
      : spans_(spans), settings_(settings), measurer_(measurer), wrap_(settings.wrap && settings.size.x > 0) {}

  // Meant for one call per object: the passes append to atoms_ and lines_ without clearing them.
  TextLayout Run() {
    SplitIntoAtoms();
    BreakLines();
    return Place();
  }

 private:
  FontStyle Font(std::size_t span) const {
    const TextStyle& s = spans_[span].style;
    // Sizes round to whole pixels and never drop below 1, so size 20 at scale 0.72 is laid out as
    // 14. Widths therefore change in steps as the scale moves.
    return {std::max(1, static_cast<int>(std::lround(s.size * settings_.scale))), s.bold, 0};
  }
  float TextWidth(std::size_t span, std::size_t begin, std::size_t end) {
    return measurer_.Width(Font(span), std::string_view(spans_[span].text).substr(begin, end - begin));
  }
  float SpriteWidth(std::size_t span) {
    // A picture is as tall as the font size, and its aspect gives the width.
    return static_cast<float>(Font(span).size) * measurer_.SpriteAspect(spans_[span].sprite);
  }

  void SplitIntoAtoms() {
    for (std::size_t s = 0; s < spans_.size(); ++s) {
      if (!spans_[s].sprite.empty()) {
        atoms_.push_back({AtomKind::Sprite, s, 0, 0, SpriteWidth(s)});
        continue;
      }
      const std::string& t = spans_[s].text;
      for (std::size_t i = 0; i < t.size();) {
        if (t[i] == '\n') {
          atoms_.push_back({AtomKind::Break, s, i, i + 1, 0});
          ++i;
          continue;
        }
        const bool space = IsSpace(t[i]);
        // The first byte always matches its own kind, so each pass moves forward. "ab  c\n" gives
        // a word 0-2, a space 2-4, a word 4-5 and a break 5-6.
        std::size_t j = i;
        while (j < t.size() && t[j] != '\n' && IsSpace(t[j]) == space) ++j;
        atoms_.push_back({space ? AtomKind::Space : AtomKind::Word, s, i, j, TextWidth(s, i, j)});
        i = j;
      }
    }
  }

  static float Width(const std::vector<Atom>& atoms) {
    float w = 0;
    for (const Atom& a : atoms) w += a.width;
    return w;
  }
  // Spaces alone do not count, so a line holding only an indent is not closed before its first
  // word.
  static bool HasContent(const Line& line) {
    return std::any_of(line.atoms.begin(), line.atoms.end(), [](const Atom& a) { return a.kind != AtomKind::Space; });
  }

  // Dropping the trailing spaces keeps them out of the width used for alignment. The push may move
  // every line in memory, so references into lines_ must not be used after this call.
  void NewLine(std::size_t breakSpan) {
    auto& atoms = lines_.back().atoms;
    while (!atoms.empty() && atoms.back().kind == AtomKind::Space) atoms.pop_back();
    lines_.push_back({{}, breakSpan});
  }

  // Lays a word too wide for any line over as many lines as it needs, cut
  // between code points.
  void PlaceLongWord(const std::vector<Atom>& word) {
    float lineWidth = Width(lines_.back().atoms);
    for (const Atom& atom : word) {
      if (atom.kind == AtomKind::Sprite) {
        if (lineWidth + atom.width > settings_.size.x && HasContent(lines_.back())) {
          NewLine(atom.span);
          lineWidth = 0;
        }
        lines_.back().atoms.push_back(atom);
        lineWidth += atom.width;
        continue;
      }
      std::size_t start = atom.begin;
      std::size_t i = atom.begin;
      float pieceWidth = 0;
      while (i < atom.end) {
        std::size_t next = i;
        NextCodePoint(spans_[atom.span].text, next);
        // The whole piece is measured again with each added code point, because text measured
        // together need not equal the sum of its parts.
        const float w = TextWidth(atom.span, start, next);
        // The second condition guarantees progress: a code point wider than the box is still
        // placed when its line has no content. In a box 100 wide with code points of 30, the
        // fourth would reach 120, so the piece is cut after three.
        if (lineWidth + w > settings_.size.x && (start < i || HasContent(lines_.back()))) {
          if (start < i) lines_.back().atoms.push_back({AtomKind::Word, atom.span, start, i, pieceWidth});
          NewLine(atom.span);
          lineWidth = 0;
          start = i;
          pieceWidth = 0;
          continue;  // measure this code point again at the start of the new line
        }
        pieceWidth = w;
        i = next;
      }
      // The line stays open after the last piece, so the next atom or word can continue on it.
      if (start < atom.end) lines_.back().atoms.push_back({AtomKind::Word, atom.span, start, atom.end, pieceWidth});
      lineWidth += pieceWidth;
    }
  }

  void BreakLines() {
    lines_.push_back({{}, 0});
    std::vector<Atom> word;  // atoms with no space between them break as one
    auto flushWord = [&] {
      if (word.empty()) return;
      const float w = Width(word);
      Line& line = lines_.back();
      // The line's width still includes the spaces before this word. With 60 of text, a space of 5
      // and a word of 40, the total of 105 breaks a box of 100, and the space is then dropped.
      if (wrap_ && HasContent(line) && Width(line.atoms) + w > settings_.size.x) {
        NewLine(word.front().span);
      }
      if (wrap_ && settings_.breakWords && w > settings_.size.x)
        PlaceLongWord(word);
      else
        lines_.back().atoms.insert(lines_.back().atoms.end(), word.begin(), word.end());
      word.clear();
    };
    for (const Atom& a : atoms_) {
      if (a.kind == AtomKind::Word || a.kind == AtomKind::Sprite) {
        word.push_back(a);
        continue;
      }
      // The pending word must land before the space or break that ended it.
      flushWord();
      if (a.kind == AtomKind::Space)
        lines_.back().atoms.push_back(a);  // trailing spaces are dropped when the line ends
      else
        NewLine(a.span);
    }
    flushWord();
    auto& last = lines_.back().atoms;
    while (!last.empty() && last.back().kind == AtomKind::Space) last.pop_back();
  }

  TextLayout Place() {
    TextLayout out;
    out.lineCount = static_cast<int>(lines_.size());
    struct LineBox {
      std::size_t firstRun;
      float width, ascent, descent, advance;
    };
    std::vector<LineBox> boxes;
    std::vector<float> rises;  // per run: how far its picture reaches above the line box
    float baseline = 0;        // from the top of the text, downwards negative
    float textHeight = 0;
    for (std::size_t li = 0; li < lines_.size(); ++li) {
      const Line& line = lines_[li];
      LineBox box{out.runs.size(), 0, 0, 0, 0};
      auto grow = [&](std::size_t span) {
        const FontMetrics m = measurer_.Metrics(Font(span));
        box.ascent = std::max(box.ascent, m.ascent);
        box.descent = std::max(box.descent, m.descent);
        box.advance = std::max(box.advance, m.lineSkip * settings_.lineSpacing);
      };
      // A line without atoms still needs height: in "a\n\nb" the middle line takes its metrics
      // from the span holding the break that opened it.
      if (line.atoms.empty()) grow(line.breakSpan);
      float x = 0;
      for (std::size_t k = 0; k < line.atoms.size();) {
        const Atom& a = line.atoms[k];
        grow(a.span);
        float rise = 0;
        PlacedRun run;
        const TextSpan& span = spans_[a.span];
        run.font = Font(a.span);
        run.color = span.style.color;
        run.hasColor = span.style.hasColor;
        run.strike = span.style.strike;
        if (a.kind == AtomKind::Sprite) {
          run.sprite = span.sprite;
          run.box = {x, 0, a.width, static_cast<float>(run.font.size)};
          ++k;
        } else {
          // Neighbouring pieces of one span are drawn as one run.
          std::size_t end = k + 1;
          while (end < line.atoms.size() && line.atoms[end].span == a.span && line.atoms[end].kind != AtomKind::Sprite)
            ++end;
          // Spaces are removed only at line ends, so neighbouring atoms of one span are contiguous
          // bytes and one range covers them all.
          const std::size_t b = a.begin, e = line.atoms[end - 1].end;
          run.text = span.text.substr(b, e - b);
          run.box = {x, 0, TextWidth(a.span, b, e), 0};
          // Marks above the font's ascent make the run's picture taller; the line makes room for them.
          const float lineBox = measurer_.Metrics(run.font).height;
          rise = std::max(0.0f, measurer_.Height(run.font, run.text) - lineBox);
          box.ascent = std::max(box.ascent, measurer_.Metrics(run.font).ascent + rise);
          k = end;
        }
        x += run.box.width;
        out.runs.push_back(std::move(run));
        rises.push_back(rise);
      }
      box.width = x;
      // Only the first baseline depends on the ascent; later ones step down by their own line's
      // advance. With ascent 16, descent 4 and advance 24, two lines sit at -16 and -40, and the
      // text is 44 high.
      if (li == 0)
        baseline = -box.ascent;
      else
        baseline -= box.advance;
      textHeight = -baseline + box.descent;
      boxes.push_back(box);
      // Runs keep their baseline for now; boxes are finished once the height is known.
      for (std::size_t r = box.firstRun; r < out.runs.size(); ++r) out.runs[r].baseline = baseline;
      out.textSize.x = std::max(out.textSize.x, x);
    }
    out.textSize.y = textHeight;

    const Vec2 size = settings_.size;
    // Height of the text's top edge above the box's bottom. For text 44 high in a box of 100 it is
    // 100 for Top, 72 for Middle and 44 for Bottom.
    const float top = settings_.vertical == VerticalAlign::Top      ? size.y
                      : settings_.vertical == VerticalAlign::Middle ? size.y - (size.y - textHeight) * 0.5f
                                                                    : textHeight;
    const float alignShare = settings_.horizontal == HorizontalAlign::Left     ? 0.0f
                             : settings_.horizontal == HorizontalAlign::Center ? 0.5f
                                                                               : 1.0f;
    for (std::size_t li = 0; li < boxes.size(); ++li) {
      const std::size_t end = li + 1 < boxes.size() ? boxes[li + 1].firstRun : out.runs.size();
      // Negative when the line is wider than the box: centred text then spills over both sides,
      // right-aligned text over the left.
      const float dx = (size.x - boxes[li].width) * alignShare;
      for (std::size_t r = boxes[li].firstRun; r < end; ++r) {
        PlacedRun& run = out.runs[r];
        run.baseline += top;
        run.box.x += dx;
        const FontMetrics m = measurer_.Metrics(run.font);
        if (run.sprite.empty()) {
          // The box starts at the descent below the baseline, so any rise extends it upwards only.
          run.box.y = run.baseline - m.descent;
          run.box.height = m.height + rises[r];
        } else {
          // Centred on the middle of the text's line box.
          run.box.y = run.baseline + (m.ascent - m.descent - run.box.height) * 0.5f;
        }
      }
    }
    // Tolerance in pixels: a width of 100.4 in a box of 100 still fits, 100.6 does not.
    constexpr float kSlack = 0.5f;
    out.overflows = out.textSize.x > size.x + kSlack || out.textSize.y > size.y + kSlack;
    return out;
  }

  const std::vector<TextSpan>& spans_;
  const TextLayoutSettings& settings_;
  TextMeasurer& measurer_;
  // Also false when the box has no positive width, where wrapping would put each word on its own
  // line.
  const bool wrap_;
  std::vector<Atom> atoms_;
  std::vector<Line> lines_;
};

}  // namespace

TextLayout LayoutText(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings, TextMeasurer& measurer) {
  return Layouter(spans, settings, measurer).Run();
}

std::optional<float> FitScale(const std::vector<TextSpan>& spans, TextLayoutSettings settings, TextMeasurer& measurer,
                              float minScale, float baseSize, int maxLines) {
  // Overwrites the scale in this function's own copy of the settings, so the caller's stay as they
  // were.
  auto fits = [&](float scale) {
    settings.scale = scale;
    const TextLayout layout = LayoutText(spans, settings, measurer);
    return !layout.overflows && (maxLines <= 0 || layout.lineCount <= maxLines);
  };
  if (fits(1)) return 1.0f;
  if (!fits(minScale)) return std::nullopt;
  float lo = minScale, hi = 1;
  // Throughout the loop lo is a scale that fits and hi one that does not, which is why both ends
  // are tested first and lo is returned. From minScale 0.5 with baseSize 40 the gap of 20 pixels
  // is halved six times, to about 0.31.
  while ((hi - lo) * baseSize > 0.5f) {
    const float mid = (lo + hi) * 0.5f;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

}  // namespace engine::ui
