#include "engine/storage/DurableQueue.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/platform/SaveFiles.h"

namespace engine {
namespace {

/// A prepared statement that finalises itself.
struct Statement {
  // Stays null when the database is closed or the SQL does not compile; callers test for that
  // through the bool operator.
  sqlite3_stmt* s = nullptr;
  Statement(sqlite3* db, const std::string& sql) {
    if (db) sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
  }
  ~Statement() { sqlite3_finalize(s); }
  explicit operator bool() const { return s != nullptr; }
};

}  // namespace

DurableQueue::DurableQueue(std::filesystem::path file, std::string table, std::size_t capacity)
    : file_(std::move(file)), table_(std::move(table)), capacity_(std::max<std::size_t>(capacity, 1)) {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(file_.string().c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    Log::Error("Could not open the queue {0} in {1}: {2}", table_, file_.string(), db_ ? sqlite3_errmsg(db_) : "");
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  // Another connection (the save store) may hold the file for a moment.
  sqlite3_busy_timeout(db_, 5000);
  if (!Exec(platform::SaveJournalPragmas()) || !Exec("PRAGMA synchronous=FULL") ||
      !Exec("CREATE TABLE IF NOT EXISTS " + table_ + "(seq INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT NOT NULL)") ||
      !Exec("CREATE TABLE IF NOT EXISTS " + table_ + "_dropped(id INTEGER PRIMARY KEY CHECK(id = 0), n INTEGER)") ||
      !Exec("INSERT OR IGNORE INTO " + table_ + "_dropped(id, n) VALUES(0, 0)")) {
    Log::Error("Could not prepare the queue {0} in {1}: {2}", table_, file_.string(), sqlite3_errmsg(db_));
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  platform::WatchCommits(db_);
}

DurableQueue::~DurableQueue() { sqlite3_close(db_); }

bool DurableQueue::Exec(const std::string& sql) {
  return db_ && sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool DurableQueue::Push(std::string_view body) {
  std::lock_guard lock(mutex_);
  // IMMEDIATE takes the write lock before anything is changed, so waiting for another connection
  // happens here.
  bool ok = Exec("BEGIN IMMEDIATE");
  if (ok) {
    Statement insert(db_, "INSERT INTO " + table_ + "(body) VALUES(?1)");
    ok = insert &&
         sqlite3_bind_text(insert.s, 1, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
         sqlite3_step(insert.s) == SQLITE_DONE;
  }
  if (ok) {
    // Past the cap the oldest go first, and the tally says how many.
    const std::string excess = "(SELECT MAX(COUNT(*) - " + std::to_string(capacity_) + ", 0) FROM " + table_ + ")";
    // The tally must be updated before the delete, because both count the rows again. With
    // capacity 3 and a fourth row just inserted, the excess is 1: n grows by 1 and the lowest seq
    // goes.
    ok = Exec("UPDATE " + table_ + "_dropped SET n = n + " + excess + " WHERE id = 0") &&
         Exec("DELETE FROM " + table_ + " WHERE seq IN (SELECT seq FROM " + table_ + " ORDER BY seq LIMIT " + excess +
              ")") &&
         Exec("COMMIT");
  }
  if (ok) return true;
  if (db_) Exec("ROLLBACK");
  if (!warned_) {
    warned_ = true;
    Log::Error("Could not queue an entry in {0} of {1}: {2}", table_, file_.string(),
               db_ ? sqlite3_errmsg(db_) : "the file is not open");
  }
  return false;
}

std::vector<DurableQueue::Entry> DurableQueue::Front(std::size_t max) const {
  std::lock_guard lock(mutex_);
  std::vector<Entry> entries;
  Statement select(db_, "SELECT seq, body FROM " + table_ + " ORDER BY seq LIMIT ?1");
  if (!select) return entries;
  sqlite3_bind_int64(select.s, 1, static_cast<sqlite3_int64>(max));
  while (sqlite3_step(select.s) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.s, 1));
    entries.push_back({sqlite3_column_int64(select.s, 0), text ? text : ""});
  }
  return entries;
}

// Also true when no row matched, so repeating a removal does no harm.
bool DurableQueue::RemoveThrough(std::int64_t seq) {
  std::lock_guard lock(mutex_);
  return Exec("DELETE FROM " + table_ + " WHERE seq <= " + std::to_string(seq));
}

// Zero means either an empty queue or a failed query.
std::size_t DurableQueue::Size() const {
  std::lock_guard lock(mutex_);
  Statement count(db_, "SELECT COUNT(*) FROM " + table_);
  return count && sqlite3_step(count.s) == SQLITE_ROW ? static_cast<std::size_t>(sqlite3_column_int64(count.s, 0)) : 0;
}

std::int64_t DurableQueue::Dropped() const {
  std::lock_guard lock(mutex_);
  Statement dropped(db_, "SELECT n FROM " + table_ + "_dropped WHERE id = 0");
  return dropped && sqlite3_step(dropped.s) == SQLITE_ROW ? sqlite3_column_int64(dropped.s, 0) : 0;
}

// Subtracts instead of clearing, so drops made since the report stay counted: with 5 tallied and 3
// reported, 2 remain.
bool DurableQueue::ForgetDropped(std::int64_t count) {
  std::lock_guard lock(mutex_);
  return Exec("UPDATE " + table_ + "_dropped SET n = MAX(n - " + std::to_string(count) + ", 0) WHERE id = 0");
}

}  // namespace engine
