#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace Tavrin::Content {

/// Downloaded content sets, each in a folder of its own under "<MapCache>.releases",
/// and a small file "<MapCache>.current" naming the one in use. A new set is
/// downloaded into a new folder and installed by rewriting that file, one atomic
/// rename: a kill at any moment leaves the old set in use or the new one, never a
/// mix of both. Stores from before keep their set in "<MapCache>" itself, used while
/// no pointer names another.
class ReleaseFolders {
 public:
  /// `base` is the folder of the stored set as it always was ("<data>/MapCache").
  explicit ReleaseFolders(std::filesystem::path base) : base_(std::move(base)) {}

  /// The folder of the set in use: the one the pointer names, else `base`.
  std::filesystem::path Current() const;
  /// A new, empty folder to download a set into.
  std::optional<std::filesystem::path> Begin() const;
  /// Puts the set in `folder` (made by Begin) in use, then removes the sets before it.
  /// False (logged) when the pointer could not be written: the old set stays in use.
  bool Install(const std::filesystem::path& folder) const;
  /// Forgets a set that was never installed.
  void Abandon(const std::filesystem::path& folder) const;

  /// Tests only: called at each point of Install ("downloaded", before the switch;
  /// "pointer"; "cleaned"), so a test can stop it there as a kill would.
  static std::function<void(std::string_view step)>& AfterStep();

 private:
  std::filesystem::path Releases() const;
  std::filesystem::path Pointer() const;
  std::filesystem::path base_;
};

}  // namespace Tavrin::Content
