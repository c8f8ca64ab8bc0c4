/*
 * Drives the engine's HTTP client against a local test server and checks what a request holds once
 * its result is delivered. A test gives the server its answers by path, sends requests, then runs
 * frames until they are done, because results are handed over by the frame loop and not by the
 * send call. Afterwards it compares the result, status, body, headers and error text, and often
 * what the server itself recorded. The address rule is the one setting that reaches beyond a
 * single request, so it has to be taken off again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/net/HttpClient.h"
#include "tests/support/TestHttpServer.h"

using namespace engine;
using namespace engine::net;
using testsupport::TestHttpServer;

namespace {

// Members are built in this order, so the engine is up before Get() is called, and the server goes
// down before the engine does.
struct HttpFixture : ::testing::Test {
  HeadlessApp app;
  TestHttpServer server;
  HttpClient& client = HttpClient::Get();

  // Runs frames until the request is delivered (bounded: a hung test fails, it does not hang).
  void Await(const std::shared_ptr<HttpRequest>& r) {
    // Frames alone would pass faster than a real transfer, so each round also sleeps. 2000 rounds
    // of 2 ms give a request at least 4 seconds.
    for (int i = 0; i < 2000 && !r->isDone(); ++i) {
      app.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A failed ASSERT leaves only this helper; the calling test carries on after it.
    ASSERT_TRUE(r->isDone()) << r->url();
  }
};

}  // namespace

TEST_F(HttpFixture, DeliversEachKindOfOutcomeOnTheMainThread) {
  server.Set("/ok", "chapter bytes");
  server.Set("/gone", TestHttpServer::Response{404, "missing"});
  // Four bytes come where 100 are stated. The status 200 has arrived by then, yet the request ends
  // as a ConnectionError.
  server.Set("/cut", TestHttpServer::Response{200, "half", 100});
  server.Set("/hop", TestHttpServer::Response{302, "", std::string::npos, server.Url("/ok")});
  struct Case {
    std::string url;
    HttpResult result;
    long code;
    std::string body, error;
  };
  // Code 0 stands where no answer came at all. An empty error means that no exact text is
  // expected, not that there is none.
  const std::vector<Case> cases = {
      {server.Url("/ok"), HttpResult::Success, 200, "chapter bytes", ""},
      {server.Url("/hop"), HttpResult::Success, 200, "chapter bytes", ""},
      {server.Url("/gone"), HttpResult::ProtocolError, 404, "missing", "HTTP/1.1 404 Not Found"},
      {server.Url("/cut"), HttpResult::ConnectionError, 200, "", ""},
      {"http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/x", HttpResult::ConnectionError, 0, "",
       ""},
      {"not a url", HttpResult::ConnectionError, 0, "", ""},
  };
  for (const Case& c : cases) {
    int calls = 0;
    const std::thread::id main = std::this_thread::get_id();
    // The callback holds locals of this pass by reference, so the request must be done before the
    // pass ends.
    auto r = client.SendGet(c.url, [&](const HttpRequest& done) {
      ++calls;
      EXPECT_EQ(std::this_thread::get_id(), main);
      EXPECT_TRUE(done.isDone());
    });
    // This holds for "not a url" too: even an address that cannot be fetched is reported through a
    // later frame.
    EXPECT_FALSE(r->isDone()) << "results wait for the frame loop";
    Await(r);
    EXPECT_EQ(r->result(), c.result) << c.url << ": " << r->error();
    EXPECT_EQ(r->responseCode(), c.code) << c.url;
    // A 404 is an answer as well, so its body is compared like that of a success.
    if (c.result != HttpResult::ConnectionError) {
      EXPECT_EQ(std::string(r->data().begin(), r->data().end()), c.body);
    }
    if (!c.error.empty()) {
      EXPECT_EQ(r->error(), c.error);
    }
    if (c.result == HttpResult::ConnectionError) {
      EXPECT_FALSE(r->error().empty()) << c.url;
    }
    EXPECT_EQ(calls, 1) << c.url;
  }
  EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpFixture, EnforcesTheBodyLimitTheRedirectLimitAndTheTimeOut) {
  server.Set("/big", std::string(5000, 'x'));
  server.Set("/loop", TestHttpServer::Response{302, "", std::string::npos, server.Url("/loop")});
  server.Set("/slow", TestHttpServer::Response{200, "late", std::string::npos, "", 1000});
  HttpOptions small;
  // The 5000 bytes of /big exceed this by 904, which gives a DataProcessingError and not a
  // ConnectionError.
  small.maxBodyBytes = 4096;
  small.maxRedirects = 3;
  auto big = client.SendGet(server.Url("/big"), small);
  auto loop = client.SendGet(server.Url("/loop"), small);
  Await(big);
  Await(loop);
  EXPECT_EQ(big->result(), HttpResult::DataProcessingError) << big->error();
  EXPECT_EQ(loop->result(), HttpResult::ConnectionError) << loop->error();
  EXPECT_EQ(server.Hits("/loop"), 4);  // the first request and three redirects

  HttpOptions impatient;
  // The answer is held back for 1000 ms, so the limit of 300 ms runs out first, well within the
  // time Await allows.
  impatient.totalTimeoutMs = 300;
  auto slow = client.SendGet(server.Url("/slow"), impatient);
  Await(slow);
  EXPECT_EQ(slow->result(), HttpResult::ConnectionError);
  EXPECT_NE(slow->error().find("timed out"), std::string::npos) << slow->error();
}

// The address rule holds for the address asked and for the one a redirect ends on.
TEST_F(HttpFixture, NothingFromARefusedAddressIsDelivered) {
  server.Set("/open", "fine");
  server.Set("/hop", TestHttpServer::Response{302, "", std::string::npos, server.Url("/refused")});
  server.Set("/refused", "secret values");
  // Returning nullopt lets an address through; returned text refuses it and turns up in the
  // request's error.
  HttpClient::SetAddressRule([](std::string_view url) -> std::optional<std::string> {
    if (url.find("/refused") == std::string_view::npos) return std::nullopt;
    return "not this one";
  });
  auto open = client.SendGet(server.Url("/open"));
  auto asked = client.SendGet(server.Url("/refused"));
  auto redirected = client.SendGet(server.Url("/hop"));
  Await(open);
  Await(asked);
  Await(redirected);
  // The rule is set through the class and not for one request. It stays until all three are done,
  // since the redirect's target is only known along the way.
  HttpClient::SetAddressRule(nullptr);
  EXPECT_TRUE(open->succeeded());
  for (const auto& r : {asked, redirected}) {
    SCOPED_TRACE(r->url());
    EXPECT_EQ(r->result(), HttpResult::ConnectionError);
    EXPECT_TRUE(r->data().empty());
    EXPECT_NE(r->error().find("not this one"), std::string::npos) << r->error();
  }
  EXPECT_EQ(server.Hits("/refused"), 1) << "only through the redirect; the refused address is never asked itself";
}

TEST_F(HttpFixture, SendsExtraHeadersAndKeepsTheHeadersOfTheLastAnswer) {
  server.Set("/tagged", TestHttpServer::Response{200, "body", std::string::npos, "", 0, {"ETag: \"v7\"", "X-A: 1"}});
  server.Set("/hop", TestHttpServer::Response{302, "", std::string::npos, server.Url("/tagged"), 0, {"X-Hop: yes"}});
  HttpOptions options;
  // Sent with the request for /hop, this must still be there when the redirect asks for /tagged.
  options.headers = {"If-None-Match: \"v6\""};
  auto r = client.SendGet(server.Url("/hop"), options);
  Await(r);
  ASSERT_TRUE(r->succeeded()) << r->error();
  // The server wrote "ETag", so the lookup ignores case.
  EXPECT_EQ(r->header("etag"), "\"v7\"");
  EXPECT_EQ(r->header("X-Hop"), "") << "only the last answer's headers count";
  EXPECT_EQ(r->bytesReceived(), 4u);
  EXPECT_NE(server.LastRequest("/tagged").find("If-None-Match: \"v6\""), std::string::npos);
}

TEST_F(HttpFixture, PostsItsBodyAndHeadersAndDeliversTheAnswer) {
  server.Set("/take", TestHttpServer::Response{201, "taken"});
  // A zero byte: the length sent is the body's own. Past a megabyte, curl would
  // otherwise ask for a 100 Continue this server never sends.
  std::string body("head\0tail", 9);
  // The explicit 9 above keeps the text after the zero byte. With 2 MiB added, the body is 2097161
  // bytes, the number expected in Content-Length.
  body += std::string(std::size_t{2} << 20, 'x');
  HttpOptions options;
  options.headers = {"Content-Type: application/octet-stream", "X-Batch: 7"};
  int calls = 0;
  auto r = client.SendPost(server.Url("/take"), body, options, [&](const HttpRequest& done) {
    ++calls;
    EXPECT_EQ(done.responseCode(), 201);
  });
  EXPECT_EQ(r->method(), HttpMethod::Post);
  EXPECT_FALSE(r->isDone()) << "results wait for the frame loop";
  Await(r);
  ASSERT_TRUE(r->succeeded()) << r->error();
  EXPECT_EQ(std::string(r->data().begin(), r->data().end()), "taken");
  EXPECT_EQ(calls, 1);
  const std::string head = server.LastRequest("/take");
  EXPECT_TRUE(head.starts_with("POST /take HTTP/1.1")) << head;
  const std::vector<std::string> sent = {"Content-Type: application/octet-stream", "X-Batch: 7",
                                         "Content-Length: " + std::to_string(body.size())};
  for (const std::string& line : sent) EXPECT_NE(head.find(line), std::string::npos) << line << " in\n" << head;
  EXPECT_EQ(head.find("Expect:"), std::string::npos) << head;
  const auto bodies = server.Bodies("/take");
  ASSERT_EQ(bodies.size(), 1u);
  // Compared inside EXPECT_TRUE so that a failure prints the size and not two bodies of 2 MiB.
  EXPECT_TRUE(bodies[0] == body) << "a body of " << bodies[0].size() << " bytes came";
}

TEST_F(HttpFixture, AbortedRequestsAreSilent) {
  server.Set("/ok", "x");
  bool called = false;
  auto r = client.SendGet(server.Url("/ok"), [&](const HttpRequest&) { called = true; });
  r->Abort();
  // Unlike the other outcomes, an abort counts as done at once, without a frame.
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->result(), HttpResult::ConnectionError);
  // These frames give a late result its chance to reach the callback.
  for (int i = 0; i < 50; ++i) app.RunFrames(1);
  EXPECT_FALSE(called);
}

TEST(HttpClientShutdown, AnEngineWithRequestsInFlightClosesCleanly) {
  TestHttpServer server;
  // Declared outside the block so that the request outlives the engine.
  std::shared_ptr<HttpRequest> r;
  {
    HeadlessApp app;
    r = HttpClient::Get().SendGet(server.Url("/whatever"));
  }
  EXPECT_FALSE(r->isDone());  // never delivered; holding it is harmless
}
