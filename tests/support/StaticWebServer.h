#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "tests/support/ChildProcess.h"

namespace testsupport {

/// A real static web server on 127.0.0.1 serving a folder as it is: Python's
/// http.server on a port the system picks. Stopped when this goes.
class StaticWebServer {
 public:
  explicit StaticWebServer(const std::filesystem::path& folder);

  /// False when Python is missing or the server did not come up; `error()` says why.
  bool running() const { return port_ > 0; }
  const std::string& error() const { return error_; }
  std::string Url(std::string_view path) const;

 private:
  std::unique_ptr<ChildProcess> process_;
  int port_ = 0;
  std::string error_;
};

}  // namespace testsupport
