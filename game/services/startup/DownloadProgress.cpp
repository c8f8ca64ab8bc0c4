/*
 * Sums the bytes of a download that runs as a series of requests, in one shared object the loader
 * writes and the splash reads.
 */
#include "game/services/startup/DownloadProgress.h"

#include <algorithm>

namespace Tavrin::Content {

DownloadProgress& DownloadProgress::Shared() {
  static DownloadProgress progress;
  return progress;
}

void DownloadProgress::Begin(std::uint64_t total) {
  active_ = true;
  total_ = total;
  finished_ = 0;
  current_.reset();
}

void DownloadProgress::Watch(std::shared_ptr<engine::net::HttpRequest> request) {
  if (!active_) return;
  // Banks the previous request's bytes before it is let go; otherwise the sum would drop back at
  // each new file.
  if (current_) finished_ += current_->bytesReceived();
  current_ = std::move(request);
}

void DownloadProgress::End() {
  active_ = false;
  current_.reset();
}

std::uint64_t DownloadProgress::received() const {
  const std::uint64_t now = finished_ + (current_ ? current_->bytesReceived() : 0);
  return std::min(now, total_);
}

}  // namespace Tavrin::Content
