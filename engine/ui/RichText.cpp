/*
 * Turns markup into styled spans in one pass from left to right. Plain text gathers in a pending
 * buffer, while tags change stacks of colours and sizes and counters for bold, strike and upper
 * case. The buffer must be flushed before any of these change, because a span takes the style in
 * force at the flush. Tags that are not recognised, or whose value does not parse, go back into
 * the text as written.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/log/Log.h"
#include "engine/platform/StdCompat.h"
#include "engine/render/SpriteMap.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};
constexpr NamedColor kNamedColors[] = {
    {"red", {255, 0, 0, 255}},       {"green", {0, 255, 0, 255}},     {"blue", {0, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},       {"yellow", {255, 255, 0, 255}},
    {"orange", {255, 128, 0, 255}},  {"purple", {160, 32, 240, 255}}, {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"cyan", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}},
};

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::optional<Color> ParseColorValue(std::string_view v) {
  if (!v.empty() && v.front() == '#') return ParseHexColor(v);
  const std::string name = Lower(v);
  for (const NamedColor& c : kNamedColors)
    if (c.name == name) return c.color;
  return std::nullopt;
}

std::optional<float> ParseSizeValue(std::string_view v, float baseSize) {
  const bool percent = !v.empty() && v.back() == '%';
  if (percent) v.remove_suffix(1);
  float number = 0;
  auto [end, ec] = engine::FromChars(v.data(), v.data() + v.size(), number);
  // The whole value must be a positive number: "40px" stops before its end and is refused, as are
  // "0" and a lone "%".
  if (ec != std::errc() || end != v.data() + v.size() || v.empty() || number <= 0) return std::nullopt;
  // With a base size of 40, "120%" gives 40 * 120 / 100 = 48, while "120" gives 120.
  return percent ? baseSize * number / 100 : number;
}

class Parser {
 public:
  explicit Parser(const TextStyle& base) : base_(base) {}

  std::vector<TextSpan> Run(std::string_view markup) {
    std::size_t i = 0;
    while (i < markup.size()) {
      const std::size_t open = markup.find('<', i);
      AppendText(markup.substr(i, open == std::string_view::npos ? std::string_view::npos : open - i));
      if (open == std::string_view::npos) break;
      const std::size_t close = markup.find('>', open + 1);
      if (close == std::string_view::npos) {
        AppendText(markup.substr(open));  // a '<' that starts no tag
        break;
      }
      const std::string_view tag = markup.substr(open + 1, close - open - 1);
      if (!ApplyTag(tag)) {
        Log::Once(LogLevel::Warning, fmt::format("Unknown text tag <{0}> is shown as text", tag));
        AppendText(markup.substr(open, close - open + 1));
      }
      i = close + 1;
    }
    Flush();
    return std::move(spans_);
  }

 private:
  TextStyle Current() const {
    TextStyle s = base_;
    if (!colors_.empty()) {
      s.color = colors_.back();
      s.hasColor = true;
    }
    if (!sizes_.empty()) s.size = sizes_.back();
    // Counters let tags nest: in "<b><b>x</b>y" the y is still bold. A base style that is already
    // bold stays so whatever the tags say.
    s.bold = base_.bold || bold_ > 0;
    s.strike = base_.strike || strike_ > 0;
    return s;
  }

  void AppendText(std::string_view text) {
    if (text.empty()) return;
    // Case is changed as text arrives, since TextStyle has no field for it; later changes to the
    // counter leave gathered text alone.
    if (upper_ > 0)
      pending_ += ToUpperUtf8(text);
    else
      pending_ += text;
  }

  // Ends the text written in the current style, before the style changes.
  void Flush() {
    if (pending_.empty()) return;
    const TextStyle style = Current();
    // Text that returns to the previous style joins that span, so "a<b></b>b" yields one span,
    // "ab". A picture's span never takes text.
    if (!spans_.empty() && spans_.back().sprite.empty() && spans_.back().style == style)
      spans_.back().text += pending_;
    else
      spans_.push_back({pending_, style, {}});
    pending_.clear();
  }

  // Both overloads return true even with nothing to close, so a stray closing tag counts as known
  // and vanishes from the shown text.
  template <class T>
  static bool Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }
  static bool Pop(int& counter) {
    if (counter > 0) --counter;
    return true;
  }

  // Applies a known tag; false for text that is not one of ours.
  bool ApplyTag(std::string_view tag) {
    const std::size_t eq = tag.find('=');
    const std::string name = Lower(tag.substr(0, eq));
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : Unquote(tag.substr(eq + 1));
    const bool hasValue = eq != std::string_view::npos;

    if (name == "br" || name == "br/") {
      // No flush is needed: the break belongs to the current style and travels inside the span's
      // text.
      pending_ += '\n';
      return true;
    }
    if (!hasValue) {
      if (name == "b" || name == "s" || name == "uppercase") {
        Flush();
        ++(name == "b" ? bold_ : name == "s" ? strike_ : upper_);
        return true;
      }
      if (name == "/b" || name == "/s" || name == "/uppercase" || name == "/color" || name == "/size") {
        Flush();
        if (name == "/color") return Pop(colors_);
        if (name == "/size") return Pop(sizes_);
        return Pop(name == "/b" ? bold_ : name == "/s" ? strike_ : upper_);
      }
      return false;
    }
    if (name == "color") {
      // The value is checked before flushing or pushing, so a refused tag leaves the style
      // untouched and is shown as text.
      const auto color = ParseColorValue(value);
      if (!color) return false;
      Flush();
      colors_.push_back(*color);
      return true;
    }
    if (name == "size") {
      // Percentages are taken from the base size, not the enclosing tag's: inside <size=80>,
      // <size=50%> with base 40 still gives 20.
      const auto size = ParseSizeValue(value, base_.size);
      if (!size) return false;
      Flush();
      sizes_.push_back(*size);
      return true;
    }
    // The name is all that precedes the first '=', so it includes the space and must match
    // exactly, apart from case.
    if (name == "sprite name" && !value.empty()) {
      Flush();
      spans_.push_back({{}, Current(), std::string(value)});
      return true;
    }
    return false;
  }

  TextStyle base_;
  std::vector<TextSpan> spans_;
  std::string pending_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int bold_ = 0, strike_ = 0, upper_ = 0;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup, const TextStyle& base) { return Parser(base).Run(markup); }

}  // namespace engine::ui
