#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/DurableQueue.h"
#include "game/services/analytics/QueuedAnalytics.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestHttpServer.h"

using namespace Tavrin::Services;
using namespace std::chrono_literals;
using testsupport::TestHttpServer;

namespace {

std::string Gunzip(const std::string& packed) {
  z_stream z{};
  inflateInit2(&z, 15 + 32);
  std::string out(1 << 20, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  z.avail_in = static_cast<uInt>(packed.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  inflate(&z, Z_FINISH);
  out.resize(z.total_out);
  inflateEnd(&z);
  return out;
}

/// What a collector holds: every event line it took, and the distinct ids among them.
struct Collected {
  std::vector<nlohmann::json> lines;
  std::set<std::string> ids;
};

Collected Collect(const TestHttpServer& server) {
  Collected c;
  for (const std::string& body : server.Bodies("/collect")) {
    std::istringstream in(Gunzip(body));
    for (std::string line; std::getline(in, line);) {
      c.lines.push_back(nlohmann::json::parse(line));
      c.ids.insert(c.lines.back().at("id").get<std::string>());
    }
  }
  return c;
}

// Runs the engine's frames, as the game would, until `done` holds or `limit` passes.
bool WaitFor(engine::HeadlessApp& app, const std::function<bool()>& done,
             std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  for (auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;) {
    if (done()) return true;
    app.RunFrames(1);
    std::this_thread::sleep_for(2ms);
  }
  return done();
}

EventUploader::Options Fast(const std::string& url) { return {url, 100, 50ms, 400ms, 10}; }
EventUploader::Options Fast(const TestHttpServer& server) { return Fast(server.Url("/collect")); }

void LogNumbered(IAnalytics& analytics, int from, int to) {
  for (int n = from; n < to; ++n) analytics.LogEvent("level_start", {{"n", n}});
}

struct UploadTest : ::testing::Test {
  testsupport::TempFolder folder;
  std::filesystem::path database = folder / "save.db";
  TestHttpServer server;
  engine::HeadlessApp app;
  std::size_t Queued() { return engine::DurableQueue(database, QueuedAnalytics::TABLE, 10).Size(); }
  bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    return ::WaitFor(app, done, limit);
  }
};

}  // namespace

TEST_F(UploadTest, BatchesArriveInOrderAndOnceAndLeaveTheQueue) {
  server.Set("/collect", "ok");
  {
    QueuedAnalytics analytics(database, Fast(server));
    LogNumbered(analytics, 0, 250);
    std::size_t mostInFlight = 0;
    ASSERT_TRUE(WaitFor([&] {
      mostInFlight = std::max(mostInFlight, engine::net::HttpClient::Get(app.engine()).PendingCount());
      return Collect(server).ids.size() == 250 && Queued() == 0;
    }));
    EXPECT_EQ(mostInFlight, 1u) << "one batch at a time";
  }
  const Collected c = Collect(server);
  ASSERT_EQ(c.lines.size(), 250u);
  for (int n = 0; n < 250; ++n) EXPECT_EQ(c.lines[static_cast<std::size_t>(n)]["params"]["n"], n);
  EXPECT_GE(server.Bodies("/collect").size(), 3u) << "at most 100 events a batch";
  EXPECT_EQ(Queued(), 0u);
}

TEST_F(UploadTest, WhileTheCollectorIsDownEventsWaitAndThenArriveOnce) {
  engine::LogCapture log;
  server.Set("/collect", TestHttpServer::Response{503, "down"});
  QueuedAnalytics analytics(database, Fast(server));
  LogNumbered(analytics, 0, 40);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(WaitFor([&] { return server.Hits("/collect") >= 4; })) << "retries back off but go on";
  // Waits of 50, 100 and 200 ms between the four tries.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 350ms) << "the waits double";
  EXPECT_EQ(Queued(), 40u);
  server.Set("/collect", "ok");
  LogNumbered(analytics, 40, 60);
  ASSERT_TRUE(WaitFor([&] { return Collect(server).ids.size() == 60; }));
  EXPECT_EQ(Collect(server).lines.size(), 60u);
  EXPECT_EQ(log.Count("Analytics: the collector did not take a batch (HTTP 503)"), 1u) << "one warning a run";
}

TEST_F(UploadTest, ABatchUnderWayWhenTheUploaderGoesStaysQueued) {
  server.Set("/collect", TestHttpServer::Response{200, "ok", std::string::npos, "", 1000});
  {
    QueuedAnalytics analytics(database, Fast(server));
    LogNumbered(analytics, 0, 5);
    ASSERT_TRUE(WaitFor([&] { return server.Hits("/collect") >= 1; }));
  }
  // The collector's late answer finds nobody to take it for the batch's.
  WaitFor([] { return false; }, 1500ms);
  EXPECT_EQ(Queued(), 5u);
}

// A kill between the send and the answer: the next start sends the batch again, and
// the event ids let the collector keep each event once. The child is forked before the
// collector's thread or the HTTP client's exists: a fork taken while another thread holds
// the allocator's lock leaves the child waiting on it for ever. The child runs frames, as
// the game does, until it is killed.
TEST(UploadKillTest, AKillDuringAnUploadLosesNothingAndTheIdsKeepEachEventOnce) {
  testsupport::TempFolder folder;
  const std::filesystem::path database = folder / "save.db";
  int address[2], queued[2];
  ASSERT_EQ(pipe(address), 0);
  ASSERT_EQ(pipe(queued), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(address[1]);
    std::string url;
    char c;
    while (read(address[0], &c, 1) == 1 && c != '\n') url += c;
    engine::HeadlessApp app;
    QueuedAnalytics analytics(database, Fast(url));
    LogNumbered(analytics, 0, 30);
    const char done = 1;
    (void)!write(queued[1], &done, 1);
    WaitFor(
        app, [] { return false; }, 60s);
    _exit(0);
  }
  close(address[0]);
  close(queued[1]);
  engine::HeadlessApp app;
  TestHttpServer server;
  server.Set("/collect", TestHttpServer::Response{200, "ok", std::string::npos, "", 5000});
  const std::string url = server.Url("/collect") + "\n";
  (void)!write(address[1], url.data(), url.size());
  close(address[1]);
  pollfd waitQueued{queued[0], POLLIN, 0};
  char done = 0;
  const bool allQueued = poll(&waitQueued, 1, 30000) == 1 && read(queued[0], &done, 1) == 1;
  close(queued[0]);
  const bool sending = allQueued && WaitFor(app, [&] { return server.Hits("/collect") >= 1; });
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  ASSERT_TRUE(allQueued) << "the child never queued its events";
  ASSERT_TRUE(sending);
  const std::size_t takenBeforeTheKill = Collect(server).lines.size();
  ASSERT_GT(takenBeforeTheKill, 0u);

  server.Set("/collect", "ok");
  QueuedAnalytics restarted(database, Fast(server));
  restarted.LogEvent("after_restart", {});
  ASSERT_TRUE(WaitFor(app, [&] { return Collect(server).ids.size() == 31; }));
  EXPECT_EQ(Collect(server).lines.size(), 31u + takenBeforeTheKill) << "the interrupted batch came again";
}
