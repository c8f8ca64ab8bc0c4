// A stored value read as every record the save keeps (seeds: a new player's
// records, one value a file).
#include "engine/storage/StoredCheck.h"
#include "fuzz/FuzzSupport.h"
#include "game/data/HeroSlotData.h"
#include "game/data/UserAnalyticData.h"
#include "game/data/UserBasicData.h"
#include "game/data/UserChapterData.h"
#include "game/data/UserEquipmentData.h"
#include "game/data/UserHeroData.h"
#include "game/data/UserTutorialData.h"
#include "game/services/remoteconfig/RemoteData.h"

namespace {

template <class T>
void Decode(std::string_view text) {
  engine::StoredCheck check;
  if (auto record = engine::DecodeStored<T>(text, check)) (void)nlohmann::json(*record).dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Tavrin::Data;
  const std::string_view text = fuzzsupport::Text(data, size);
  Decode<UserBasicData>(text);
  Decode<UserHeroData>(text);
  Decode<HeroSlotData>(text);
  Decode<UserChapterData>(text);
  Decode<UserEquipmentData>(text);
  Decode<UserTutorialData>(text);
  Decode<UserAnalyticData>(text);
  Decode<Tavrin::Services::RemoteData>(text);
  Decode<std::vector<std::int32_t>>(text);  // the chests' drop sequences
  return 0;
}
