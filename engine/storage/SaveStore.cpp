#include "engine/storage/SaveStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/platform/SaveFiles.h"
#include "engine/platform/StdCompat.h"

namespace engine {
namespace {

// WAL keeps readers off the writer's pages and makes every commit an append:
// a kill at any instant leaves the last committed value. synchronous=NORMAL
// with WAL loses no commit to a killed process (the OS still holds the pages);
// only a power cut may drop the last commits, never leaving a mixture.
constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS save(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
    " value TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;";
constexpr int BUSY_TIMEOUT_MS = 2000;  // a support tool may read the file while the game runs

// State behind Shared(): the store is opened on first use, and the folder is empty until
// SetDataFolder names one.
struct SharedState {
  std::unique_ptr<SaveStore> store;
  std::optional<std::filesystem::path> folder;
};
SharedState& TheShared() {
  static SharedState state;
  return state;
}

/// Resets a cached statement when the call is done with it.
struct StatementUse {
  // Without the reset a cached SELECT that stopped at a row would keep its read open, and binding
  // new values for the next call would fail. Results must be copied out before this goes out of
  // scope.
  sqlite3_stmt* s;
  ~StatementUse() {
    if (s) {
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
    }
  }
};

// SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call.
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
  sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The length comes from SQLite and not from a terminator, so a zero byte inside the text is kept.
// A NULL column gives an empty string.
std::string ColumnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

// The compact form goes into the keys of set-aside values, the long one into stored date-times.
// 7:08:09.012 on 5 March 2024 gives 20240305T070809012Z or 2024-03-05T07:08:09.012Z.
std::string FormatUtc(Clock::TimePoint when, bool compact) {
  using namespace std::chrono;
  // floor rounds towards the past, so an instant before 1970 still gets the right day and a
  // non-negative time of day.
  const auto ms = floor<milliseconds>(when);
  const auto day = floor<days>(ms);
  const year_month_day ymd{day};
  const hh_mm_ss hms{ms - day};
  if (compact)
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}{:03}Z", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hms.hours().count(),
                       hms.minutes().count(), hms.seconds().count(), hms.subseconds().count());
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hms.hours().count(),
                     hms.minutes().count(), hms.seconds().count(), hms.subseconds().count());
}

/// "yyyy-MM-ddTHH:mm:ss.fffZ" back to an instant; none when the text is not one.
std::optional<Clock::TimePoint> ParseUtc(std::string_view text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
  if (text.size() != 24 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
      text[19] != '.' || text[23] != 'Z')
    return std::nullopt;
  auto number = [&](std::size_t at, std::size_t len, int& out) {
    const char* first = text.data() + at;
    return engine::FromChars(first, first + len, out).ptr == first + len;
  };
  if (!number(0, 4, y) || !number(5, 2, mo) || !number(8, 2, d) || !number(11, 2, h) || !number(14, 2, mi) ||
      !number(17, 2, s) || !number(20, 3, ms))
    return std::nullopt;
  using namespace std::chrono;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  if (!ymd.ok() || h > 23 || mi > 59 || s > 60) return std::nullopt;
  return Clock::TimePoint(sys_days(ymd) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms));
}

}  // namespace

// --- Opening ----------------------------------------------------------------

SaveStore::SaveStore(std::filesystem::path file, Access access)
    : path_(std::move(file)), preferences_(std::make_unique<Preferences>(*this)) {
  const std::string name = path_.string();
  if (access == Access::ReadWrite) {
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db_, platform::SaveJournalPragmas(), nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db_, SCHEMA, nullptr, nullptr, nullptr) == SQLITE_OK) {
      writable_ = true;
      sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
      platform::WatchCommits(db_);
      return;
    }
    Log::Error("Save store {0} cannot be written ({1}); progress is kept in memory only", name,
               db_ ? sqlite3_errmsg(db_) : (ec ? ec.message() : std::string("out of memory")));
    sqlite3_close(db_);
    db_ = nullptr;
    if (!std::filesystem::exists(path_, ec)) return;
  }
  // Read what is there without touching the file; "immutable" also reads a WAL
  // file whose folder does not let us create the shared-memory index.
  for (const char* mode : {"ro", "ro&immutable=1"}) {
    const std::string uri = fmt::format("file:{0}?mode={1}", name, mode);
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
        sqlite3_exec(db_, "SELECT count(*) FROM save", nullptr, nullptr, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
      return;
    }
    sqlite3_close(db_);
    db_ = nullptr;
  }
  Log::Error("Save store {0} cannot be read; starting from empty records", name);
}

