#pragma once
#include <filesystem>
#include <set>
#include <string>

namespace Tavrin::Authoring {

/// What `tavrin-author publish` makes a release from.
struct PublishOptions {
  std::filesystem::path contentDir;  // chapter01/, chapter02/, ... (CSV folders) or chapter01.xlsx, ...
  std::string version;               // the release's version label
  int versionCode = 0;
  std::string baseUrl;        // where the release folder will be served; the index links point there
  std::filesystem::path out;  // the release folder to make; must not exist or be empty
  std::set<int> enemyIds;     // the enemy kinds the game has (validation)
};

/// What a publish made.
struct PublishedRelease {
  int chapters = 0;
  std::uintmax_t bytes = 0;      // of the content files
  std::string worldDataVersion;  // the remote value that points players' games at it
};

/// Imports every chapter, validates the whole set, and writes the release folder:
/// the enciphered chapters and world index (links at baseUrl), "manifest.json"
/// with each content file's size and SHA-256, and "remote-config.json" whose
/// "world_data_version" is "version|baseUrl/world.json". The same input gives
/// the same bytes. Throws std::runtime_error naming the problem; on failure
/// nothing is left at `out`.
PublishedRelease PublishRelease(const PublishOptions& options);

}  // namespace Tavrin::Authoring
