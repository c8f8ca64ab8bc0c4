/*
 * Serves fixed answers on a loopback port from one background thread. The constructor binds and
 * listens before the thread starts, so a client may connect as soon as the object exists. Run
 * takes one connection at a time and hands it to Serve, which reads the request, records it, looks
 * up the answer and sends it. The routes and records are shared with the test's thread under
 * mutex_, so answers can be changed while the server runs. A delayed answer also holds up the
 * clients queued behind it.
 */
#include "tests/support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testsupport {
namespace {

int BindLoopback(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("test server: no socket");
  const int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port; getsockname below finds out which, in network byte
  // order.
  addr.sin_port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    throw std::runtime_error("test server: bind failed");
  }
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

void SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a client that has hung up into an error return; otherwise SIGPIPE could
    // end the whole test program. send may take only part of the bytes, hence the loop.
    const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

TestHttpServer::TestHttpServer() {
  listen_ = BindLoopback(port_);
  listen(listen_, 16);
  thread_ = std::thread([this] { Run(); });
}

TestHttpServer::~TestHttpServer() {
  // The flag comes before the join, or Run would not end. The socket is closed last, when the
  // thread can no longer be polling it.
  stop_ = true;
  thread_.join();
  close(listen_);
}

void TestHttpServer::Set(const std::string& path, Response response) {
  std::lock_guard lock(mutex_);
  // Replaces an earlier answer for the same path; requests looked up after this get the new one.
  routes_[path] = std::move(response);
}

std::string TestHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int TestHttpServer::Hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

std::string TestHttpServer::LastRequest(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = lastRequests_.find(path);
  return it == lastRequests_.end() ? std::string() : it->second;
}

std::vector<std::string> TestHttpServer::Bodies(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = bodies_.find(path);
  return it == bodies_.end() ? std::vector<std::string>{} : it->second;
}

int TestHttpServer::ClosedPort() {
  int port = 0;
  const int fd = BindLoopback(port);
  close(fd);  // bound but never listening, and now closed: nothing answers there
  return port;
}

void TestHttpServer::Run() {
  while (!stop_) {
    pollfd p{listen_, POLLIN, 0};
    // Waking every 50 ms lets the loop notice stop_ when no client comes.
    if (poll(&p, 1, 50) <= 0) continue;
    const int client = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    Serve(client);
    close(client);
  }
}

void TestHttpServer::Serve(int client) {
  std::string request;
  char buffer[4096];
  // The head may arrive in several pieces, and the last piece may already hold the start of the
  // body.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    pollfd p{client, POLLIN, 0};
    // A client silent for two seconds is dropped without an answer, so it cannot hold the only
    // thread for good.
    if (poll(&p, 1, 2000) <= 0) return;
    const ssize_t n = recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  // "GET /path HTTP/1.1"
  const auto first = request.find(' ');
  const auto second = request.find(' ', first + 1);
  if (first == std::string::npos || second == std::string::npos) return;
  // The path lies between the first two spaces: in "GET /a HTTP/1.1" they are at 3 and 6, so two
  // characters from 4 give "/a". A query string stays part of it, and so of the key in the maps.
  const std::string path = request.substr(first + 1, second - first - 1);
  const std::size_t headEnd = request.find("\r\n\r\n") + 4;
  std::size_t bodyLength = 0;
  // A match past the head belongs to the body and is ignored. The number starts 16 characters on,
  // the length of the name with its colon and space. Without the header the body counts as empty.
  if (const auto at = request.find("Content-Length: "); at != std::string::npos && at < headEnd)
    bodyLength = std::stoul(request.substr(at + 16));
  while (request.size() < headEnd + bodyLength) {
    pollfd p{client, POLLIN, 0};
    if (poll(&p, 1, 2000) <= 0) return;
    const ssize_t n = recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    request.append(buffer, static_cast<std::size_t>(n));
  }

  // Holds a copy of the route's answer, so the lock is released before the delay and the sending,
  // and the test's calls do not wait for them.
  Response response{404, "not found"};
  {
    std::lock_guard lock(mutex_);
    // Counted before the route is looked up, so paths answered with 404 have hits too. It also
    // precedes the answer, so a client that has its response can rely on the hit being there.
    ++hits_[path];
    lastRequests_[path] = request.substr(0, request.find("\r\n\r\n"));
    if (auto it = routes_.find(path); it != routes_.end()) response = it->second;
    // Taken on arrival, as a collector stores before it answers.
    if (bodyLength > 0 && response.status / 100 == 2) bodies_[path].push_back(request.substr(headEnd, bodyLength));
  }
  if (response.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(response.delayMs));
  // npos stands for the body's true size. With a 5-byte body and 10 announced, the client still
  // expects 5 bytes when Run closes the connection.
  const std::size_t length =
      response.announcedLength == std::string::npos ? response.body.size() : response.announcedLength;
  std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
  head += "Content-Length: " + std::to_string(length) + "\r\n";
  if (!response.location.empty()) head += "Location: " + response.location + "\r\n";
  for (const std::string& line : response.headers) head += line + "\r\n";
  head += "Connection: close\r\n\r\n";
  SendAll(client, head);
  SendAll(client, response.body);
}

}  // namespace testsupport
