// HTTP on the desktop: libcurl's multi interface on one worker thread.
#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/net/HttpWorker.h"

namespace engine::net {
namespace {

// Shared by Make and Available, so whichever is called first runs curl_global_init, and it runs
// once per process even from two threads.
std::once_flag gCurlInit;

// One transfer as the worker sees it; owned by the worker thread alone.
struct Transfer {
  std::shared_ptr<HttpRequest> request;
  std::vector<std::uint8_t> body;
  std::string statusLine;  // of the last answer (after redirects)
  HttpHeaders headers;     // of the last answer
  std::string finalUrl;    // where redirects ended
  curl_slist* requestHeaders = nullptr;
  // Points into the request, so it is valid only while the request lives; set before the handle
  // can call OnBody.
  std::atomic<std::size_t>* received = nullptr;  // the request's progress count
  bool overLimit = false;
  // curl writes its message here, so the buffer must stay put as long as the handle; empty at
  // first, which CollectFinished reads as no message.
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Called by curl for each piece of the body, from inside curl_multi_perform on the worker thread.
// A body of exactly the limit passes: with a limit of 100 and 90 bytes held, a piece of 10 is
// kept, while one of 20 makes 110 and ends the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  if (t.body.size() + n > t.request->options().maxBodyBytes) {
    // The write error alone would look like a failed connection; this flag lets CollectFinished
    // report the size instead.
    t.overLimit = true;
    return 0;  // curl stops the transfer with a write error
  }
  t.body.insert(t.body.end(), data, data + n);
  t.received->store(t.body.size(), std::memory_order_relaxed);
  return n;
}

// curl hands over one header line per call, not null-terminated and with its line end. The line is
// split at the first colon, so a value such as a URL keeps its own colons; the blank line that
// ends the headers has none and is ignored.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    t.statusLine = line;
    t.headers.clear();  // a new answer (after a redirect) starts its own headers
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    t.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }
  // The full length, not the trimmed one: any other count makes curl fail the transfer.
  return n;
}

// The worker thread with its curl multi handle. The main thread talks to it only
// through the client's queues (under the client's mutex) and a wake-up pipe.
class CurlWorker final : public HttpClient::Worker {
 public:
  explicit CurlWorker(HttpClient& client) : Worker(client) {
    // Non-blocking at both ends, so a full pipe cannot stall Wake and DrainWake ends once the pipe
    // is empty. Without a pipe the worker still runs, noticing new work when its poll times out.
    if (pipe2(wakePipe_, O_NONBLOCK | O_CLOEXEC) != 0) wakePipe_[0] = wakePipe_[1] = -1;
    thread_ = std::thread([this] { Run(); });
  }
  // The flag is set before the wake so the loop sees it on its next turn, and the pipe is closed
  // only after the join, since the thread polls and reads it until then. Transfers still under way
  // are freed without a report.
  ~CurlWorker() override {
    stop_.store(true);
    Wake();
    thread_.join();
    for (int fd : wakePipe_)
      if (fd >= 0) close(fd);
  }
  void Wake() override {
    if (wakePipe_[1] >= 0) {
      const char byte = 1;
      [[maybe_unused]] const auto n = write(wakePipe_[1], &byte, 1);  // a full pipe is awake already
    }
  }

