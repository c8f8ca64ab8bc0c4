/*
 * Builds a release folder from chapter sources. Options and source numbering are checked before
 * anything is created; the work then happens in a staging folder beside the target. There the
 * chapters are imported and saved, the index that links to them is written, and the set is read
 * back and validated. Only a set without problems gets its manifest and remote value, and only
 * then is the staging folder renamed to the target. Failures travel as exceptions to the
 * publishing call, which removes the staging folder and passes them on.
 */
#include "tools/authoring/Publish.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/crypto/Bytes.h"
#include "game/content/AES.h"
#include "game/content/Files.h"
#include "game/content/ReleaseManifest.h"
#include "game/services/settings/ServiceAddress.h"
#include "tools/authoring/ChapterImport.h"
#include "tools/authoring/ContentValidator.h"

namespace Tavrin::Authoring {

using Content::ReleaseManifest;
using Ossel::AESEncryption::AES;
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error(why); }

// chapterNN folders or chapterNN.xlsx workbooks by their number, which must run 1, 2, ... without gaps.
std::vector<fs::path> ChapterSources(const fs::path& contentDir) {
  std::error_code ec;
  if (!fs::is_directory(contentDir, ec)) Fail(fmt::format("{0} is not a folder", contentDir.string()));
  // Sorted by number, so the order in which the directory is listed does not matter and gaps can
  // be found in one pass.
  std::map<int, fs::path> byNumber;
  for (const auto& entry : fs::directory_iterator(contentDir)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("chapter")) continue;
    std::string_view digits(name);
    // 7 is the length of "chapter"; chapter05.xlsx leaves "05" once its suffix is gone too.
    digits.remove_prefix(7);
    if (entry.is_regular_file() && digits.ends_with(".xlsx"))
      digits.remove_suffix(5);
    else if (!entry.is_directory())
      continue;
    int number = 0;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest must be a number of at least 1: chapter3b and chapter-1 are skipped, not
    // refused.
    if (err != std::errc{} || end != digits.data() + digits.size() || number < 1) continue;
    // chapter2 and chapter02 both give 2, as do a folder and a workbook with the same number;
    // emplace() then keeps the first and reports the clash.
    if (!byNumber.emplace(number, entry.path()).second)
      Fail(fmt::format("chapter {0} has two sources in {1}", number, contentDir.string()));
  }
  if (byNumber.empty()) Fail(fmt::format("{0} holds no chapter01, chapter02, ... sources", contentDir.string()));
  std::vector<fs::path> sources;
  for (const auto& [number, path] : byNumber) {
    // The number must be one above the count of sources gathered so far: after 1 and 2, a 4 meets
    // an expected 3.
    if (number != static_cast<int>(sources.size()) + 1)
      Fail(fmt::format("chapter sources must run chapter01, chapter02, ... without gaps (found {0})",
                       path.filename().string()));
    sources.push_back(path);
  }
  return sources;
}

void CheckOptions(const PublishOptions& o) {
  if (o.version.empty() || o.version.find('|') != std::string::npos)
    Fail("--version must be a label without \"|\" (the game splits the remote value there)");
  if (o.baseUrl.empty() || o.baseUrl.find('|') != std::string::npos)
    Fail("--base-url must be an address without \"|\"");
  if (const auto why = Services::RefuseServiceAddress("--base-url", o.baseUrl)) Fail(*why);
  std::error_code ec;
  if (fs::exists(o.out, ec) && !(fs::is_directory(o.out, ec) && fs::is_empty(o.out, ec)))
    Fail(fmt::format("{0} already holds files; publish each release into a new folder", o.out.string()));
}

// Links are joined with a "/" of their own, which a trailing one would double.
std::string Trimmed(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  return url;
}

void WriteText(const fs::path& path, const std::string& text) {
  Content::ReplaceFile(path, engine::crypto::AsBytes(text));
}

