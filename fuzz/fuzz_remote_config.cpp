// A remote-configuration answer body, taken and read into the values in force
// (seeds: an answer with every key the game reads).
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "game/services/remoteconfig/HttpRemoteConfigService.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"

using namespace Tavrin::Services;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HttpRemoteConfigService service(RemoteConfigSettings{});
  service.SetDefaultsAsync(RemoteConfigManager::Defaults(), nullptr);
  if (!service.TakeAnswer(std::vector<std::uint8_t>(data, data + size))) return 0;
  service.ActivateAsync(nullptr);
  (void)RemoteConfigManager::ReadRemoteData(service).ToString();
  return 0;
}
