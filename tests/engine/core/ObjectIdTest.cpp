#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/core/Object.h"

using engine::ObjectId;

// Ids key the engine's hash maps, and a destroyed object's slot is taken again in the
// next generation: a hash that loses part of the id (a shift by 32 of a 32-bit size_t)
// piles them into a few buckets.
TEST(ObjectId, EverySlotAndGenerationHashesApart) {
  std::unordered_set<std::size_t> hashes;
  for (std::uint32_t slot = 0; slot < 64; ++slot)
    for (std::uint32_t generation = 1; generation <= 64; ++generation)
      hashes.insert(std::hash<ObjectId>{}(ObjectId{slot, generation}));
  EXPECT_EQ(hashes.size(), 64u * 64u);
}
