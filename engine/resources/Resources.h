#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/resources/Prefab.h"

namespace engine {

/// Shipped assets by path, relative to the Resources folder ("Data/Heroes",
/// "MapCache/1"), and templates registered by code under the same kind of path
/// ("Enemies/E3"). As with the engines the game was designed on, a path may
/// leave out the file extension.
class Resources {
 public:
  Resources();
  static Resources& Get();  // the current engine's

  /// The folder of shipped assets: $TAVRIN_RESOURCES, else "Resources" beside
  /// the executable or in one of the two folders above it, else "Resources" in
  /// the working folder.
  const std::filesystem::path& Root() const { return root_; }
  void SetRoot(std::filesystem::path root) { root_ = std::move(root); }

  /// The file for a resource path, or nothing when the path would leave the
  /// Resources folder (absolute, "..") or no such file exists.
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;
  bool Exists(std::string_view path) const { return Resolve(path).has_value(); }

  std::optional<std::string> LoadText(std::string_view path) const;
  std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path) const;

  void RegisterPrefab(const std::string& path, Prefab prefab);
  /// The template at that path, or nullptr (logged once per path).
  const Prefab* LoadPrefab(std::string_view path) const;

 private:
  std::filesystem::path root_;
  std::unordered_map<std::string, Prefab> prefabs_;
};

}  // namespace engine
