// Saves in the browser: the save folder is IndexedDB behind emscripten's IDBFS
// (mounted and read by pre.js before the game starts). Files live in memory and
// reach IndexedDB when synced, so every commit is followed by a sync, and the frame
// loop holds the game until it is done: a win followed by closing the tab at once
// keeps the win.
#include <emscripten/em_asm.h>
#include <emscripten/emscripten.h>
#include <sqlite3.h>

#include "engine/log/Log.h"
#include "engine/platform/SaveFiles.h"

namespace {

bool gCommitted = false;  // a commit since the last sync began
bool gSyncing = false;

int OnCommit(void*) {
  gCommitted = true;
  return 0;  // go on with the commit
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tavrin_saves_synced(int failed) {
  gSyncing = false;
  if (failed)
    engine::Log::Once(engine::LogLevel::Warning,
                      "The browser did not keep the save in IndexedDB; progress lasts only while the page is open");
}

namespace engine::platform {

// The files are in memory, so a crash cannot tear a write and the last sync is what
// lasts: a rollback journal in memory is all a transaction needs, and no journal or
// WAL file has to travel to IndexedDB beside the database. Syncing to disk means nothing here.
const char* SaveJournalPragmas() { return "PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF;"; }

void WatchCommits(sqlite3* db) { sqlite3_commit_hook(db, &OnCommit, nullptr); }

bool SavesInFlight() { return gSyncing; }

void FlushSaves() {
  if (!gCommitted || gSyncing) return;
  gCommitted = false;
  gSyncing = true;
  EM_ASM({
    FS.syncfs(false, function(error) { Module._tavrin_saves_synced(error ? 1 : 0); });
  });
}

std::filesystem::path UserDataFolder() { return "/save"; }

}  // namespace engine::platform