SaveStore::~SaveStore() {
  // Statements go first: sqlite3_close refuses to close a connection that still has unfinalised
  // ones.
  for (auto& [sql, s] : statements_) sqlite3_finalize(s);
  sqlite3_close(db_);
}

// The reference is valid until CloseShared or SetDataFolder destroys the store; the next call
// after that opens a new one.
SaveStore& SaveStore::Shared() {
  SharedState& state = TheShared();
  if (!state.store) state.store = std::make_unique<SaveStore>(DataFolder() / FILE_NAME);
  return *state.store;
}

// Closing first makes the next Shared() open its file in the new folder instead of going on with
// the old one.
void SaveStore::SetDataFolder(std::filesystem::path folder) {
  CloseShared();
  TheShared().folder = std::move(folder);
}

std::filesystem::path SaveStore::DataFolder() {
  if (const auto& folder = TheShared().folder) return *folder;
  if (const char* env = std::getenv("TAVRIN_DATA_DIR"); env && *env) return env;
  if (std::filesystem::path folder = platform::UserDataFolder(); !folder.empty()) return folder;
  Log::Once(LogLevel::Warning, "No per-user data folder on this platform; saving next to the game");
  return "TavrinData";
}

void SaveStore::CloseShared() { TheShared().store.reset(); }

// --- Statements -------------------------------------------------------------

sqlite3_stmt* SaveStore::Statement(const char* sql) const {
  // The cache owns the statements it returns; callers reset them through StatementUse and must not
  // finalise them. Two uses of the same query must not overlap, since they would share one cursor
  // and its bindings.
  if (!db_) return nullptr;
  if (auto it = statements_.find(sql); it != statements_.end()) return it->second;
  sqlite3_stmt* s = nullptr;
  // A query that fails to compile is not cached, so the next call tries again.
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
    Log::Error("Save store query failed: {0}", sqlite3_errmsg(db_));
    return nullptr;
  }
  statements_.emplace(sql, s);
  return s;
}

