#pragma once
#include <cstdint>
#include <memory>

#include "engine/net/HttpRequest.h"

namespace Tavrin::Content {

/// How far the content release being downloaded at start-up has come, in bytes
/// of the total its manifest lists. The loader reports, the splash shows it.
class DownloadProgress {
 public:
  static DownloadProgress& Shared();

  /// A release of `total` bytes starts downloading.
  void Begin(std::uint64_t total);
  /// `request` is the file now in flight; the one before it counts as received.
  void Watch(std::shared_ptr<engine::net::HttpRequest> request);
  /// The download ended, whole or not.
  void End();

  bool active() const { return active_; }
  std::uint64_t total() const { return total_; }
  /// Bytes received so far, at most the total.
  std::uint64_t received() const;

 private:
  bool active_ = false;
  std::uint64_t total_ = 0;
  std::uint64_t finished_ = 0;  // bytes of the files before the current one
  std::shared_ptr<engine::net::HttpRequest> current_;
};

/// Begin on construction, End on destruction: a download routine that stops
/// early, for any reason, never leaves a bar up.
class DownloadProgressScope {
 public:
  explicit DownloadProgressScope(std::uint64_t total) { DownloadProgress::Shared().Begin(total); }
  ~DownloadProgressScope() { DownloadProgress::Shared().End(); }
  DownloadProgressScope(const DownloadProgressScope&) = delete;
  DownloadProgressScope& operator=(const DownloadProgressScope&) = delete;
};

}  // namespace Tavrin::Content
