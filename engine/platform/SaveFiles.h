#pragma once
#include <filesystem>

struct sqlite3;

namespace engine::platform {

/// The pragmas a save database opens with on this platform's file system.
const char* SaveJournalPragmas();

/// Watches a save database's commits, so that each one lasts: the browser keeps
/// files in memory and copies them to IndexedDB after a commit.
void WatchCommits(sqlite3* db);

/// True while committed saves are still on their way to lasting storage; the
/// frame loop waits for them before the game goes on.
bool SavesInFlight();

/// Starts making the commits since the last call last (nothing where a commit already does).
void FlushSaves();

/// The per-user folder for saves when none is chosen; empty when the platform has none.
std::filesystem::path UserDataFolder();

}  // namespace engine::platform
