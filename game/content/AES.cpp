/*
 * Turns enciphered content files into checked records and back. A read fetches bytes from the
 * resources, a folder or the persistent folder, deciphers them in one piece or in chunks, then
 * passes the text through ParseChapter or ParseWorld, which reject bad fields and values beyond
 * the limits. Sets load index first: its chapterLinks count decides which numbered chapter files
 * are read. Writing goes through ReplaceFile, so a failed write keeps the old file. Nothing is
 * cached between calls; the password and root folder are read from ContentSettings each time they
 * are needed.
 */
#include "game/content/AES.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/PasswordDeriveBytes.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StoredCheck.h"
#include "game/content/ContentLimits.h"
#include "game/content/ContentSettings.h"
#include "game/content/Files.h"
#include "game/content/ReleaseFolders.h"
#include "game/services/startup/DownloadProgress.h"

namespace Ossel::AESEncryption {

using engine::Log;
using engine::crypto::Bytes;
using engine::crypto::CryptoError;
namespace fs = std::filesystem;

namespace {

// The key and vector of one cipher call; the key is wiped when it goes.
struct CipherInputs {
  Bytes key;
  Bytes iv;
  // Key and vector depend only on the password and the class constants, so each call with one
  // password gets the same pair. That is what lets a file, or one chunk of it, be deciphered
  // without any other.
  explicit CipherInputs(std::string_view password)
      : key(engine::crypto::DerivePasswordBytes(password, engine::crypto::Base64Decode(AES::SALT), AES::KEY_ITERATIONS,
                                                engine::crypto::AES256_KEY_SIZE)),
        iv(engine::crypto::Base64Decode(AES::IV)) {}
  ~CipherInputs() { engine::crypto::Cleanse(key); }
  // Copying is off so that the derived key stays in the one buffer the destructor wipes.
  CipherInputs(const CipherInputs&) = delete;
  CipherInputs& operator=(const CipherInputs&) = delete;

