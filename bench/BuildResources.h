#pragma once
// The benchmarks read tables, layouts and pictures from the build's Resources, beside the bench folder.
#include <stdlib.h>

#include <filesystem>

namespace benchsupport {

[[maybe_unused]] inline const bool resourcesFound = [] {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) setenv("TAVRIN_RESOURCES", (exe.parent_path().parent_path() / "Resources").c_str(), 0);
  return true;
}();

}  // namespace benchsupport
