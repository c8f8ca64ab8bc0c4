#pragma once
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

/// A program the test starts, with its standard output on a pipe the test reads.
/// Its standard input is empty; its error output is kept or dropped. A child
/// still running when this goes is stopped (SIGTERM, then SIGKILL) and waited for.
class ChildProcess {
 public:
  /// Starts argv[0] (looked up on PATH) with the test's environment.
  explicit ChildProcess(const std::vector<std::string>& argv, bool dropErrorOutput = false);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  /// The next line of output, without its newline; none at the end of output or after `timeout`.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
  /// Waits for the end (stopping the child after `timeout`) and gives its exit code,
  /// or -1 when it did not exit by itself. The rest of its output goes to `output`.
  int Wait(std::chrono::milliseconds timeout, std::string* output = nullptr);

 private:
  bool Fill(std::chrono::steady_clock::time_point deadline);  // false at the end of output or the deadline
  void Stop();

  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
};

/// Runs a program to its end and gives its exit code (-1 when it had to be
/// stopped after `timeout`) and its output.
int RunProgram(const std::vector<std::string>& argv, std::string& output, std::chrono::milliseconds timeout);

}  // namespace testsupport
