#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrin::Content {

/// One file of a published content release.
struct ReleaseFile {
  std::string name;  // relative to the release folder: "world.json", "1.json"
  std::uint64_t size = 0;
  std::string sha256;  // lower-case hex

  bool operator==(const ReleaseFile&) const = default;
};

/// The list of a release's content files with their sizes and SHA-256 digests,
/// published as "manifest.json" beside the world index. The game downloads it
/// first, takes the total for its progress bar from it, and checks every file
/// against it before it keeps the file.
struct ReleaseManifest {
  static constexpr std::string_view FILE_NAME = "manifest.json";

  std::string version;
  std::vector<ReleaseFile> files;  // the world index first, then the chapters in order
  std::string link;                // where it was downloaded from; not published

  /// The manifest's address for a release whose world index is at `indexLink`.
  static std::string LinkBeside(std::string_view indexLink);
  /// The entry for `bytes` published as `name`.
  static ReleaseFile Describe(std::string name, std::span<const std::uint8_t> bytes);

  /// Throws std::runtime_error with a short reason when the text is not a manifest.
  static ReleaseManifest Parse(std::string_view text);
  /// The published text: members and files in a fixed order, so a release repeats byte for byte.
  std::string ToJsonText() const;

  /// Why `bytes`, downloaded from `link`, is not the file this manifest lists;
  /// nothing when it is. Names are taken relative to the manifest's own `link`.
  std::optional<std::string> Refuse(std::string_view fileLink, std::span<const std::uint8_t> bytes) const;
  /// The bytes of every listed file together.
  std::uint64_t TotalBytes() const;
};

}  // namespace Tavrin::Content
