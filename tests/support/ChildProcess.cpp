/*
 * Starts a program with posix_spawnp and reads its standard output through a pipe. Fill moves what
 * has arrived into buffer_, from which ReadLine cuts lines and Wait takes the rest. pid_ is
 * positive only while a child has yet to be reaped. The paths that reap it set -1, so a later Stop
 * does nothing instead of signalling a process id the system may have given away again.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace testsupport {

using Clock = std::chrono::steady_clock;

ChildProcess::ChildProcess(const std::vector<std::string>& argv, bool dropErrorOutput) {
  int pipeFds[2];
  // Close-on-exec keeps both pipe ends out of the child; the copy that adddup2 puts on descriptor
  // 1 does not carry the flag.
  if (argv.empty() || pipe2(pipeFds, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  if (dropErrorOutput) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held the write end too, read would not report the end of output after the
  // child's exit.
  close(pipeFds[1]);
  out_ = pipeFds[0];
}

ChildProcess::~ChildProcess() {
  Stop();
  if (out_ >= 0) close(out_);
}

bool ChildProcess::Fill(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (out_ < 0 || left <= 0) return false;
  pollfd p{out_, POLLIN, 0};
  if (poll(&p, 1, static_cast<int>(left)) <= 0) return false;
  char chunk[4096];
  const ssize_t n = read(out_, chunk, sizeof chunk);
  if (n <= 0) return false;
  buffer_.append(chunk, static_cast<std::size_t>(n));
  return true;
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    // Text after the last newline is not returned as a line; it stays in buffer_ for Wait.
    if (const auto newline = buffer_.find('\n'); newline != std::string::npos) {
      std::string line = buffer_.substr(0, newline);
      buffer_.erase(0, newline + 1);
      return line;
    }
    if (!Fill(deadline)) return std::nullopt;
  }
}

int ChildProcess::Wait(std::chrono::milliseconds timeout, std::string* output) {
  const auto deadline = Clock::now() + timeout;
  // Output is drained before the exit is awaited, since a child blocked on a full pipe would not
  // end. If the deadline stops this loop, the one below is skipped and the child is stopped.
  while (Fill(deadline)) {
  }
  if (output) *output += buffer_;
  buffer_.clear();
  if (pid_ <= 0) return -1;
  int status = 0;
  while (Clock::now() < deadline) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  Stop();
  return -1;
}

void ChildProcess::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  // 250 checks 20 ms apart give the child about five seconds to react to SIGTERM.
  for (int i = 0; i < 250; ++i) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

int RunProgram(const std::vector<std::string>& argv, std::string& output, std::chrono::milliseconds timeout) {
  ChildProcess child(argv);
  return child.Wait(timeout, &output);
}

}  // namespace testsupport
