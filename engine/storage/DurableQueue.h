#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

/// A first-in first-out queue of text entries kept in an SQLite table, safe to
/// use from two threads (one appends, another takes from the front). Each
/// append is one transaction, so a crash or a kill loses no entry that was
/// appended; entries leave only when they are removed by sequence number.
/// At `capacity` the oldest entries are dropped and counted.
class DurableQueue {
 public:
  struct Entry {
    std::int64_t seq = 0;  // grows with every append, never reused
    std::string body;
  };

  /// Opens (creating when needed) the table `table` in the database `file`.
  DurableQueue(std::filesystem::path file, std::string table, std::size_t capacity);
  ~DurableQueue();
  DurableQueue(const DurableQueue&) = delete;
  DurableQueue& operator=(const DurableQueue&) = delete;

  bool IsOpen() const { return db_ != nullptr; }

  /// Appends one entry; false (logged once) when the file cannot be written.
  bool Push(std::string_view body);
  /// Up to `max` entries from the front, oldest first.
  std::vector<Entry> Front(std::size_t max) const;
  /// Removes every entry up to and including `seq`.
  bool RemoveThrough(std::int64_t seq);
  std::size_t Size() const;

  /// Entries dropped at the cap and not yet reported.
  std::int64_t Dropped() const;
  /// Takes `count` off the dropped tally once it has been reported.
  bool ForgetDropped(std::int64_t count);

 private:
  bool Exec(const std::string& sql);

  std::filesystem::path file_;
  std::string table_;
  std::size_t capacity_;
  sqlite3* db_ = nullptr;
  mutable std::mutex mutex_;
  bool warned_ = false;
};

}  // namespace engine