  engine::crypto::Aes256Key Key() const {
    return engine::crypto::Aes256Key(key.data(), engine::crypto::AES256_KEY_SIZE);
  }
  engine::crypto::AesIv Iv() const { return engine::crypto::AesIv(iv.data(), engine::crypto::AES_BLOCK_SIZE); }
};

// Called before CipherInputs is built, so an empty password fails with this message before any key
// is derived.
void CheckKey(std::string_view password) {
  if (password.empty()) throw CryptoError("Key must not be empty");
}

const std::string& Password() { return Tavrin::Content::ContentSettings::Get().password; }

// Takes the chapter by value and hands it back, so it can wrap a parse call inside an expression.
Chapter LogChapter(Chapter chap) {
  Log::Info("newChap: {0} with {1}", chap.basic.chapName, chap.levels.size());
  return chap;
}

std::string ResourcePath(std::string_view name) { return fmt::format("{0}/{1}", AES::RESOURCE_FOLDER, name); }

// A set stored whole, file by file; `fetch` gives a file's bytes by name or none.
template <class Fetch>
std::optional<World> LoadWholeSet(Fetch&& fetch, std::string_view label) {
  // The index is essential: if it is missing or does not parse, there is no set. A chapter that
  // fails further down only leaves a gap.
  auto index = fetch(AES::WORLD_NAME);
  if (!index) {
    Log::Error("{0}/{1} not found!", label, AES::WORLD_NAME);
    return std::nullopt;
  }
  World world;
  try {
    world.first = AES::LoadWorld(*index);
  } catch (const std::exception& e) {
    Log::Error("Message:{0}", e.what());
    return std::nullopt;
  }
  // Chapter files are numbered from 1 while the vector counts from 0: with three links, files "1",
  // "2" and "3" land at positions 0, 1 and 2. The links themselves are not used here, only their
  // count.
  for (std::size_t id = 1; id <= world.first.chapterLinks.size(); ++id) {
    auto bytes = fetch(std::to_string(id));
    if (!bytes) {
      Log::Error("{0}/{1} not found!", label, id);
      // An empty chapter keeps the place. Without it, a missing file 2 would move chapter 3 to
      // position 1, out of step with the index.
      world.second.emplace_back();
      continue;
    }
    try {
      world.second.push_back(LogChapter(AES::ParseChapter(AES::DecipherWhole(*bytes))));
    } catch (const std::exception& e) {
      // A damaged file counts as missing: the rest of the set still plays.
      Log::Error("Message:{0}", e.what());
      world.second.emplace_back();
    }
  }
  return world;
}

// The text is enciphered before ReplaceFile starts, so a cipher error leaves the file at `path`
// untouched.
fs::path WriteWhole(const fs::path& path, std::string_view json) {
  Tavrin::Content::ReplaceFile(path, AES::AESEncrypt(engine::crypto::AsBytes(json), Password()));
  return path;
}

}  // namespace

fs::path AES::WORLD_PERSISTENT_BASE() {
  const auto& root = Tavrin::Content::ContentSettings::Get().persistentRoot;
  return (root.empty() ? engine::SaveStore::DataFolder() : root) / RESOURCE_FOLDER;
}

// Looked up afresh on each call, so the answer can change once ReleaseFolders::Install has
// switched sets. Code that needs one folder throughout should keep the returned path.
fs::path AES::WORLD_PERSISTENT_PATH() { return Tavrin::Content::ReleaseFolders(WORLD_PERSISTENT_BASE()).Current(); }

Bytes AES::AESEncrypt(std::span<const std::uint8_t> EncryptByte, std::string_view EncryptKey) {
  if (EncryptByte.empty()) throw CryptoError("The plaintext must not be empty");
  CheckKey(EncryptKey);
  const CipherInputs in(EncryptKey);
  return engine::crypto::AesCbcEncrypt(EncryptByte, in.Key(), in.Iv());
}

Bytes AES::AESDecrypt(std::span<const std::uint8_t> DecryptByte, std::string_view DecryptKey) {
  if (DecryptByte.empty()) throw CryptoError("The ciphertext must not be empty");
  CheckKey(DecryptKey);
  const CipherInputs in(DecryptKey);
  return engine::crypto::AesCbcDecrypt(DecryptByte, in.Key(), in.Iv());
}

// For bytes made as a single ciphertext, whatever their length. Chunked persistent files go
// through DecipherFile instead, because each of their chunks carries its own padding.
std::string AES::DecipherWhole(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) throw CryptoError("The ciphertext must not be empty");
  CheckKey(Password());
  const CipherInputs in(Password());
  std::string text;
  engine::crypto::AesCbcDecryptAppend(bytes, in.Key(), in.Iv(), text);
  return text;
}

std::string AES::DecipherFile(const fs::path& path) {
  const Bytes file = Tavrin::Content::ReadFileBytes(path);
  std::string text;
  // Must come before the chunk count: for a size of 0, the unsigned size - 1 would wrap to a huge
  // number.
  if (file.empty()) return text;
  const std::span<const std::uint8_t> all(file);
  // Counts the chunks before the last one. Subtracting 1 keeps an exact multiple from adding an
  // empty chunk: 10000016 bytes give 0, so one chunk is read; 25000000 bytes give 2, so two full
  // chunks are followed by one of 4999968 bytes. A full chunk is 16 bytes longer than its
  // plaintext because PKCS #7 adds a whole block when the length is already a multiple of 16.
  const std::size_t fullChunks = (file.size() - 1) / decryptSize;
  // Padding makes the plaintext shorter than the file, so this one allocation holds all the
  // appended chunks.
  text.reserve(file.size());
  for (std::size_t i = 0; i <= fullChunks; ++i) {
    const std::size_t offset = i * decryptSize;
    const std::size_t length = i < fullChunks ? decryptSize : file.size() - offset;
    CheckKey(Password());
    const CipherInputs in(Password());  // a fresh derivation per decipher call, as the files were made
    engine::crypto::AesCbcDecryptAppend(all.subspan(offset, length), in.Key(), in.Iv(), text);
  }
  return text;
}

