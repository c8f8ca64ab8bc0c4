/*
 * Turns resource paths into files below root_ and keeps the templates registered by code. LoadText
 * goes through LoadBytes, which asks Resolve for the file, so both share its path check and
 * extension search. Templates sit in a map under their exact path and never touch the disk. A
 * failed load is logged and returns an empty result instead of throwing.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

std::filesystem::path DefaultRoot() {
  // A variable set to an empty string counts as unset.
  if (const char* env = std::getenv("TAVRIN_RESOURCES"); env && *env) return env;
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Beside the program, or up to two folders above it: the build tree keeps its tools in subfolders.
    std::filesystem::path folder = exe.parent_path();
    // For /a/b/c/prog this tries /a/b/c, /a/b and /a, nearest first.
    for (int up = 0; up <= 2 && !folder.empty(); ++up, folder = folder.parent_path()) {
      const auto candidate = folder / "Resources";
      if (std::filesystem::is_directory(candidate, ec)) return candidate;
      if (folder == folder.root_path()) break;
    }
  }
  return std::filesystem::current_path(ec) / "Resources";
}

// Judged on the text alone: "a/../b" is refused too, while a name such as "a..b" passes.
bool StaysInside(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative)
    if (part == "..") return false;
  return true;
}

// Tried in this order: the exact name wins, and a .json hides a .txt of the same name.
constexpr const char* kExtensions[] = {"", ".json", ".txt", ".bytes", ".png", ".svg"};

}  // namespace

Resources::Resources() : root_(DefaultRoot()) {}

Resources& Resources::Get() { return Engine::Current().resources(); }

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const {
  const std::filesystem::path relative(path);
  if (!StaysInside(relative)) {
    Log::Once(LogLevel::Warning, fmt::format("Resource path rejected: \"{0}\"", path));
    return std::nullopt;
  }
  std::error_code ec;
  for (const char* ext : kExtensions) {
    auto candidate = root_ / relative;
    // Appends to the name, so "map.v2" becomes "map.v2.json" and keeps its own dot part.
    candidate += ext;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) const {
  auto file = Resolve(path);
  if (!file) {
    Log::Once(LogLevel::Warning, fmt::format("Resource not found: \"{0}\"", path));
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Error("Resource could not be read: \"{0}\"", file->string());
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  auto bytes = LoadBytes(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

void Resources::RegisterPrefab(const std::string& path, Prefab prefab) {
  // "Enemies/E3" gives the name "E3".
  if (prefab.name.empty()) prefab.name = std::filesystem::path(path).filename().string();
  prefabs_[path] = std::move(prefab);
}

const Prefab* Resources::LoadPrefab(std::string_view path) const {
  auto it = prefabs_.find(std::string(path));
  if (it == prefabs_.end()) {
    Log::Once(LogLevel::Warning, fmt::format("Template not found: \"{0}\"", path));
    return nullptr;
  }
  // Points into the map; later registrations leave the address valid, but one under the same path
  // changes what it shows.
  return &it->second;
}

GameObject* Instantiate(const Prefab& prefab, Vec3 position, float rotation, GameObject* parent) {
  GameObject* root = CreateGameObject(prefab.name, parent);
  root->transform().SetPosition(position);
  root->transform().SetRotation(rotation);
  // Runs after placing, so the builder can read the root's transform; without a builder the root
  // stays bare.
  if (prefab.build) prefab.build(*root);
  return root;
}

}  // namespace engine
