/*
 * Keeps downloaded content sets side by side and switches between them through a small pointer
 * file. For a base folder "MapCache", sets live in "MapCache.releases" and "MapCache.current"
 * holds the name of the one in use. A caller gets a new folder from Begin, fills it, then calls
 * Install to make it current or Abandon to delete it. Current follows the pointer and falls back
 * to the base folder when it cannot.
 */
#include "game/content/ReleaseFolders.h"

#include <chrono>
#include <string>

#include "engine/crypto/Bytes.h"
#include "engine/log/Log.h"
#include "game/content/Files.h"

namespace Tavrin::Content {
namespace fs = std::filesystem;
using engine::Log;

namespace {

// Only names this code makes: a pointer edited by hand cannot lead out of the folder.
bool IsReleaseName(std::string_view name) {
  // An empty name must fail: joined to the releases folder it would give that folder itself, which
  // exists and would pass as a set.
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-')) return false;
  return true;
}

void Step(std::string_view name) {
  if (const auto& hook = ReleaseFolders::AfterStep()) hook(name);
}

}  // namespace

std::function<void(std::string_view)>& ReleaseFolders::AfterStep() {
  static std::function<void(std::string_view)> hook;
  return hook;
}

fs::path ReleaseFolders::Releases() const {
  fs::path folder = base_;
  // Appends to the last name instead of adding a level, so the folder sits beside the base and
  // survives when Install removes the base.
  folder += ".releases";
  return folder;
}

fs::path ReleaseFolders::Pointer() const {
  fs::path file = base_;
  file += ".current";
  return file;
}

fs::path ReleaseFolders::Current() const {
  std::error_code ec;
  // No pointer is the normal state before a first Install, so it gives no warning.
  if (!fs::is_regular_file(Pointer(), ec)) return base_;
  std::string name;
  try {
    name = ReadFileText(Pointer());
  } catch (const std::exception& e) {
    Log::Warning("Content pointer unreadable ({0}); using {1}", e.what(), base_.string());
    return base_;
  }
  while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
  const fs::path folder = Releases() / name;
  if (IsReleaseName(name) && fs::is_directory(folder, ec)) return folder;
  Log::Warning("Content pointer names no stored set (\"{0}\"); using {1}", name, base_.string());
  return base_;
}

std::optional<fs::path> ReleaseFolders::Begin() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::error_code ec;
  fs::create_directories(Releases(), ec);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path folder =
        Releases() / ("set-" + std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) +
                      "-" + std::to_string(attempt));
    // True only when this call made the folder, so a name already taken moves on to the next
    // suffix: "-0", then "-1", up to "-99".
    if (fs::create_directory(folder, ec)) return folder;
  }
  Log::Error("Cannot make a folder for downloaded content in {0}: {1}", Releases().string(), ec.message());
  return std::nullopt;
}

bool ReleaseFolders::Install(const fs::path& folder) const {
  const std::string name = folder.filename().string();
  Step("downloaded");
  try {
    // This is the moment of the switch. Deleting comes after it, so a stop in between leaves spare
    // folders, not a pointer to a deleted set.
    ReplaceFile(Pointer(), engine::crypto::AsBytes(name + "\n"));
  } catch (const std::exception& e) {
    Log::Error("Cannot switch to the downloaded content: {0}", e.what());
    return false;
  }
  Step("pointer");
  // What came before is not needed any more: the sets before this one, and the folder of old stores.
  std::error_code ec;
  // Removes everything but the new set, including leftovers of earlier runs and any folder another
  // Begin is still filling. Failures are ignored, since the switch has already happened.
  for (const auto& entry : fs::directory_iterator(Releases(), ec))
    if (entry.path().filename() != name) fs::remove_all(entry.path(), ec);
  fs::remove_all(base_, ec);
  Step("cleaned");
  return true;
}

// For a folder from Begin that was not installed; removing the set in use would send Current back
// to the base folder.
void ReleaseFolders::Abandon(const fs::path& folder) const {
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace Tavrin::Content
