#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>

#include "tests/support/FaultyDisk.h"

namespace testsupport {

/// What the player's progress records hold in a save, for comparing saves.
struct SavedProgress {
  bool won11 = false;  // level 1-1 completed
  int coin = 0, gem = 0, exp = 0, level = 0;
  std::size_t heroes = 0, weapons = 0;
  bool operator==(const SavedProgress&) const = default;
  /// Read from the save in `folder`.
  static SavedProgress Read(const std::filesystem::path& folder);
};
std::ostream& operator<<(std::ostream& out, const SavedProgress& s);

/// Runs `sequence` in a child process on a copy of the save in `from` (closed
/// beforehand), with the disk cut short after `writes` writes (none when
/// `fault` is None), and returns the copy's folder. `writesMade`, when given,
/// gets the number of writes the child made.
std::filesystem::path RunCutShort(const std::filesystem::path& from, const std::filesystem::path& run,
                                  std::int64_t writes, FaultyDisk::Fault fault, const std::function<void()>& sequence,
                                  std::int64_t* writesMade = nullptr);

}  // namespace testsupport