 private:
  void Run() {
    CURLM* multi = curl_multi_init();
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
    while (!stop_.load()) {
      StartSubmitted(multi, transfers);
      DropAborted(multi, transfers);
      int running = 0;
      curl_multi_perform(multi, &running);
      CollectFinished(multi, transfers);
      curl_waitfd wake{wakePipe_[0], CURL_WAIT_POLLIN, 0};
      // The time-out bounds how late an abort is noticed.
      curl_multi_poll(multi, wakePipe_[0] >= 0 ? &wake : nullptr, wakePipe_[0] >= 0 ? 1 : 0, 100, nullptr);
      // Drained before the queue is taken again: a byte written after this point stays in the pipe
      // and ends the next poll at once.
      DrainWake();
    }
    for (auto& [easy, t] : transfers) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      curl_slist_free_all(t->requestHeaders);
    }
    curl_multi_cleanup(multi);
  }

  void StartSubmitted(CURLM* multi, std::unordered_map<CURL*, std::unique_ptr<Transfer>>& transfers) {
    for (auto& request : TakeSubmitted()) {
      auto t = std::make_unique<Transfer>();
      t->request = std::move(request);
      t->received = &Received(*t->request);
      CURL* easy = curl_easy_init();
      if (!easy) {
        Report(*t, HttpResult::ConnectionError, 0, "The HTTP client could not start a transfer");
        continue;
      }
      const HttpOptions& o = t->request->options();
      curl_easy_setopt(easy, CURLOPT_URL, t->request->url().c_str());
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
      // Redirects have a protocol list of their own, so an answer cannot send the transfer on to a
      // file: address, for example.
      curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, o.maxRedirects);
      curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, o.totalTimeoutMs);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
      // Keeps curl from using signals for its time-outs, which would not suit a process with
      // several threads.
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
      curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tavrin/1");
      // Refuses a body whose announced size is over the limit; OnBody catches those that announce
      // none.
      curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodyBytes));
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
      curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
      curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
      curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
      for (const std::string& h : o.headers) t->requestHeaders = curl_slist_append(t->requestHeaders, h.c_str());
      if (t->request->method() == HttpMethod::Post) {
        // Read in place: the transfer holds the request, and so its body, to the end.
        const std::string& body = t->request->body();
        // With the size given, curl does not look for a terminating zero, so a body holding zero
        // bytes is sent whole.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
        // No 100-continue round trip (and its second's wait) before a large body.
        t->requestHeaders = curl_slist_append(t->requestHeaders, "Expect:");
      }
      // curl keeps the pointer rather than a copy, so the list is freed only after the handle's
      // cleanup.
      if (t->requestHeaders) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->requestHeaders);
      curl_multi_add_handle(multi, easy);
      // Moving the unique_ptr leaves the Transfer at its address, so the pointers given to curl
      // above stay valid.
      transfers.emplace(easy, std::move(t));
    }
  }

  void DropAborted(CURLM* multi, std::unordered_map<CURL*, std::unique_ptr<Transfer>>& transfers) {
    for (auto it = transfers.begin(); it != transfers.end();) {
      if (!it->second->request->aborted()) {
        ++it;
        continue;
      }
      curl_multi_remove_handle(multi, it->first);
      curl_easy_cleanup(it->first);
      curl_slist_free_all(it->second->requestHeaders);
      Report(*it->second, HttpResult::ConnectionError, 0, "Request aborted");  // dropped on delivery
      it = transfers.erase(it);
    }
  }

  void CollectFinished(CURLM* multi, std::unordered_map<CURL*, std::unique_ptr<Transfer>>& transfers) {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      auto it = transfers.find(easy);
      if (it == transfers.end()) continue;
      Transfer& t = *it->second;
      long code = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
      char* effective = nullptr;
      curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective);
      if (effective) t.finalUrl = effective;
      // Read before the handle is removed, which invalidates msg.
      const CURLcode rc = msg->data.result;
      // curl counts any complete answer as OK, so a 404 arrives here with its body and headers,
      // and its status line becomes the error text.
      if (rc == CURLE_OK && code >= 400) {
        Report(t, HttpResult::ProtocolError, code, t.statusLine.empty() ? fmt::format("HTTP {0}", code) : t.statusLine);
      } else if (rc == CURLE_OK) {
        Report(t, HttpResult::Success, code, {});
      } else if (t.overLimit || rc == CURLE_FILESIZE_EXCEEDED) {
        Report(t, HttpResult::DataProcessingError, code,
               fmt::format("The response body is larger than {0} bytes", t.request->options().maxBodyBytes));
      } else {
        Report(t, HttpResult::ConnectionError, code, t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(rc));
      }
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      curl_slist_free_all(t.requestHeaders);
      transfers.erase(it);
    }
  }

  // Empties the transfer, request included, so it is called once per transfer, as the last use of
  // those fields; requestHeaders stays for the caller to free.
  void Report(Transfer& t, HttpResult result, long code, std::string error) {
    Worker::Report(std::move(t.request), result, code, std::move(error), std::move(t.body), std::move(t.headers),
                   std::move(t.finalUrl));
  }

  void DrainWake() {
    char buffer[64];
    while (wakePipe_[0] >= 0 && read(wakePipe_[0], buffer, sizeof buffer) > 0) {
    }
  }

  int wakePipe_[2] = {-1, -1};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace

std::unique_ptr<HttpClient::Worker> HttpClient::Worker::Make(HttpClient& client) {
  std::call_once(gCurlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  return std::make_unique<CurlWorker>(client);
}

// Looks through the null-terminated protocol list of the libcurl in use; one built with http but
// not https gives false.
bool HttpClient::Worker::Available() {
  std::call_once(gCurlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
  if (!info || !info->protocols) return false;
  bool http = false, https = false;
  for (const char* const* p = info->protocols; *p; ++p) {
    http = http || std::string_view(*p) == "http";
    https = https || std::string_view(*p) == "https";
  }
  return http && https;
}

}  // namespace engine::net
