#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/content/AES.h"

namespace Tavrin::Authoring {

/// One problem of a content set; chapter and level are 0 when the problem is the set's or the chapter's.
struct ContentProblem {
  int chapter = 0;
  int level = 0;
  std::string text;
  /// "Chapter 2 level 5: ..." (or "Chapter 2: ...", "Content set: ...").
  std::string ToString() const;
};

/// Checks a whole content set: every chapter file reads and sits at its place;
/// every level has a wave and its final wave an enemy that can be spawned; grid
/// rows and columns are in range; every enemy id has a template (`enemyIds`);
/// the boss flags and used-enemy counts match the waves; rewards, scales and
/// counts lie within the ContentLimits.
std::vector<ContentProblem> ValidateWorld(const Ossel::AESEncryption::World& world, const std::set<int>& enemyIds);

/// Reads the set in `folder` (world.json, 1.json, ... each enciphered whole, or
/// chunked) and validates it; unreadable files are problems too.
std::vector<ContentProblem> ValidateFolder(const std::filesystem::path& folder, const std::set<int>& enemyIds);

}  // namespace Tavrin::Authoring
