#include "game/content/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Tavrin::Content {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
  throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

// One read of the whole file (streams' character iterators are slow and confuse the optimiser's null checks).
template <class Buffer>
Buffer ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("Could not find file '" + path.string() + "'");
  in.seekg(0, std::ios::end);
  const auto size = static_cast<std::size_t>(in.tellg());
  in.seekg(0);
  Buffer buffer;
  buffer.resize(size);
  if (size > 0 && !in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(size)))
    throw std::runtime_error("Could not read file '" + path.string() + "'");
  return buffer;
}

}  // namespace

engine::crypto::Bytes ReadFileBytes(const std::filesystem::path& path) {
  return ReadWhole<engine::crypto::Bytes>(path);
}

std::string ReadFileText(const std::filesystem::path& path) { return ReadWhole<std::string>(path); }

void ReplaceFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  // A name of its own per writer, so two writers of one file (parallel builds) never share a part.
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp = target;
  temp += ".part-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("Cannot create", temp);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(fd);
      unlink(temp.c_str());
      Fail("Cannot write", temp);
    }
    done += static_cast<std::size_t>(n);
  }
  // On the disk before the rename, so a crash cannot leave the new name on a short file.
  const bool flushed = fsync(fd) == 0;
  if (close(fd) != 0 || !flushed) {
    unlink(temp.c_str());
    Fail("Cannot flush", temp);
  }
  if (rename(temp.c_str(), target.c_str()) != 0) {
    unlink(temp.c_str());
    Fail("Cannot replace", target);
  }
}

}  // namespace Tavrin::Content
