#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/crypto/Bytes.h"
#include "engine/routines/Routine.h"
#include "game/content/ReleaseManifest.h"
#include "game/data/catalogue/Chapter.h"
#include "game/data/catalogue/WorldInfo.h"

namespace Ossel::AESEncryption {

using Tavrin::Content::Chapter;
using Tavrin::Content::WorldInfo;
/// A whole content set: the world index and its chapters in index order.
using World = std::pair<WorldInfo, std::vector<Chapter>>;

/// The content file store: names and places of the world index and chapter
/// files, their cipher, reading, writing and downloading. Stateless.
///
/// Files are the UTF-8 JSON of a record enciphered with AES-256-CBC/PKCS #7
/// under a key derived from the content password. Shipped files (and all files
/// the authoring tool makes) are one ciphertext; persistent files are read as
/// independent chunks of `decryptSize` bytes, the last one shorter.
class AES {
 public:
  static constexpr std::size_t encryptSize = 10000000;  // plaintext of one chunk
  static constexpr std::size_t decryptSize = 10000016;  // ciphertext of one full chunk
  static constexpr std::string_view fileExtension = ".json";
  static constexpr std::string_view RESOURCE_FOLDER = "MapCache";
  static constexpr std::string_view WORLD_NAME = "world";
  // Fixed cipher inputs of every content file (Base64).
  static constexpr std::string_view IV = "Hn2TqWx8/Lp3Zc5mV0aEsA==";
  static constexpr std::string_view SALT = "Wm6PzRt1/Qe9Nx3bHc7YuQ==";
  static constexpr int KEY_ITERATIONS = 100;

  /// Where downloaded sets are kept: the persistent data folder + "/MapCache" (ReleaseFolders).
  static std::filesystem::path WORLD_PERSISTENT_BASE();
  /// The folder of the downloaded set in use (ReleaseFolders::Current).
  static std::filesystem::path WORLD_PERSISTENT_PATH();

  // --- Cipher -----------------------------------------------------------------
  /// Throws CryptoError "The plaintext must not be empty" / "Key must not be empty".
  static engine::crypto::Bytes AESEncrypt(std::span<const std::uint8_t> EncryptByte, std::string_view EncryptKey);
  /// Throws CryptoError "The ciphertext must not be empty" / "Key must not be empty",
  /// or the cipher's error for a wrong padding.
  static engine::crypto::Bytes AESDecrypt(std::span<const std::uint8_t> DecryptByte, std::string_view DecryptKey);
  /// The text of a whole ciphertext under the content password.
  static std::string DecipherWhole(std::span<const std::uint8_t> bytes);
  /// The text of a file read in chunks under the content password. Throws when the
  /// file is missing or unreadable or a chunk does not decipher.
  static std::string DecipherFile(const std::filesystem::path& path);

  // --- Reading ----------------------------------------------------------------
  static Chapter GetChapterFromPersistent(int id);
  static Chapter GetChapter(const std::filesystem::path& filePath);
  /// The shipped chapter "MapCache/{id}", deciphered whole; empty when missing.
  static Chapter GetChapterFromResources(int id);
  /// An index from enciphered bytes in memory (whole).
  static WorldInfo LoadWorld(std::span<const std::uint8_t> bytes);
  /// An index from a file (chunked).
  static WorldInfo LoadWorld(const std::filesystem::path& path);
  /// The persistent set (default index path when `path` is empty); none on any error.
  static std::optional<World> LoadWorldFromPersistent(const std::filesystem::path& path = {});
  /// The shipped set "MapCache/" + name; none when the index is missing.
  static std::optional<World> LoadWorldFromResources(std::string_view name);
  /// A set in a folder laid out like the shipped one (world.json, 1.json, ...,
  /// enciphered whole); none on any error.
  static std::optional<World> LoadWorldFromFolder(const std::filesystem::path& folder);
  /// The persistent set when `fromResources` is false and its index exists, else the shipped one.
  static std::optional<World> LoadWorldFromLocal(bool fromResources);

  // --- Writing ----------------------------------------------------------------
  static void CreateWorldFolderIfNeeded();
  /// Stores downloaded index bytes as they came into `folder` (default: the
  /// persistent folder) as "world.json", replacing the old file whole; returns
  /// the path. Throws std::runtime_error (old file kept) when it cannot be written.
  static std::filesystem::path SaveWorldInfoToPersistent(std::span<const std::uint8_t> bytes,
                                                         const std::filesystem::path& folder = {});
  /// Downloads one chapter file into `folder` (default: the persistent folder) as
  /// fileName + ".json"; the file is replaced whole, or left as it was on failure.
  /// `saved`, when given, tells whether it was. With a `manifest`, bytes that are
  /// not the file it lists (size, SHA-256) are a failed download.
  static engine::Routine IESaveChapter(std::string link, std::string fileName, std::filesystem::path folder = {},
                                       bool* saved = nullptr,
                                       const Tavrin::Content::ReleaseManifest* manifest = nullptr);
  /// Authoring: writes `chap` enciphered whole as "{folder}/{id}.json"; returns the
  /// path, or an empty path (logged "Message:...", old file kept) on failure.
  static std::filesystem::path SaveChapterToProjectFolder(const Chapter& chap, const std::filesystem::path& folder);
  /// Authoring: writes `info` enciphered whole at `path`; returns it, or empty on failure.
  static std::filesystem::path SaveWorldInfoToLocal(const WorldInfo& info, const std::filesystem::path& path);

  /// The JSON text a record is stored as (members in declaration order).
  static std::string ToJsonText(const Chapter& chap);
  static std::string ToJsonText(const WorldInfo& info);
  /// Parses content text; throws on malformed JSON, a member of the wrong type, a
  /// number that does not fit its field, or a record beyond the ContentLimits.
  static Chapter ParseChapter(std::string_view text);
  static WorldInfo ParseWorld(std::string_view text);
};

}  // namespace Ossel::AESEncryption
