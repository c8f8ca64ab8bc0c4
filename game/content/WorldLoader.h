#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/data/catalogue/Chapter.h"
#include "game/data/catalogue/WorldInfo.h"

namespace Tavrin::Content {

/// Where the start-up load reads the saved pair and puts the catalogue.
struct CatalogueSlot {
  std::optional<std::string>& worldVersion;  // of the set last downloaded; unset for a new player
  std::optional<std::string>& worldLink;
  WorldInfo& worldInfo;
  std::vector<Chapter>& chapters;
  std::function<void()> savePair;  // saves the record holding the pair
};

/// (version, address) from the remote "world_data_version": "version|address",
/// further parts ignored; both empty unless there are at least two parts.
std::pair<std::string, std::string> SplitWorldDataVersion(std::string_view remoteValue);

/// The start-up content load. When the remote pair differs from the saved one and
/// names an address, the new set is downloaded first: its manifest (beside the
/// index) gives each file's size and SHA-256 and the total for DownloadProgress;
/// the index and every chapter that match it go to a staging folder, and only a
/// complete set whose files all match and decipher
/// replaces the stored one (file by file, each renamed over the old), after which
/// the pair is saved; any failure keeps the stored set and pair. A new pair
/// without an address plays the shipped set. Then the catalogue is loaded: the
/// stored set, or the shipped one; a stored set that cannot be read gives way to
/// the shipped one and the saved pair is cleared, so the next start downloads
/// again. With a --content folder set, that folder's set is played instead.
engine::Routine IELoadWorldData(std::string remoteValue, CatalogueSlot slot);

/// For --content DIR: play the set in `folder` (world.json, 1.json, ..., each
/// enciphered whole) instead of the shipped or downloaded one. False, with a
/// logged reason, when the folder holds no world index.
bool UseContentFolder(const std::filesystem::path& folder);

}  // namespace Tavrin::Content
