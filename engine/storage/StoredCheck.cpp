/*
 * Takes the text of a stored value through parsing and a series of repairs on the JSON tree, so
 * that bad fields are dropped or clamped while the rest survives. Parse yields the tree;
 * RemoveOversized, ApplyRanges and RemoveChanged then edit it in place, the last against a second
 * tree holding the same value read back. They find fields by recursive walks that collect
 * pointers, and edit once the walk is over. The state they share is the caller's StoredCheck:
 * problems gathers one message per fault, and unusable is set when the text does not parse or a
 * bad part cannot be cut out alone.
 */
#include "engine/storage/StoredCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include <fmt/format.h>

namespace engine::stored {
namespace {

using nlohmann::json;

/// Beyond this no stored number with a fraction or an exponent converts to a field of ours.
constexpr double OVERSIZED = 2147483648.0;

/// Where a leaf sits: its pointer, and its name as the problems give it ("items[2].level").
struct Field {
  json::json_pointer at = json::json_pointer();
  std::string name;
  // Pointer and name grow together: from an empty Field, Member("items"), Element(2),
  // Member("level") gives /items/2/level and "items[2].level". The empty name gets no leading dot.
  Field Member(const std::string& key) const { return {at / key, name.empty() ? key : name + "." + key}; }
  Field Element(std::size_t i) const { return {at / i, fmt::format("{0}[{1}]", name, i)}; }
  const std::string& Name() const {
    static const std::string WHOLE = "the value";
    return name.empty() ? WHOLE : name;
  }
};

/// Removes the member at `at`; an element of a list or the whole value cannot
/// be removed alone, which leaves the value unusable.
void Remove(json& root, const json::json_pointer& at, StoredCheck& check) {
  // The empty pointer must be tested first, since it has no last token for back() to return. A
  // list element stays in place because erasing it would shift its later siblings to other
  // indexes.
  if (at.empty() || !root.at(at.parent_pointer()).is_object()) {
    check.unusable = true;
    return;
  }
  root.at(at.parent_pointer()).erase(at.back());
}

/// Calls `visit` for every leaf, depth first, with its pointer.
void ForEachLeaf(const json& value, const Field& at, const std::function<void(const json&, const Field&)>& visit) {
  // Empty objects and lists produce no visit; null, strings and booleans do count as leaves.
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) ForEachLeaf(member, at.Member(key), visit);
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) ForEachLeaf(value[i], at.Element(i), visit);
  } else {
    visit(value, at);
  }
}

/// Every pointer the range path names in `value` ("items[].level" -> /items/0/level, /items/1/level, ...).
void Resolve(const json& value, std::string_view path, const Field& at, std::vector<Field>& found) {
  if (path.empty()) {
    found.push_back(at);
    return;
  }
  const std::size_t dot = path.find('.');
  std::string_view segment = path.substr(0, dot);
  const std::string_view rest = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
  const bool each = segment.ends_with("[]");
  if (each) segment.remove_suffix(2);
  // A path that meets a missing member or another shape adds nothing to `found`, so an absent
  // field is not reported as out of range.
  if (!value.is_object()) return;
  const auto member = value.find(segment);
  if (member == value.end()) return;
  const Field inside = at.Member(std::string(segment));
  if (!each) return Resolve(*member, rest, inside, found);
  if (!member->is_array()) return;
  for (std::size_t i = 0; i < member->size(); ++i) Resolve((*member)[i], rest, inside.Element(i), found);
}

bool SameNumber(const json& stored, const json& back) {
  // A stored 0.1 held as a float comes back as about 0.100000001; narrowing both sides makes them
  // equal. An integer against a fraction compares as double, so 3 equals 3.0 but 2 differs from
  // 2.5.
  if (stored.is_number_float() || back.is_number_float()) {
    // Fields held in single precision read back rounded: compare at that precision.
    if (stored.is_number_float() && back.is_number_float())
      return static_cast<float>(stored.get<double>()) == static_cast<float>(back.get<double>());
    return stored.get<double>() == back.get<double>();
  }
  return stored == back;
}

bool SameLeaf(const json& stored, const json& back) {
  if (stored.is_number() && back.is_number()) return SameNumber(stored, back);
  return stored == back;
}

void CollectChanged(const json& stored, const json& back, const Field& at, std::vector<Field>& changed) {
  if (stored.is_object() && back.is_object()) {
    // Members missing from `back` are skipped, so a key the record does not know is neither
    // reported nor removed. It also means each collected pointer exists in both trees.
    for (const auto& [key, member] : stored.items())
      if (const auto b = back.find(key); b != back.end()) CollectChanged(member, *b, at.Member(key), changed);
    return;
  }
  if (stored.is_array() && back.is_array()) {
    if (stored.size() != back.size()) return;  // a record that reshapes its lists answers for them itself
    for (std::size_t i = 0; i < stored.size(); ++i) CollectChanged(stored[i], back[i], at.Element(i), changed);
    return;
  }
  // Values of different shape, such as an object against a number, arrive here too and are
  // reported as one change.
  if (!SameLeaf(stored, back)) changed.push_back(at);
}

}  // namespace

