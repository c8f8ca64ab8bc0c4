#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/StoredCheck.h"
#include "engine/util/Clock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Preferences;

/// The player's key-value save store: one SQLite file (WAL journal), one row per
/// key. A record is stored whole as the JSON of its public fields; lists of
/// 32-bit integers and date-times are stored by key beside them. Every write is
/// one transaction, so a process killed mid-save leaves the old or the new value.
///
/// Nothing here throws or crashes on a bad disk: a store that cannot be opened
/// reads as empty, a write that fails returns false and is logged once per key,
/// and the game goes on with what it holds in memory.
class SaveStore {
 public:
  enum class Access { ReadWrite, ReadOnly };
  /// The file name inside the data folder.
  static constexpr std::string_view FILE_NAME = "save.db";

  /// Opens (creating folder and file when needed) the store at `file`.
  explicit SaveStore(std::filesystem::path file, Access access = Access::ReadWrite);
  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  // --- The game's store -------------------------------------------------
  /// The running game's store, opened on first use as DataFolder()/FILE_NAME.
  static SaveStore& Shared();
  /// Chooses the data folder (the --data-dir flag); the shared store reopens there on next use.
  static void SetDataFolder(std::filesystem::path folder);
  /// --data-dir if given, else $TAVRIN_DATA_DIR, else the platform's per-user
  /// folder (~/.local/share/Tavrin/Tavrin/ on the desktop).
  static std::filesystem::path DataFolder();
  /// Closes the shared store (tests, and before the file is removed).
  static void CloseShared();

  const std::filesystem::path& path() const { return path_; }
  bool IsOpen() const { return db_ != nullptr; }
  bool IsWritable() const { return db_ != nullptr && writable_; }

  // --- Keys -------------------------------------------------------------
  bool HasKey(std::string_view key) const;
  /// Every stored key, sorted.
  std::vector<std::string> Keys() const;
  bool DeleteKey(std::string_view key);
  /// Removes every key and preference: the next start is a new player's.
  bool DeleteAll();

  // --- Records ----------------------------------------------------------
  /// The stored record, or none when the key is missing. A stored value that
  /// does not parse as T is copied aside first (Quarantine) and reads as none,
  /// so the caller's default never silently replaces it; one whose fields do not
  /// fit (StoredCheck) is copied aside too and reads with those fields repaired.
  template <class T>
  std::optional<T> GetRecord(std::string_view key);
  /// Writes the whole record under `key` in one transaction.
  template <class T>
  bool SetRecord(std::string_view key, const T& record) {
    return Write(key, Kind::Record, nlohmann::json(record).dump());
  }
  /// The raw JSON text stored under `key` (any kind), or none.
  std::optional<std::string> GetText(std::string_view key) const;

  // --- Lists of integers and date-times ---------------------------------
  std::optional<std::vector<std::int32_t>> GetIntList(std::string_view key);
  bool SetIntList(std::string_view key, const std::vector<std::int32_t>& values);
  /// Date-times are kept as instants (UTC), shown on the local clock by the caller.
  std::optional<Clock::TimePoint> GetDateTime(std::string_view key);
  bool SetDateTime(std::string_view key, Clock::TimePoint when);

  /// Copies the value of `key` to "<key>.corrupt.<UTC time>" (in one transaction)
  /// and logs an error naming the key. Returns the new key, or empty when the
  /// copy could not be written.
  std::string Quarantine(std::string_view key, std::string_view reason,
                         std::string_view outcome = "started from the default");

  /// Every stored value and preference as one JSON object (support view). A
  /// value that is no JSON or nests deeper than a record does appears as
  /// {"unreadable": its text, "note": why}; its text may hold bytes that are no
  /// UTF-8, so print with a replacing error handler.
  nlohmann::json Dump() const;

  /// The small preference store beside the save (its own table).
  Preferences& preferences() { return *preferences_; }

  /// Groups writes into one transaction. Every write made through the store
  /// (records, lists, date-times, preferences) while a batch is open joins it:
  /// Commit() makes them durable together, and a batch that ends without a
  /// commit, or in which a write failed, rolls every one of them back, so a
  /// kill or an error at any moment leaves all or nothing. Batches nest: only
  /// the outermost one touches the transaction, and an inner failure fails it.
  class Batch {
   public:
    explicit Batch(SaveStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    /// True when every write of the batch is stored (for an inner batch: none
    /// failed so far). A second call returns the first answer.
    bool Commit();

   private:
    SaveStore& store_;
    bool ended_ = false;
    bool committed_ = false;
  };

 private:
  friend class Preferences;
  enum class Kind { Record, IntList, DateTime };

  bool Write(std::string_view key, Kind kind, const std::string& json);
  // One statement per call, prepared once.
  sqlite3_stmt* Statement(const char* sql) const;
  bool Exec(const char* sql);
  void WriteFailed(std::string_view key, std::string_view what);
  void WriteSucceeded(std::string_view key);
  /// True (and logged) when a write comes inside a batch whose transaction never began.
  bool InBatchNotBegun(std::string_view key);
  template <class T>
  std::optional<T> Parse(std::string_view key, const std::string& text);
  /// Quarantines a value that needed repair (or could not be read), naming its problems.
  void SetAside(std::string_view key, const StoredCheck& check);

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  bool writable_ = false;
  mutable std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
  std::set<std::string, std::less<>> failedKeys_;  // write errors are logged once per key
  int batchDepth_ = 0;                             // open batches; the outermost owns the transaction
  bool batchFailed_ = false;                       // a write inside the open batch failed
  bool batchNotBegun_ = false;                     // the open batch has no transaction: nothing may be written
  std::unique_ptr<Preferences> preferences_;
};

/// Small typed values beside the save (what the daily calendar keeps).
class Preferences {
 public:
  explicit Preferences(SaveStore& store) : store_(store) {}

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view key);
  nlohmann::json Dump() const;

 private:
  std::optional<std::string> Get(std::string_view key) const;
  bool Set(std::string_view key, const std::string& value);
  SaveStore& store_;
};

template <class T>
std::optional<T> SaveStore::Parse(std::string_view key, const std::string& text) {
  StoredCheck check;
  std::optional<T> value = DecodeStored<T>(text, check);
  if (!check.problems.empty()) SetAside(key, check);
  return value;
}

template <class T>
std::optional<T> SaveStore::GetRecord(std::string_view key) {
  const std::optional<std::string> text = GetText(key);
  if (!text) return std::nullopt;
  return Parse<T>(key, *text);
}

}  // namespace engine
