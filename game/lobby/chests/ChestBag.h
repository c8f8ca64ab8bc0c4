#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SaveStore;
}

namespace Tavrin::UI::Lobby {

/// One chest kind's shuffle bag: the numbers 1 to 100 in a fixed shuffled
/// order, one taken per chest and the rest kept in the save, refilled only
/// when empty. Every 100 chests of a kind therefore draw each number once, so
/// each rarity comes exactly as often as its percent says.
class ChestBag {
 public:
  static constexpr std::int32_t SIZE = 100;
  static constexpr std::uint64_t SEED = 45;

  /// A full bag: 1 to 100 in the order the seed fixes (the same on every machine).
  static std::vector<std::int32_t> NewBag();

  /// The bag saved under `key`. A missing, empty or unreadable bag becomes a
  /// new one; numbers outside 1 to 100 are dropped with a log line; a number
  /// held twice is logged and kept.
  static ChestBag Load(engine::SaveStore& store, std::string key);

  /// The number the next chest draws (a loaded bag always has one).
  std::int32_t Next() const { return values_.front(); }
  /// Takes the drawn number out of the bag (in memory; Save stores the rest).
  void RemoveNext();
  bool Save(engine::SaveStore& store) const;

  const std::string& key() const { return key_; }
  const std::vector<std::int32_t>& values() const { return values_; }

 private:
  ChestBag(std::string key, std::vector<std::int32_t> values) : key_(std::move(key)), values_(std::move(values)) {}

  std::string key_;
  std::vector<std::int32_t> values_;  // empty once the last number is taken
};

}  // namespace Tavrin::UI::Lobby
