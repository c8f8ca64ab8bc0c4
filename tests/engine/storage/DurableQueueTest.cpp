/*
 * Checks that a capped queue keeps its order, its contents and its count of dropped entries when
 * closed and opened again.
 */
#include <gtest/gtest.h>

#include "engine/storage/DurableQueue.h"
#include "tests/support/TempFolder.h"

using namespace engine;

TEST(DurableQueue, KeepsOrderAcrossReopeningAndDropsTheOldestAtTheCapCountingThem) {
  testsupport::TempFolder folder;
  const auto file = folder / "save.db";
  {
    DurableQueue queue(file, "events", 3);
    ASSERT_TRUE(queue.IsOpen());
    // With a cap of 3, pushing "d" drops "a" and pushing "e" drops "b", which leaves c, d, e and a
    // dropped count of 2.
    for (const char* body : {"a", "b", "c", "d", "e"}) EXPECT_TRUE(queue.Push(body));
  }
  DurableQueue queue(file, "events", 3);
  EXPECT_EQ(queue.Size(), 3u);
  EXPECT_EQ(queue.Dropped(), 2);
  const auto front = queue.Front(2);
  ASSERT_EQ(front.size(), 2u);
  EXPECT_EQ(front[0].body, "c");
  EXPECT_EQ(front[1].body, "d");

  EXPECT_TRUE(queue.RemoveThrough(front[1].seq));
  EXPECT_TRUE(queue.ForgetDropped(2));
  EXPECT_TRUE(queue.Push("f"));
  const auto rest = queue.Front(10);
  ASSERT_EQ(rest.size(), 2u);
  EXPECT_EQ(rest[0].body, "e");
  EXPECT_EQ(rest[1].body, "f");
  EXPECT_GT(rest[1].seq, rest[0].seq);
  EXPECT_EQ(queue.Dropped(), 0);
}
