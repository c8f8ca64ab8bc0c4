/*
 * Decides whether a service address may be used, returning the reason for a refusal or nothing
 * when it is accepted. The checks run from the whole text inward: characters, scheme, authority,
 * then host. Later steps rely on earlier ones, since the authority is cut out on the assumption
 * that a known scheme is present.
 */
#include "game/services/settings/ServiceAddress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Tavrin::Services {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // The length test must come first, because std::equal reads as many characters of text as the
  // prefix has.
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// True for an empty text, so a host followed by a bare colon is accepted.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// "host:port" or "[v6]:port" -> the host part, lower case; empty when the authority is
// malformed ("[::1]evil.com", "host:port:more"), so a host cannot hide behind a known one.
std::string HostOf(std::string_view authority) {
  std::string_view host = authority, port;
  if (host.starts_with('[')) {
    const auto close = host.find(']');
    if (close == std::string_view::npos) return {};
    port = host.substr(close + 1);
    // The brackets stay part of the host: "[::1]:8080" splits into "[::1]" and ":8080", which
    // matches the bracketed form the caller compares with.
    host = host.substr(0, close + 1);
    if (!port.empty() && port.front() != ':') return {};
  } else if (const auto colon = host.find(':'); colon != std::string_view::npos) {
    // Cut at the first colon, so in "host:80:90" the port part is ":80:90" and fails the digit
    // check.
    port = host.substr(colon);
    host = host.substr(0, colon);
  }
  if (!port.empty() && !AllDigits(port.substr(1))) return {};
  std::string lower(host);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

std::optional<std::string> RefuseServiceAddress(std::string_view setting, std::string_view address) {
  if (address.empty()) return std::nullopt;
  const auto refuse = [&](std::string_view why) {
    return fmt::format("service setting \"{0}\": \"{1}\" is refused: {2}", setting, address, why);
  };
  if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
    return refuse("an address has no spaces or control characters");

  const bool https = StartsWithNoCase(address, "https://");
  const bool http = StartsWithNoCase(address, "http://");
  if (!https && !http) return refuse("only https:// addresses are accepted (http:// only on this machine, for tests)");
  const std::string_view rest = address.substr(address.find("://") + 3);
  // Without a path, query or fragment the search finds nothing and the whole rest is the
  // authority.
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty()) return refuse("the address names no host");
  // What precedes an "@" is user information and the real host follows it, so HostOf would judge
  // the wrong part.
  if (authority.find('@') != std::string_view::npos) return refuse("an address carries no user name or password");
  const std::string host = HostOf(authority);
  if (host.empty()) return refuse("the address names no host");
  // The whole lower-cased host must match, so a longer name that merely starts with "localhost"
  // does not pass.
  if (http && host != "127.0.0.1" && host != "localhost" && host != "[::1]")
    return refuse("only https:// addresses are accepted (http:// only on this machine, for tests)");
  return std::nullopt;
}

}  // namespace Tavrin::Services
