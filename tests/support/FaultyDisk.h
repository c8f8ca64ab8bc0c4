#pragma once
#include <cstdint>

namespace testsupport {

/// SQLite's file system with a fault a test can arm: after a number of writes
/// to the disk, the next one fails (as a full or broken disk would) or the
/// process dies on the spot (as a kill would). While one exists it is every
/// database's file system; it counts writes either way.
class FaultyDisk {
 public:
  enum class Fault { None, Fail, Die };
  /// The exit status of a process the disk killed.
  static constexpr int DIED = 99;

  FaultyDisk();
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  /// Counts from 0 again; after `writes` more writes, `fault` strikes (and stays).
  void Arm(std::int64_t writes, Fault fault);
  /// Writes since the last Arm (or since it was made).
  std::int64_t writes() const;
};

}  // namespace testsupport
