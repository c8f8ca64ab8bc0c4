#include "engine/platform/SaveFiles.h"

#include <SDL.h>

namespace engine::platform {

// A real disk: the write-ahead log makes each commit atomic, and NORMAL syncs at
// checkpoints, so a killed process or a crash keeps the last commit or the one before.
const char* SaveJournalPragmas() { return "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"; }

void WatchCommits(sqlite3*) {}
bool SavesInFlight() { return false; }
void FlushSaves() {}

std::filesystem::path UserDataFolder() {
  char* pref = SDL_GetPrefPath("Tavrin", "Tavrin");
  if (!pref) return {};
  std::filesystem::path folder(pref);
  SDL_free(pref);
  return folder;
}

}  // namespace engine::platform
