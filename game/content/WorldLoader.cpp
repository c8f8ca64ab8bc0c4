/*
 * Fills the caller's catalogue at start-up from a content folder, the stored set or the shipped
 * one. IELoadWorldData compares the remote pair with the saved one and, when they differ and there
 * is an address, awaits IEDownloadWorld, which gathers a whole set in a staging folder before
 * switching to it. The catalogue is loaded from local content afterwards whether or not the
 * download worked, so a failed one only costs the update. UseContentFolder has to run before the
 * load starts, since the load reads that setting once at its beginning.
 */
#include "game/content/WorldLoader.h"

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "game/content/AES.h"
#include "game/content/ContentSettings.h"
#include "game/content/ReleaseFolders.h"
#include "game/content/ReleaseManifest.h"
#include "game/services/startup/DownloadProgress.h"

namespace Tavrin::Content {

using engine::Log;
using Ossel::AESEncryption::AES;
namespace fs = std::filesystem;

namespace {

std::string FileName(std::string_view stem) { return std::string(stem) + std::string(AES::fileExtension); }

// `world` is emptied by the moves, so the log lines read the slot instead.
void Install(CatalogueSlot& slot, Ossel::AESEncryption::World world) {
  slot.worldInfo = std::move(world.first);
  slot.chapters = std::move(world.second);
  Log::Info("worldInfo from local: {0}", slot.worldInfo.ToString());
  Log::Info("chapters from local: {0}", slot.chapters.size());
}

// The release's manifest, beside its index; none (logged) when it cannot be had.
engine::Routine IEFetchManifest(std::string indexLink, std::optional<ReleaseManifest>& out) {
  // `indexLink` is held by value because the routine suspends below. `out` is a reference, so the
  // awaiting caller has to keep it alive until this ends.
  const std::string link = ReleaseManifest::LinkBeside(indexLink);
  auto request = engine::net::HttpClient::Get().SendGet(link);
  co_await engine::net::WaitForRequest(request);
  if (!request->succeeded()) {
    Log::Error("Download world file error {0} | {1}", request->error(), link);
    co_return;
  }
  try {
    // Parse throws before the assignment, so a bad manifest leaves `out` empty, which the caller
    // takes as failure.
    out = ReleaseManifest::Parse(
        std::string_view(reinterpret_cast<const char*>(request->data().data()), request->data().size()));
    // The address is not part of the published text, and Refuse cannot place any file without it.
    out->link = link;
  } catch (const std::exception& e) {
    Log::Error("Download world file error {0} | {1}", e.what(), link);
  }
}

engine::Routine IEDownloadWorld(std::string version, std::string link, CatalogueSlot& slot) {
  Log::Info("Download world from {0}", link);
  std::optional<ReleaseManifest> manifest;
  co_await IEFetchManifest(link, manifest);
  if (!manifest) co_return;
  // Opened once the total is known and kept to the end of the routine, so it spans the index and
  // all chapters.
  const DownloadProgressScope progress(manifest->TotalBytes());

  auto request = engine::net::HttpClient::Get().SendGet(link);
  DownloadProgress::Shared().Watch(request);
  co_await engine::net::WaitForRequest(request);
  if (!request->succeeded()) {
    Log::Error("Download world file error {0} | {1}", request->error(), link);
    co_return;
  }
  if (const auto why = manifest->Refuse(link, request->data())) {
    Log::Error("Download world file error {0} | {1}", *why, link);
    co_return;
  }
  WorldInfo info;
  try {
    info = AES::LoadWorld(request->data());  // refuse an index that does not decipher before storing anything
  } catch (const std::exception& e) {
    Log::Error("Download world file error {0} | {1}", e.what(), link);
    co_return;
  }

  const ReleaseFolders releases(AES::WORLD_PERSISTENT_BASE());
  // This routine has stored nothing up to here, so the returns above just leave. From here on each
  // failing path also passes the folder to Abandon.
  const std::optional<fs::path> folder = releases.Begin();
  if (!folder) co_return;
  const fs::path& staging = *folder;
  try {
    AES::SaveWorldInfoToPersistent(request->data(), staging);
  } catch (const std::exception& e) {
    Log::Error("Download world file error {0} | {1}", e.what(), link);
    releases.Abandon(staging);
    co_return;
  }
  request.reset();

  bool complete = true;
  // Chapter files are numbered from 1: chapterLinks[0] is stored under the stem "1". A failed
  // chapter does not end the loop; the rest are still tried, and each failure to read one back is
  // logged with its own link.
  for (std::size_t i = 0; i < info.chapterLinks.size(); ++i) {
    bool saved = false;
    co_await AES::IESaveChapter(info.chapterLinks[i], std::to_string(i + 1), staging, &saved, &*manifest);
    if (saved) {
      try {
        // Called only for its exceptions: the saved file is read back from the staging folder and
        // the resulting chapter is dropped.
        AES::GetChapter(staging / FileName(std::to_string(i + 1)));
      } catch (const std::exception& e) {
        Log::Error("Download file error {0} | {1}", e.what(), info.chapterLinks[i]);
        saved = false;
      }
    }
    complete = complete && saved;
  }

  if (complete && releases.Install(staging)) {
    // The pair is recorded only after the switch. A kill in between leaves the old pair, so the
    // next start sees a difference and downloads again; the other order could record a set that is
    // not in use.
    slot.worldLink = link;
    slot.worldVersion = version;
    if (slot.savePair) slot.savePair();
  } else {
    Log::Error("Content set {0} is incomplete; the stored content stays in use", version);
    releases.Abandon(staging);
  }
}

bool HasPersistentIndex() {
  std::error_code ec;
  // The error_code overload reports a failed lookup as false instead of throwing inside the
  // start-up load.
  return fs::is_regular_file(AES::WORLD_PERSISTENT_PATH() / FileName(AES::WORLD_NAME), ec);
}

}  // namespace

std::pair<std::string, std::string> SplitWorldDataVersion(std::string_view remoteValue) {
  if (remoteValue.empty()) return {};
  const auto bar = remoteValue.find('|');
  if (bar == std::string_view::npos) return {};
  const std::string_view rest = remoteValue.substr(bar + 1);
  // "7|a/b|x" gives ("7", "a/b"). With no second bar `find` returns npos and substr takes the
  // whole rest. "7|" gives ("7", ""), a version without an address, while "7" alone gives two
  // empty strings.
  return {std::string(remoteValue.substr(0, bar)), std::string(rest.substr(0, rest.find('|')))};
}

engine::Routine IELoadWorldData(std::string remoteValue, CatalogueSlot slot) {
  // Neither the remote value nor the saved pair is looked at in this branch. If the folder's set
  // cannot be loaded, the slot stays as it was, with no fallback to other content.
  if (const fs::path& folder = ContentSettings::Get().contentFolder; !folder.empty()) {
    Log::Info("Content from folder {0}", folder.string());
    if (auto world = AES::LoadWorldFromFolder(folder)) Install(slot, std::move(*world));
    co_return;
  }

  Log::Info("remoteLink: {0}", remoteValue);
  const auto [version, link] = SplitWorldDataVersion(remoteValue);
  const bool changed = slot.worldVersion != version || slot.worldLink != link;  // unset differs from every text
  Log::Info("Remotedata: {0} {1}   Saved: {2} {3}", version, link, slot.worldVersion.value_or(""),
            slot.worldLink.value_or(""));

  bool fromResources = false;
  if (changed && !link.empty()) co_await IEDownloadWorld(version, link, slot);
  // An unset pair counts as changed, so a new player with an empty remote value comes here too.
  // The pair is not saved on this path, so the same choice is made again at the next start.
  if (changed && link.empty()) fromResources = true;  // the remote value asks for the shipped content

  co_await engine::EndOfFrame{};

  // Noted before loading, so that a failed load clears the pair only when a stored index was there
  // to be read.
  const bool fromPersistent = !fromResources && HasPersistentIndex();
  auto world = AES::LoadWorldFromLocal(fromResources);
  if (!world && fromPersistent) {
    Log::Warning("The stored content cannot be read: playing the shipped content, downloading again next start");
    // Without the reset, an unchanged remote value would match the saved pair at the next start,
    // and the same unreadable set would be tried again with no download.
    slot.worldVersion.reset();
    slot.worldLink.reset();
    if (slot.savePair) slot.savePair();
    world = AES::LoadWorldFromResources(AES::WORLD_NAME);
  }
  if (world)
    Install(slot, std::move(*world));
  else
    Log::Error("No chapter content could be loaded");
}

bool UseContentFolder(const fs::path& folder) {
  std::error_code ec;
  // Only the presence of the index is tested; whether the set can be read shows when
  // IELoadWorldData loads it. On failure the setting keeps its earlier value.
  if (!fs::is_regular_file(folder / FileName(AES::WORLD_NAME), ec)) {
    Log::Error("--content {0}: no {1} in that folder", folder.string(), FileName(AES::WORLD_NAME));
    return false;
  }
  ContentSettings::Get().contentFolder = folder;
  Log::Info("Playing the content set in {0}", folder.string());
  return true;
}

}  // namespace Tavrin::Content