// Refuses on a read-only store, so BEGIN, COMMIT and ROLLBACK fail there without reaching SQLite.
bool SaveStore::Exec(const char* sql) {
  return db_ && writable_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A failure inside a batch dooms the whole batch. The error is logged on the first failure of a
// key and then held back until a write of that key succeeds, so a full disk does not flood the
// log.
void SaveStore::WriteFailed(std::string_view key, std::string_view what) {
  if (batchDepth_ > 0) batchFailed_ = true;
  if (failedKeys_.emplace(key).second)
    Log::Error("Could not save {0} in {1}: {2}; the game goes on without saving it", key, path_.string(), what);
}

bool SaveStore::InBatchNotBegun(std::string_view key) {
  if (batchDepth_ == 0 || !batchNotBegun_) return false;
  WriteFailed(key, "its grouped save could not begin");
  return true;
}

// Forgetting the key lets a later failure be logged again.
void SaveStore::WriteSucceeded(std::string_view key) {
  if (auto it = failedKeys_.find(key); it != failedKeys_.end()) failedKeys_.erase(it);
}

// --- Batches ----------------------------------------------------------------

SaveStore::Batch::Batch(SaveStore& store) : store_(store) {
  if (store_.batchDepth_++ > 0) return;
  store_.batchFailed_ = false;
  store_.batchNotBegun_ = false;
  if (!store_.Exec("BEGIN IMMEDIATE")) {
    // Without its transaction each write would commit on its own: the batch writes nothing instead.
    store_.batchFailed_ = store_.batchNotBegun_ = true;
  }
}

bool SaveStore::Batch::Commit() {
  if (ended_) return committed_;
  ended_ = true;
  const bool outermost = --store_.batchDepth_ == 0;
  if (!outermost) return committed_ = !store_.batchFailed_;
  if (std::exchange(store_.batchNotBegun_, false)) {
    if (store_.writable_)
      Log::Error("A grouped save in {0} could not begin; none of its values were stored", store_.path_.string());
    return committed_ = false;
  }
  if (!store_.batchFailed_ && store_.Exec("COMMIT")) return committed_ = true;
  store_.Exec("ROLLBACK");
  if (store_.writable_)
    Log::Error("A grouped save in {0} failed; none of its values were stored", store_.path_.string());
  return committed_ = false;
}

SaveStore::Batch::~Batch() {
  if (ended_) return;
  // Ending without a commit abandons the group, the outer ones too.
  store_.batchFailed_ = true;
  // With the flag set, an outermost batch rolls back here, while an inner one lowers the depth and
  // leaves the flag for the outer Commit to find.
  Commit();
}

// --- Keys and values --------------------------------------------------------

bool SaveStore::HasKey(std::string_view key) const {
  // A store that is not open also answers false.
  sqlite3_stmt* s = Statement("SELECT 1 FROM save WHERE key = ?1");
  if (!s) return false;
  StatementUse use{s};
  BindText(s, 1, key);
  return sqlite3_step(s) == SQLITE_ROW;
}

std::vector<std::string> SaveStore::Keys() const {
  std::vector<std::string> keys;
  // Copies made by Quarantine are ordinary rows, so their keys are listed too.
  sqlite3_stmt* s = Statement("SELECT key FROM save ORDER BY key");
  if (!s) return keys;
  StatementUse use{s};
  while (sqlite3_step(s) == SQLITE_ROW) keys.push_back(ColumnText(s, 0));
  return keys;
}

// Returns the stored JSON text undecoded. A missing key, a closed store and a failed read all give
// none.
std::optional<std::string> SaveStore::GetText(std::string_view key) const {
  sqlite3_stmt* s = Statement("SELECT value FROM save WHERE key = ?1");
  if (!s) return std::nullopt;
  StatementUse use{s};
  BindText(s, 1, key);
  if (sqlite3_step(s) != SQLITE_ROW) return std::nullopt;
  return ColumnText(s, 0);
}

bool SaveStore::Write(std::string_view key, Kind kind, const std::string& json) {
  if (!writable_) {
    WriteFailed(key, db_ ? "the store is read-only" : "the store is not open");
    return false;
  }
  if (InBatchNotBegun(key)) return false;
  sqlite3_stmt* s = Statement("INSERT OR REPLACE INTO save(key, kind, value) VALUES(?1, ?2, ?3)");
  if (!s) {
    WriteFailed(key, sqlite3_errmsg(db_));
    return false;
  }
  StatementUse use{s};
  BindText(s, 1, key);
  sqlite3_bind_int(s, 2, static_cast<int>(kind));
  BindText(s, 3, json);
  // One statement outside an explicit transaction commits as one transaction.
  if (sqlite3_step(s) != SQLITE_DONE) {
    WriteFailed(key, sqlite3_errmsg(db_));
    return false;
  }
  WriteSucceeded(key);
  return true;
}

bool SaveStore::DeleteKey(std::string_view key) {
  if (!writable_ || InBatchNotBegun(key)) return false;
  sqlite3_stmt* s = Statement("DELETE FROM save WHERE key = ?1");
  if (!s) return false;
  StatementUse use{s};
  BindText(s, 1, key);
  return sqlite3_step(s) == SQLITE_DONE;
}

// Clears preferences and set-aside copies as well as records. Call it outside a Batch: SQLite does
// not nest transactions, so the BEGIN would fail.
bool SaveStore::DeleteAll() {
  if (Exec("BEGIN IMMEDIATE; DELETE FROM save; DELETE FROM prefs; COMMIT;")) return true;
  // sqlite3_exec stops at the first statement that fails, which can leave the transaction open.
  Exec("ROLLBACK");
  Log::Error("Could not clear the save store {0}", path_.string());
  return false;
}

std::optional<std::vector<std::int32_t>> SaveStore::GetIntList(std::string_view key) {
  const std::optional<std::string> text = GetText(key);
  if (!text) return std::nullopt;
  return Parse<std::vector<std::int32_t>>(key, *text);
}

bool SaveStore::SetIntList(std::string_view key, const std::vector<std::int32_t>& values) {
  return Write(key, Kind::IntList, nlohmann::json(values).dump());
}

std::optional<Clock::TimePoint> SaveStore::GetDateTime(std::string_view key) {
  const std::optional<std::string> text = GetText(key);
  if (!text) return std::nullopt;
  // The value is decoded twice: first from a JSON string to plain text, then from that text to an
  // instant.
  if (auto parsed = Parse<std::string>(key, *text)) {
    if (auto when = ParseUtc(*parsed)) return when;
    Quarantine(key, "not a date-time");
  }
  return std::nullopt;
}

// Uses the long form because ParseUtc accepts no other layout. Anything finer than a millisecond
// is lost.
bool SaveStore::SetDateTime(std::string_view key, Clock::TimePoint when) {
  return Write(key, Kind::DateTime, nlohmann::json(FormatUtc(when, false)).dump());
}

void SaveStore::SetAside(std::string_view key, const StoredCheck& check) {
  std::string reason;
  // Problems "a" and "b" become "a; b".
  for (const std::string& problem : check.problems) reason += (reason.empty() ? "" : "; ") + problem;
  Quarantine(key, reason, check.unusable ? "started from the default" : "read it with those fields repaired");
}

// Copies the row under a new key and leaves the original in place, where a later write can replace
// it. Returns the new key, or an empty string when no copy was made.
std::string SaveStore::Quarantine(std::string_view key, std::string_view reason, std::string_view outcome) {
  const std::string base = fmt::format("{0}.corrupt.{1}", key, FormatUtc(Clock::Now(), true));
  std::string aside = base;
  // Two copies of one key within the same millisecond would collide, so the second gets the suffix
  // .2, the third .3.
  for (int n = 2; HasKey(aside); ++n) aside = fmt::format("{0}.{1}", base, n);
  bool copied = false;
  if (sqlite3_stmt* s = writable_ ? Statement("INSERT INTO save(key, kind, value) SELECT ?2, kind, value FROM save "
                                              "WHERE key = ?1")
                                  : nullptr) {
    StatementUse use{s};
    BindText(s, 1, key);
    BindText(s, 2, aside);
    // The INSERT also succeeds when the source row does not exist, so the change count is needed
    // to prove that a row was copied.
    copied = sqlite3_step(s) == SQLITE_DONE && sqlite3_changes(db_) == 1;
  }
  if (!copied) {
    Log::Error("Saved value of {0} is damaged ({1}) and could not be set aside; {2}", key, reason, outcome);
    return {};
  }
  Log::Error("Saved value of {0} is damaged ({1}); kept it as {2} and {3}", key, reason, aside, outcome);
  return aside;
}

nlohmann::json SaveStore::Dump() const {
  nlohmann::json values = nlohmann::json::object();
  if (sqlite3_stmt* s = Statement("SELECT key, value FROM save ORDER BY key")) {
    StatementUse use{s};
    while (sqlite3_step(s) == SQLITE_ROW) {
      const std::string text = ColumnText(s, 1);
      // A value that is no JSON, or nests deeper than any record, is shown as the text it holds.
      const bool tooDeep = stored::NestingDepth(text) > stored::MAX_DEPTH;
      // The depth is measured on the text beforehand, so an over-deep value does not reach the
      // parser. The last argument turns exceptions off: bad JSON comes back as a discarded value,
      // and one damaged row cannot end the dump.
      nlohmann::json value = tooDeep ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
      if (tooDeep || value.is_discarded())
        value = {{"unreadable", text},
                 {"note", tooDeep ? fmt::format("nested deeper than {0}; shown as text", stored::MAX_DEPTH)
                                  : std::string("not JSON; shown as text")}};
      values[ColumnText(s, 0)] = std::move(value);
    }
  }
  return {{"store", std::move(values)}, {"preferences", preferences_->Dump()}};
}

// --- Preferences ------------------------------------------------------------

std::optional<std::string> Preferences::Get(std::string_view key) const {
  sqlite3_stmt* s = store_.Statement("SELECT value FROM prefs WHERE key = ?1");
  if (!s) return std::nullopt;
  StatementUse use{s};
  BindText(s, 1, key);
  if (sqlite3_step(s) != SQLITE_ROW) return std::nullopt;
  return ColumnText(s, 0);
}

bool Preferences::Set(std::string_view key, const std::string& value) {
  if (!store_.writable_) {
    store_.WriteFailed(key, "the store cannot be written");
    return false;
  }
  if (store_.InBatchNotBegun(key)) return false;
  sqlite3_stmt* s = store_.Statement("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
  if (!s) return false;
  StatementUse use{s};
  BindText(s, 1, key);
  BindText(s, 2, value);
  if (sqlite3_step(s) != SQLITE_DONE) {
    store_.WriteFailed(key, sqlite3_errmsg(store_.db_));
    return false;
  }
  store_.WriteSucceeded(key);
  return true;
}

bool Preferences::HasKey(std::string_view key) const { return Get(key).has_value(); }

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto text = Get(key);
  if (!text) return fallback;
  int value = 0;
  const char* end = text->data() + text->size();
  if (engine::FromChars(text->data(), end, value).ptr == end) return value;
  Log::Warning("Preference {0} is not a whole number (\"{1}\"); using {2}", key, *text, fallback);
  return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto text = Get(key);
  if (!text) return fallback;
  float value = 0;
  const char* end = text->data() + text->size();
  if (engine::FromChars(text->data(), end, value).ptr == end) return value;
  Log::Warning("Preference {0} is not a number (\"{1}\"); using {2}", key, *text, fallback);
  return fallback;
}

// A stored empty string is returned as it is; the fallback stands in for a missing or unreadable
// one.
std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key).value_or(std::string(fallback));
}

