#include "engine/net/HttpRequest.h"

namespace engine::net {

const char* ToString(HttpResult result) {
  switch (result) {
    case HttpResult::InProgress:
      return "InProgress";
    case HttpResult::Success:
      return "Success";
    case HttpResult::ConnectionError:
      return "ConnectionError";
    case HttpResult::ProtocolError:
      return "ProtocolError";
    case HttpResult::DataProcessingError:
      return "DataProcessingError";
  }
  return "Unknown";
}

void HttpRequest::Abort() {
  if (isDone()) return;
  aborted_.store(true, std::memory_order_relaxed);
  result_ = HttpResult::ConnectionError;
  error_ = "Request aborted";
}

void HttpRequest::Finish(HttpResult result, long code, std::string error, std::vector<std::uint8_t> data) {
  result_ = result;
  responseCode_ = code;
  error_ = std::move(error);
  data_ = std::move(data);
}

}  // namespace engine::net
