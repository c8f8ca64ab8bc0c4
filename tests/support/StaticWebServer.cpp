#include "tests/support/StaticWebServer.h"

#include <chrono>
#include <regex>

namespace testsupport {

StaticWebServer::StaticWebServer(const std::filesystem::path& folder) {
  // Port 0: the system picks a free one, which the server names in its first line.
  process_ =
      std::make_unique<ChildProcess>(std::vector<std::string>{"python3", "-u", "-m", "http.server", "0", "--bind",
                                                              "127.0.0.1", "--directory", folder.string()},
                                     true);
  if (!process_->started()) {
    error_ = "python3 could not be started";
    return;
  }
  // "Serving HTTP on 127.0.0.1 port 43469 (http://127.0.0.1:43469/) ..."; a loaded machine may take a while.
  const auto line = process_->ReadLine(std::chrono::seconds(60));
  std::smatch match;
  if (!line || !std::regex_search(*line, match, std::regex(R"(port (\d+))"))) {
    error_ = "http.server did not say where it serves: " + line.value_or("(nothing)");
    return;
  }
  port_ = std::stoi(match[1]);
}

std::string StaticWebServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

}  // namespace testsupport
