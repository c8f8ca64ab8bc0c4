#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// What a stored number outside its range turns into.
enum class OutOfRange { Default, Clamp };
/// Whether a field holds whole numbers (counts, levels, enumerations) or fractions.
enum class StoredKind { Whole, Fraction };

/// The range one stored number must lie in. `path` names a member; "[]" stands
/// for every element of a list ("items[].level"). A value there that is no
/// number, or no whole number where one belongs, takes the default.
struct StoredRange {
  std::string_view path;
  double min;
  double max;
  OutOfRange repair = OutOfRange::Default;
  StoredKind kind = StoredKind::Whole;
};

/// What reading one stored value found. A value whose numbers would change on
/// the way into its record (5e9 in a 32-bit field, `true` or 3.9 where a whole
/// number belongs) or lie outside their field's range loses just those fields:
/// they take the record's default, or the nearest bound where the record says
/// so. Each such field is named in `problems`.
struct StoredCheck {
  std::vector<std::string> problems;
  /// The value cannot be read at all (no JSON, a member of the wrong type, a list
  /// with a bad element): the whole record is damaged.
  bool unusable = false;
};

namespace stored {

/// No record of ours nests deeper; a deeper value is damaged (and would take the
/// stack of anything that walks it).
constexpr std::size_t MAX_DEPTH = 64;
/// How deep the lists and objects of a JSON text nest (texts inside strings not counted).
std::size_t NestingDepth(std::string_view text);
/// JSON from outside the game (a server's answer, a file someone wrote): a discarded value
/// when it is no JSON or nests deeper than MAX_DEPTH, which is refused before anything is
/// parsed, so no answer can take the stack of whatever saves or walks it.
nlohmann::json ParseOutside(std::string_view text);
/// Parses `text`; none (unusable) when it is no JSON or nests deeper than MAX_DEPTH.
std::optional<nlohmann::json> Parse(std::string_view text, StoredCheck& check);
/// Numbers no stored field holds (non-finite, or a fraction beyond ±2^31, which
/// would not even convert): noted and removed.
void RemoveOversized(nlohmann::json& value, StoredCheck& check);
/// Applies the ranges: a value of the wrong kind is removed, a number outside is
/// clamped or removed; each is noted.
void ApplyRanges(nlohmann::json& value, std::span<const StoredRange> ranges, StoredCheck& check);
/// Compares what was stored with what the record gives back; every number,
/// boolean or text that changed on the way is noted and removed from `stored`.
/// True when nothing changed.
bool RemoveChanged(nlohmann::json& stored, const nlohmann::json& readBack, StoredCheck& check);

}  // namespace stored

/// Reads a stored value as T, checking every field as StoredCheck describes.
/// T may list `static constexpr engine::StoredRange STORED_RANGES[]`.
template <class T>
std::optional<T> DecodeStored(std::string_view text, StoredCheck& check) {
  std::optional<nlohmann::json> value = stored::Parse(text, check);
  if (!value) return std::nullopt;
  stored::RemoveOversized(*value, check);
  if constexpr (requires { T::STORED_RANGES; }) stored::ApplyRanges(*value, T::STORED_RANGES, check);
  // A removed member reads as the record's default; a second pass sees the defaults back.
  for (int pass = 0; pass < 2 && !check.unusable; ++pass) {
    try {
      T record = value->template get<T>();
      if (stored::RemoveChanged(*value, nlohmann::json(record), check)) return record;
    } catch (const std::exception& e) {
      check.problems.emplace_back(e.what());
      check.unusable = true;
    }
  }
  check.unusable = true;
  return std::nullopt;
}

}  // namespace engine