// Scans without recursion or building a tree, so it can run before the parser. Brackets inside
// strings do not count: {"a":[1,"]"]} gives 2.
std::size_t NestingDepth(std::string_view text) {
  std::size_t depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is passed over, so an escaped quote does not end the
      // string.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Stray closing brackets are ignored, which keeps the unsigned depth from wrapping below
      // zero.
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

// Too deep and malformed text give the same discarded value, to be tested with is_discarded(); the
// false argument turns parse exceptions off.
json ParseOutside(std::string_view text) {
  if (NestingDepth(text) > MAX_DEPTH) return json(json::value_t::discarded);
  return json::parse(text, nullptr, false);
}

std::optional<json> Parse(std::string_view text, StoredCheck& check) {
  // The limit also bounds the recursion of the walks above on a tree obtained here.
  if (NestingDepth(text) > MAX_DEPTH) {
    check.problems.push_back(fmt::format("nested deeper than {0}", MAX_DEPTH));
    check.unusable = true;
    return std::nullopt;
  }
  json value = json::parse(text, nullptr, false);
  if (value.is_discarded()) {
    check.problems.emplace_back("not JSON");
    check.unusable = true;
    return std::nullopt;
  }
  return value;
}

void RemoveOversized(json& value, StoredCheck& check) {
  std::vector<Field> oversized;
  ForEachLeaf(value, Field{}, [&](const json& leaf, const Field& at) {
    // Numbers parsed as integers pass whatever their size: 3000000000 stays, while 3e9 is
    // reported.
    if (!leaf.is_number_float()) return;
    const double d = leaf.get<double>();
    if (std::isfinite(d) && std::fabs(d) < OVERSIZED) return;
    check.problems.push_back(fmt::format("{0}: {1} fits no field", at.Name(), leaf.dump()));
    // Only noted here, because erasing now would change the object the walk is iterating over.
    oversized.push_back(at);
  });
  for (auto it = oversized.rbegin(); it != oversized.rend(); ++it) Remove(value, it->at, check);
}

void ApplyRanges(json& value, std::span<const StoredRange> ranges, StoredCheck& check) {
  for (const StoredRange& range : ranges) {
    // Paths are resolved afresh for each range, so a field removed by an earlier range is not
    // found again.
    std::vector<Field> found;
    Resolve(value, range.path, Field{}, found);
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
      json& number = value.at(it->at);
      const bool whole = range.kind == StoredKind::Whole;
      // A whole number may be written with a zero fraction: 3.0 passes, 3.5 does not.
      if (!number.is_number() ||
          (whole && number.is_number_float() && std::trunc(number.get<double>()) != number.get<double>())) {
        // The message has to be built before Remove, which may destroy the node `number` refers
        // to.
        check.problems.push_back(
            fmt::format("{0}: {1} is no {2}", it->Name(), number.dump(), whole ? "whole number" : "number"));
        Remove(value, it->at, check);
        continue;
      }
      const double d = number.get<double>();
      if (d >= range.min && d <= range.max) continue;
      check.problems.push_back(
          fmt::format("{0}: {1} is outside {2}..{3}", it->Name(), number.dump(), range.min, range.max));
      if (range.repair == OutOfRange::Default) {
        Remove(value, it->at, check);
        continue;
      }
      // With a range of 1..50, a stored 60 becomes 50 and a 0 becomes 1. Clamping works on list
      // elements too, where removal would make the whole value unusable.
      const double bound = d < range.min ? range.min : range.max;
      number = whole ? json(static_cast<std::int64_t>(bound)) : json(bound);
    }
  }
}

// Returns true when nothing differed. An 8-bit unsigned field that reads a stored 300 as 44 would
// be reported with both numbers, then removed from `stored`; `readBack` is left alone.
bool RemoveChanged(json& stored, const json& readBack, StoredCheck& check) {
  std::vector<Field> changed;
  CollectChanged(stored, readBack, Field{}, changed);
  for (const Field& f : changed)
    check.problems.push_back(
        fmt::format("{0}: stored {1} reads as {2}", f.Name(), stored.at(f.at).dump(), readBack.at(f.at).dump()));
  // Runs after the messages are complete, as they still look the fields up in `stored`.
  for (auto it = changed.rbegin(); it != changed.rend(); ++it) Remove(stored, it->at, check);
  return changed.empty();
}

}  // namespace engine::stored
