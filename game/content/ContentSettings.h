#pragma once
#include <filesystem>
#include <string>

namespace Tavrin::Content {

/// Where the content files live and how they are enciphered. The defaults are
/// those every published content set was made with; tests and tools change them.
struct ContentSettings {
  /// The cipher password of every content file. A secret: never write it to a log.
  std::string password = "QoTraMizeN";
  /// The writable application folder; empty means the save store's data folder.
  std::filesystem::path persistentRoot;
  /// Set by --content: play the set in this folder instead of the shipped or downloaded one.
  std::filesystem::path contentFolder;

  /// The settings in force.
  static ContentSettings& Get();
};

}  // namespace Tavrin::Content
