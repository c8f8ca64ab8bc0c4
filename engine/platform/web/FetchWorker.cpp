// HTTP in the browser: the page's own fetch (emscripten's Fetch API over
// XMLHttpRequest). Its callbacks come on the main thread between frames, so
// there is no thread here; the client delivers outcomes as on the desktop.
#include <emscripten/em_asm.h>
#include <emscripten/fetch.h>
#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/net/HttpWorker.h"

namespace engine::net {
namespace {

class FetchWorker;

// One transfer: the request and what it sends, kept alive as long as the fetch.
struct Transfer {
  FetchWorker* worker = nullptr;
  std::shared_ptr<HttpRequest> request;
  std::string body;                         // a POST's bytes; fetch reads them where they are
  std::vector<std::string> headerText;      // "Name", "value", ... as fetch wants them
  std::vector<const char*> headerPointers;  // into headerText, ended by a null
  bool finished = false;                    // reported; later callbacks of its fetch change nothing
};

// Closing a fetch still under way frees it while its XMLHttpRequest goes on (and
// would write into the freed memory when it ends): the request is stopped first.
void StopAndClose(emscripten_fetch_t* fetch) {
  EM_ASM({
    var xhr = Fetch.xhrs[$0 - 1];
    if (xhr) xhr.abort();
  }, fetch->id);
  emscripten_fetch_close(fetch);
}

// The address the answer came from, after any redirect the browser followed.
std::string ResponseUrl(emscripten_fetch_t* fetch) {
  const int copy = EM_ASM_INT(
      {
        var xhr = Fetch.xhrs[$0 - 1];
        if (!xhr || !xhr.responseURL) return 0;
        var size = lengthBytesUTF8(xhr.responseURL) + 1;
        var text = _malloc(size);
        stringToUTF8(xhr.responseURL, text, size);
        return text;
      },
      fetch->id);
  if (copy == 0) return {};
  char* url = reinterpret_cast<char*>(static_cast<std::intptr_t>(copy));
  std::string text(url);
  std::free(url);
  return text;
}

HttpHeaders ResponseHeaders(emscripten_fetch_t* fetch) {
  HttpHeaders headers;
  const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
  if (length == 0) return headers;
  std::string text(length + 1, '\0');
  emscripten_fetch_get_response_headers(fetch, text.data(), text.size());
  char** pairs = emscripten_fetch_unpack_response_headers(text.c_str());
  for (char** p = pairs; p && p[0] && p[1]; p += 2) {
    std::string_view value(p[1]);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) value.remove_suffix(1);
    headers.emplace_back(p[0], std::string(value));
  }
  emscripten_fetch_free_unpacked_response_headers(pairs);
  return headers;
}

class FetchWorker final : public HttpClient::Worker {
 public:
  explicit FetchWorker(HttpClient& client) : Worker(client) {}
  ~FetchWorker() override {
    for (auto& [fetch, transfer] : transfers_) {
      transfer->finished = true;
      StopAndClose(fetch);
    }
  }

  void Wake() override {
    for (auto& request : TakeSubmitted()) Start(std::move(request));
    std::vector<emscripten_fetch_t*> aborted;
    for (auto& [fetch, transfer] : transfers_)
      if (transfer->request->aborted()) aborted.push_back(fetch);
    for (emscripten_fetch_t* fetch : aborted) Finish(fetch, HttpResult::ConnectionError, "Request aborted");
  }

 private:
  void Start(std::shared_ptr<HttpRequest> request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->worker = this;
    transfer->request = std::move(request);
    const HttpOptions& o = transfer->request->options();
    for (const std::string& line : o.headers) {
      const auto colon = line.find(':');
      if (colon == std::string::npos) continue;
      std::string_view value = std::string_view(line).substr(colon + 1);
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      transfer->headerText.push_back(line.substr(0, colon));
      transfer->headerText.emplace_back(value);
    }
    for (const std::string& text : transfer->headerText) transfer->headerPointers.push_back(text.c_str());
    transfer->headerPointers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, ToString(transfer->request->method()));
    if (transfer->request->method() == HttpMethod::Post) {
      transfer->body = transfer->request->body();
      attr.requestData = transfer->body.data();
      attr.requestDataSize = transfer->body.size();
    }
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(o.totalTimeoutMs);
    attr.requestHeaders = transfer->headerPointers.data();
    attr.userData = transfer.get();
    attr.onsuccess = &OnDone;
    attr.onerror = &OnDone;
    attr.onprogress = &OnProgress;
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, transfer->request->url().c_str());
    if (!fetch) {
      Report(std::move(transfer->request), HttpResult::ConnectionError, 0, "The browser could not start a request");
      return;
    }
    transfers_.emplace(fetch, std::move(transfer));
  }

  static void OnProgress(emscripten_fetch_t* fetch) {
    auto* t = static_cast<Transfer*>(fetch->userData);
    if (t->finished) return;
    const std::size_t limit = t->request->options().maxBodyBytes;
    const std::uint64_t sofar = fetch->dataOffset + fetch->numBytes;
    Received(*t->request).store(static_cast<std::size_t>(sofar), std::memory_order_relaxed);
    if (fetch->totalBytes > limit || sofar > limit)
      t->worker->Finish(fetch, HttpResult::DataProcessingError,
                        fmt::format("The response body is larger than {0} bytes", limit));
  }

  static void OnDone(emscripten_fetch_t* fetch) {
    auto* t = static_cast<Transfer*>(fetch->userData);
    if (t->finished) return;
    const long code = fetch->status;
    if (code == 0)
      t->worker->Finish(fetch, HttpResult::ConnectionError, "The server could not be reached");
    else if (code >= 400)
      t->worker->Finish(fetch, HttpResult::ProtocolError,
                        fmt::format("HTTP {0}{1}{2}", code, fetch->statusText[0] ? " " : "", fetch->statusText));
    else if (fetch->numBytes > t->request->options().maxBodyBytes)
      t->worker->Finish(fetch, HttpResult::DataProcessingError,
                        fmt::format("The response body is larger than {0} bytes", t->request->options().maxBodyBytes));
    else
      t->worker->Finish(fetch, HttpResult::Success, {});
  }

  void Finish(emscripten_fetch_t* fetch, HttpResult result, std::string error) {
    auto it = transfers_.find(fetch);
    if (it == transfers_.end() || it->second->finished) return;
    it->second->finished = true;
    std::vector<std::uint8_t> body;
    if (result == HttpResult::Success) {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(fetch->data);
      body.assign(bytes, bytes + fetch->numBytes);
      Received(*it->second->request).store(body.size(), std::memory_order_relaxed);
    }
    const long code = result == HttpResult::ConnectionError ? 0 : fetch->status;
    Report(std::move(it->second->request), result, code, std::move(error), std::move(body), ResponseHeaders(fetch),
           ResponseUrl(fetch));
    StopAndClose(fetch);  // the transfer outlives the close, which may call back
    transfers_.erase(it);
  }

  std::unordered_map<emscripten_fetch_t*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace

std::unique_ptr<HttpClient::Worker> HttpClient::Worker::Make(HttpClient& client) {
  return std::make_unique<FetchWorker>(client);
}

// The page can always fetch; whether a server lets it (CORS) shows per request.
bool HttpClient::Worker::Available() { return true; }

}  // namespace engine::net
