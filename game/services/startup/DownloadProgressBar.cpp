/*
 * Copies the shared DownloadProgress to the splash bar on each Update: its visibility, its fill
 * and its text.
 */
#include "game/services/startup/DownloadProgressBar.h"

#include <fmt/format.h>

#include "game/services/startup/DownloadProgress.h"

namespace Tavrin::Services {
namespace {

std::string Size(std::uint64_t bytes, bool inMegabytes) {
  if (inMegabytes) return fmt::format("{0:.1f} MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  // Rounds up, so 1 byte shows as 1 KB and 1025 bytes as 2 KB.
  return fmt::format("{0} KB", (bytes + 1023) / 1024);
}

}  // namespace

std::string DownloadProgressBar::BytesText(std::uint64_t received, std::uint64_t total) {
  // The total picks the unit for both numbers, so half a megabyte of two reads "0.5 MB of 2.0 MB".
  const bool megabytes = total >= 1024 * 1024;
  return Size(received, megabytes) + " of " + Size(total, megabytes);
}

void DownloadProgressBar::Update() {
  const Content::DownloadProgress& progress = Content::DownloadProgress::Shared();
  engine::GameObject* bar = _bar.Get();
  if (!bar) return;
  if (bar->activeSelf() != progress.active()) bar->SetActive(progress.active());
  if (!progress.active()) return;
  const std::uint64_t total = progress.total(), received = progress.received();
  // A total of 0 gives an empty bar instead of a division by zero.
  if (engine::ui::Image* fill = _imgFill.Get())
    fill->fillAmount = total > 0 ? static_cast<float>(static_cast<double>(received) / static_cast<double>(total)) : 0;
  if (engine::ui::Label* text = _txtBytes.Get()) text->text = BytesText(received, total);
}

}  // namespace Tavrin::Services