// Throws when the file is missing or damaged; LoadWorldFromPersistent relies on that to give up
// the set.
Chapter AES::GetChapterFromPersistent(int id) {
  return GetChapter(WORLD_PERSISTENT_PATH() / fmt::format("{0}{1}", id, fileExtension));
}

Chapter AES::GetChapter(const fs::path& filePath) { return LogChapter(ParseChapter(DecipherFile(filePath))); }

// Only a missing resource gives an empty chapter; one that does not decipher or parse throws.
Chapter AES::GetChapterFromResources(int id) {
  auto bytes = engine::Resources::Get().LoadBytes(ResourcePath(std::to_string(id)));
  if (!bytes) return {};
  return LogChapter(ParseChapter(DecipherWhole(*bytes)));
}

WorldInfo AES::LoadWorld(std::span<const std::uint8_t> bytes) { return ParseWorld(DecipherWhole(bytes)); }

WorldInfo AES::LoadWorld(const fs::path& path) { return ParseWorld(DecipherFile(path)); }

std::optional<World> AES::LoadWorldFromPersistent(const fs::path& path) {
  Log::Info("Starting Load World From Persistent");
  // `path` replaces the index file only. The chapters still come from the persistent folder in
  // use.
  const fs::path indexPath =
      path.empty() ? WORLD_PERSISTENT_PATH() / fmt::format("{0}{1}", WORLD_NAME, fileExtension) : path;
  try {
    World world;
    world.first = LoadWorld(indexPath);
    // Stricter than LoadWholeSet: one chapter that cannot be read throws to the catch below and
    // the whole set is dropped.
    for (std::size_t id = 1; id <= world.first.chapterLinks.size(); ++id)
      world.second.push_back(GetChapterFromPersistent(static_cast<int>(id)));
    return world;
  } catch (const std::exception& e) {
    Log::Error("Message:{0}", e.what());
    return std::nullopt;
  }
}

std::optional<World> AES::LoadWorldFromResources(std::string_view name) {
  Log::Info("Starting Load World From Resources");
  engine::Resources& resources = engine::Resources::Get();
  // The index goes by `name`; chapters by their number.
  return LoadWholeSet(
      [&](std::string_view file) { return resources.LoadBytes(ResourcePath(file == WORLD_NAME ? name : file)); },
      RESOURCE_FOLDER);
}

std::optional<World> AES::LoadWorldFromFolder(const fs::path& folder) {
  Log::Info("Starting Load World From {0}", folder.string());
  return LoadWholeSet(
      [&](std::string_view file) -> std::optional<Bytes> {
        const fs::path path = folder / fmt::format("{0}{1}", file, fileExtension);
        std::error_code ec;
        // With the error code, a failed lookup counts as a missing file instead of throwing.
        // LoadWholeSet then decides whether that ends the load or leaves a gap.
        if (!fs::is_regular_file(path, ec)) return std::nullopt;
        try {
          return Tavrin::Content::ReadFileBytes(path);
        } catch (const std::exception& e) {
          Log::Error("Message:{0}", e.what());
          return std::nullopt;
        }
      },
      folder.string());
}

std::optional<World> AES::LoadWorldFromLocal(bool fromResources) {
  std::error_code ec;
  const bool hasPersistent =
      fs::is_regular_file(WORLD_PERSISTENT_PATH() / fmt::format("{0}{1}", WORLD_NAME, fileExtension), ec);
  // The choice rests on the index file existing, not on it loading: when the persistent set fails
  // to load, the result is none and the shipped set is not tried.
  if (!fromResources && hasPersistent) return LoadWorldFromPersistent();
  return LoadWorldFromResources(WORLD_NAME);
}

void AES::CreateWorldFolderIfNeeded() {
  std::error_code ec;
  fs::create_directories(WORLD_PERSISTENT_PATH(), ec);
  if (ec) Log::Error("Cannot create {0}: {1}", WORLD_PERSISTENT_PATH().string(), ec.message());
}

