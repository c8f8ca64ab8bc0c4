/*
 * Passes http and https addresses without blanks or double quotes to a single replaceable opener,
 * the system browser unless SetUrlOpener has set another.
 */
#include "engine/app/OpenUrl.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

bool SystemBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warning("The address {0} could not be opened: {1}", url, SDL_GetError());
  return false;
}

UrlOpener& Opener() {
  static UrlOpener opener = SystemBrowser;
  return opener;
}

bool IsWebAddress(std::string_view url) {
  for (std::string_view scheme : {"https://", "http://"})
    if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
  return false;
}

}  // namespace

bool OpenUrl(std::string_view url) {
  if (!IsWebAddress(url) || url.find_first_of(" \t\r\n\"") != std::string_view::npos) {
    Log::Warning("Not a web address, not opened: \"{0}\"", url);
    return false;
  }
  return Opener()(std::string(url));
}

UrlOpener SetUrlOpener(UrlOpener opener) {
  UrlOpener previous = std::move(Opener());
  // The move above leaves the stored opener unspecified, so it is assigned in either case; an
  // empty one would throw when called.
  Opener() = opener ? std::move(opener) : UrlOpener(SystemBrowser);
  return previous;
}

}  // namespace engine
