/*
 * Deals numbers from the front of a saved, shuffled list. Load filters the saved list, Next reads
 * the front, RemoveNext drops it and Save stores the rest, so a number counts as used in the store
 * only after Save.
 */
#include "game/lobby/chests/ChestBag.h"

#include <algorithm>
#include <set>

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Random.h"

namespace Tavrin::UI::Lobby {

std::vector<std::int32_t> ChestBag::NewBag() {
  engine::Random random(SEED);
  const std::vector<int> order = random.DistinctSequence(SIZE, 1, SIZE + 1);
  return {order.begin(), order.end()};
}

ChestBag ChestBag::Load(engine::SaveStore& store, std::string key) {
  std::vector<std::int32_t> values = store.GetIntList(key).value_or(std::vector<std::int32_t>{});
  const auto outside = std::remove_if(values.begin(), values.end(), [](std::int32_t v) { return v < 1 || v > SIZE; });
  if (outside != values.end()) {
    engine::Log::Warning("Chest bag {0} holds {1} numbers outside 1 to {2}; they are dropped", key,
                         values.end() - outside, SIZE);
    values.erase(outside, values.end());
  }
  // Tested after the filter, so a list made up of outside numbers also gives a new bag, and Next
  // has a front to read.
  if (values.empty()) return {std::move(key), NewBag()};
  if (std::set<std::int32_t>(values.begin(), values.end()).size() != values.size())
    engine::Log::Error("There are duplicated values!");
  return {std::move(key), std::move(values)};
}

void ChestBag::RemoveNext() {
  if (!values_.empty()) values_.erase(values_.begin());
}

bool ChestBag::Save(engine::SaveStore& store) const { return store.SetIntList(key_, values_); }

}  // namespace Tavrin::UI::Lobby