// Writes the release into `folder`.
PublishedRelease WriteRelease(const PublishOptions& o, const std::vector<fs::path>& sources, const fs::path& folder) {
  const std::string base = Trimmed(o.baseUrl);
  Content::WorldInfo world{o.version, o.versionCode, {}};
  for (std::size_t n = 1; n <= sources.size(); ++n) {
    const Content::Chapter chapter = ImportChapter(*OpenSpreadsheet(sources[n - 1].string()));
    // The save below is given no number but the chapter's own, while the links and the manifest
    // count with `n`, so the two must agree.
    if (chapter.basic.id != static_cast<int>(n))
      Fail(fmt::format("{0} says it is chapter {1}; as source {2} it must be chapter {2}",
                       sources[n - 1].filename().string(), chapter.basic.id, n));
    if (AES::SaveChapterToProjectFolder(chapter, folder).empty())
      Fail(fmt::format("chapter {0} could not be written", n));
    world.chapterLinks.push_back(fmt::format("{0}/{1}{2}", base, n, AES::fileExtension));
  }
  const std::string indexName = std::string(AES::WORLD_NAME) + std::string(AES::fileExtension);
  if (AES::SaveWorldInfoToLocal(world, folder / indexName).empty()) Fail("the world index could not be written");

  // Works on the written files, so saving and enciphering are tested along with the imported
  // values.
  const auto problems = ValidateFolder(folder, o.enemyIds);
  if (!problems.empty()) {
    std::string text = fmt::format("the content set has {0} problem(s):", problems.size());
    for (const auto& p : problems) text += "\n  " + p.ToString();
    Fail(text);
  }

  PublishedRelease release;
  release.chapters = static_cast<int>(sources.size());
  ReleaseManifest manifest;
  manifest.version = o.version;
  std::vector<std::string> names{indexName};
  for (std::size_t n = 1; n <= sources.size(); ++n) names.push_back(fmt::format("{0}{1}", n, AES::fileExtension));
  for (const std::string& name : names) {
    // The manifest describes the bytes as read back from disk. The index and the chapters are
    // listed and counted; manifest.json and remote-config.json are not.
    const auto bytes = Content::ReadFileBytes(folder / name);
    manifest.files.push_back(ReleaseManifest::Describe(name, bytes));
    release.bytes += bytes.size();
  }
  WriteText(folder / ReleaseManifest::FILE_NAME, manifest.ToJsonText());

  release.worldDataVersion = fmt::format("{0}|{1}/{2}", o.version, base, indexName);
  nlohmann::ordered_json remote;
  remote["world_data_version"] = release.worldDataVersion;
  WriteText(folder / "remote-config.json", remote.dump(2) + "\n");
  return release;
}

}  // namespace

PublishedRelease PublishRelease(const PublishOptions& options) {
  CheckOptions(options);
  const auto sources = ChapterSources(options.contentDir);

  // Made beside the target and renamed into place whole: a failed publish leaves nothing.
  const fs::path out = options.out.has_filename() ? options.out : options.out.parent_path();
  // A trailing separator is dropped above, because "out/" plus the suffix would give
  // "out/.publishing" inside the target and not "out.publishing" beside it.
  fs::path staging = out;
  staging += ".publishing";
  std::error_code ec;
  // Clears what an interrupted run may have left, so that no old file gets into this release.
  fs::remove_all(staging, ec);
  fs::create_directories(staging);
  try {
    const PublishedRelease release = WriteRelease(options, sources, staging);
    // remove() does not delete a folder that holds files. If some have appeared since the options
    // were checked, they stay and the rename throws.
    fs::remove(out, ec);  // an empty folder, if any
    fs::rename(staging, out);
    return release;
  } catch (...) {
    // The error_code overload keeps a failed cleanup from replacing the exception being passed on.
    fs::remove_all(staging, ec);
    throw;
  }
}

}  // namespace Tavrin::Authoring