bool Preferences::SetInt(std::string_view key, int value) { return Set(key, std::to_string(value)); }
// "{}" writes the shortest text that reads back as the same float, with a dot in any locale, which
// suits GetFloat.
bool Preferences::SetFloat(std::string_view key, float value) { return Set(key, fmt::format("{}", value)); }
bool Preferences::SetString(std::string_view key, std::string_view value) { return Set(key, std::string(value)); }

bool Preferences::DeleteKey(std::string_view key) {
  if (!store_.writable_ || store_.InBatchNotBegun(key)) return false;
  sqlite3_stmt* s = store_.Statement("DELETE FROM prefs WHERE key = ?1");
  if (!s) return false;
  StatementUse use{s};
  BindText(s, 1, key);
  return sqlite3_step(s) == SQLITE_DONE;
}

// Values are shown as the strings they are stored as, so a preference set to 3 appears as "3".
nlohmann::json Preferences::Dump() const {
  nlohmann::json values = nlohmann::json::object();
  if (sqlite3_stmt* s = store_.Statement("SELECT key, value FROM prefs ORDER BY key")) {
    StatementUse use{s};
    while (sqlite3_step(s) == SQLITE_ROW) values[ColumnText(s, 0)] = ColumnText(s, 1);
  }
  return values;
}

}  // namespace engine
