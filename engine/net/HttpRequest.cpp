/*
 * Ends a request in one of two ways, Abort from its owner or Finish from the client, and looks up
 * answer headers. Both set result_, which isDone reads.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace engine::net {

const char* ToString(HttpResult result) {
  switch (result) {
    case HttpResult::InProgress: return "InProgress";
    case HttpResult::Success: return "Success";
    case HttpResult::ConnectionError: return "ConnectionError";
    case HttpResult::ProtocolError: return "ProtocolError";
    case HttpResult::DataProcessingError: return "DataProcessingError";
  }
  return "Unknown";
}

const char* ToString(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
  }
  return "GET";
}

void HttpRequest::Abort() {
  // Keeps a late abort from overwriting a delivered outcome.
  if (isDone()) return;
  // Deliver checks this flag and skips Finish, so the result and error set below stay.
  aborted_.store(true, std::memory_order_relaxed);
  result_ = HttpResult::ConnectionError;
  error_ = "Request aborted";
}

void HttpRequest::Finish(HttpResult result, long code, std::string error, std::vector<std::uint8_t> data,
                         HttpHeaders headers) {
  result_ = result;
  responseCode_ = code;
  error_ = std::move(error);
  data_ = std::move(data);
  headers_ = std::move(headers);
}

std::string HttpRequest::header(std::string_view name) const {
  const auto same = [name](const auto& h) {
    // The four-iterator equal also compares lengths, so "ETag" does not match "ETags". With
    // repeated headers the first one wins.
    return std::equal(h.first.begin(), h.first.end(), name.begin(), name.end(), [](char a, char b) {
      // tolower is undefined for negative values, which a plain char may hold.
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  const auto it = std::find_if(headers_.begin(), headers_.end(), same);
  return it == headers_.end() ? std::string() : it->second;
}

}  // namespace engine::net
