/*
 * Checks that saves survive a process killed at an arbitrary moment. In each of 30 runs a forked
 * child saves rising generations of three values and reports through a pipe once the first round
 * is stored; the parent then kills it after a random delay and reopens the file. What it finds
 * must be whole, and its generation becomes the starting point of the next run.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Random.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

constexpr std::size_t STAMPS = 300;
constexpr std::size_t PADDING = 20000;

// A record big enough to span many database pages, whose every part carries
// the same generation: a torn write would show two generations at once.
struct Generation {
  int generation = 0;
  std::vector<int> stamps;
  std::string padding;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Generation, generation, stamps, padding)

Generation Make(int generation) {
  return {generation, std::vector<int>(STAMPS, generation),
          std::string(PADDING, static_cast<char>('a' + generation % 26))};
}

// The sizes are checked as well, because all_of is also true for an empty or shortened list.
bool IsWhole(const Generation& g) {
  return std::all_of(g.stamps.begin(), g.stamps.end(), [&](int s) { return s == g.generation; }) &&
         g.stamps.size() == STAMPS && g.padding == std::string(PADDING, static_cast<char>('a' + g.generation % 26));
}

/// The child: saves ever newer generations of three values until it is killed.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int from, int readyPipe) {
  SaveStore store(file);
  for (int g = from;; ++g) {
    store.SetRecord("record", Make(g));
    store.SetIntList("list", std::vector<std::int32_t>(300, g));
    store.SetDateTime("when", Clock::TimePoint(std::chrono::seconds(g)));
    // Sent only after all three values of the first generation are saved, so the parent may count
    // on finding at least that one.
    if (g == from) {
      const char ready = 1;
      (void)!write(readyPipe, &ready, 1);
    }
  }
}

}  // namespace

TEST(SaveStoreCrash, AKilledSaveLeavesTheOldOrTheNewValueNeverAMixture) {
  testsupport::TempFolder folder;
  const auto file = folder / "save.db";
  Random random(2024);
  int last = 0;
  int advanced = 0;
  for (int run = 0; run < 30; ++run) {
    SCOPED_TRACE(run);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      SaveForever(file, last + 1, pipeFds[1]);
    }
    // The parent has to give up its write end: otherwise a child that died before reporting would
    // leave the read below waiting forever instead of returning 0.
    close(pipeFds[1]);
    char ready = 0;
    ASSERT_EQ(read(pipeFds[0], &ready, 1), 1) << "the child saved once";
    close(pipeFds[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 30000)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    LogCapture log;
    SaveStore store(file);
    ASSERT_TRUE(store.IsWritable());
    const auto record = store.GetRecord<Generation>("record");
    const auto list = store.GetIntList("list");
    const auto when = store.GetDateTime("when");
    ASSERT_TRUE(record && list && when);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0u) << "nothing was damaged";
    EXPECT_TRUE(IsWhole(*record)) << "generation " << record->generation;
    ASSERT_FALSE(list->empty());
    EXPECT_TRUE(std::all_of(list->begin(), list->end(), [&](int v) { return v == list->front(); }));
    // The three are saved in turn, so they are at most one generation apart.
    EXPECT_LE(record->generation - list->front(), 1);
    // The record is saved before the list, so it can be ahead but not behind. A kill between the
    // two saves of generation 9 leaves record 9 and list 8.
    EXPECT_GE(record->generation - list->front(), 0);
    EXPECT_GE(record->generation, last + 1) << "the save the child reported is kept";
    advanced += record->generation - last;
    last = record->generation;
  }
  // Children that managed just their first save would advance by 1 each, 30 in all.
  EXPECT_GT(advanced, 30) << "kills landed during saves, not only between runs";
}