fs::path AES::SaveWorldInfoToPersistent(std::span<const std::uint8_t> bytes, const fs::path& folder) {
  const fs::path dir = folder.empty() ? WORLD_PERSISTENT_PATH() : folder;
  std::error_code ec;
  // An error here is not reported by itself; if the folder is not there, ReplaceFile throws when
  // it cannot create its temporary file.
  fs::create_directories(dir, ec);
  const fs::path path = dir / fmt::format("{0}{1}", WORLD_NAME, fileExtension);
  Tavrin::Content::ReplaceFile(path, bytes);
  Log::Info("Save world to {0}", path.string());
  return path;
}

// The strings and the folder are taken by value because the routine outlives the call that starts
// it. `saved` and `manifest` are plain pointers, so what they point to must live until the routine
// ends.
engine::Routine AES::IESaveChapter(std::string link, std::string fileName, fs::path folder, bool* saved,
                                   const Tavrin::Content::ReleaseManifest* manifest) {
  // Cleared first, so each early exit below reads as not saved; only a completed ReplaceFile sets
  // it.
  if (saved) *saved = false;
  if (folder.empty()) folder = WORLD_PERSISTENT_PATH();
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path target = folder / (fileName + std::string(fileExtension));
  Log::Info("Download file from {0}", link);
  auto request = engine::net::HttpClient::Get().SendGet(link);
  Tavrin::Content::DownloadProgress::Shared().Watch(request);
  co_await engine::net::WaitForRequest(request);
  if (!request->succeeded()) {
    Log::Error("Download file error {0} | {1}", request->error(), link);
    co_return;
  }
  // Checked before anything is written, so refused bytes never reach the target. Without a
  // manifest the data is accepted as it came.
  if (const auto why = manifest ? manifest->Refuse(link, request->data()) : std::nullopt) {
    Log::Error("Download file error {0} | {1}", *why, link);
    co_return;
  }
  try {
    Tavrin::Content::ReplaceFile(target, request->data());
    Log::Info("Save file to {0}", target.string());
    if (saved) *saved = true;
  } catch (const std::exception& e) {
    Log::Error("Download file error {0} | {1}", e.what(), link);
  }
}

fs::path AES::SaveChapterToProjectFolder(const Chapter& chap, const fs::path& folder) {
  try {
    fs::create_directories(folder);
    return WriteWhole(folder / fmt::format("{0}{1}", chap.basic.id, fileExtension), ToJsonText(chap));
  } catch (const std::exception& e) {
    Log::Error("Message:{0}", e.what());
    return {};
  }
}

fs::path AES::SaveWorldInfoToLocal(const WorldInfo& info, const fs::path& path) {
  try {
    // A bare file name such as "world.json" has no parent folder to make.
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    return WriteWhole(path, ToJsonText(info));
  } catch (const std::exception& e) {
    Log::Error("Message:{0}", e.what());
    return {};
  }
}

std::string AES::ToJsonText(const Chapter& chap) { return Tavrin::ContentJson(chap).dump(); }
std::string AES::ToJsonText(const WorldInfo& info) { return Tavrin::ContentJson(info).dump(); }

namespace {

/// The record in `text`; throws naming every field that would not read as written.
template <class T>
T ParseFaithfully(std::string_view text) {
  engine::StoredCheck check;
  std::optional<T> record = engine::DecodeStored<T>(text, check);
  // The record is taken only when no problem was noted, so DecodeStored must either fill it or
  // report why not. Otherwise all the problems are joined with "; " into one message, letting a
  // designer see them together.
  if (check.problems.empty()) return std::move(*record);
  std::string problems;
  for (const std::string& problem : check.problems) problems += (problems.empty() ? "" : "; ") + problem;
  throw std::runtime_error(problems);
}

}  // namespace

// Limits are checked on the decoded record, after its fields are known to have read as written.
// Either step throws, so a caller never gets a partly valid chapter.
Chapter AES::ParseChapter(std::string_view text) {
  Chapter chapter = ParseFaithfully<Chapter>(text);
  Tavrin::Content::CheckChapterLimits(chapter);
  return chapter;
}

WorldInfo AES::ParseWorld(std::string_view text) {
  WorldInfo world = ParseFaithfully<WorldInfo>(text);
  Tavrin::Content::CheckWorldLimits(world);
  return world;
}

}  // namespace Ossel::AESEncryption
