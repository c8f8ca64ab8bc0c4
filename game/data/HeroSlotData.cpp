/*
 * Keeps the squad, that is, which hero stands in which place, and stores it as JSON. Lookups scan
 * the short list and hand out pointers into it, so these last only until the list is replaced.
 * Placing a hero swaps and saves in one call. The default squad and the JSON reader both fix the
 * number of places, which the rest relies on.
 */
#include "game/data/HeroSlotData.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "game/data/UserHeroData.h"

namespace Tavrin::Data {

HeroSlotData HeroSlotData::CreateDefault() {
  HeroSlotData d;
  for (int i = 0; i < SLOT_COUNT; ++i) d.slots.push_back({-1, i});
  return d;
}

std::vector<HeroSlot> HeroSlotData::GetAllSlot(bool isTutorial) const {
  if (!isTutorial) return slots;
  // Built afresh for each call, so the tutorial never touches the stored squad.
  return {{1, 0}, {2, 1}, {3, 2}, {-1, 3}};
}

bool HeroSlotData::SetSlot(std::int32_t slot, std::int32_t hero) {
  auto target = std::find_if(slots.begin(), slots.end(), [slot](const HeroSlot& s) { return s.slot == slot; });
  if (target == slots.end()) {
    engine::Log::Warning("The squad has no place {0}; hero {1} was not placed", slot, hero);
    return false;
  }
  // The former hero must be moved out before the next line overwrites it. With hero 5 in slot 0
  // and hero 7 in slot 2, placing 7 in slot 0 sends 5 to slot 2. A newcomer simply replaces the
  // former hero.
  if (HeroSlot* current = GetSlot(hero)) current->heroId = target->heroId;
  target->heroId = hero;
  Save();
  return true;
}

HeroSlot* HeroSlotData::GetSlot(std::int32_t hero) {
  auto it = std::find_if(slots.begin(), slots.end(), [hero](const HeroSlot& s) { return s.heroId == hero; });
  return it == slots.end() ? nullptr : &*it;
}

const HeroSlot* HeroSlotData::IsHeroExistedInSlot(std::int32_t hero) const {
  // The cast shares the search with GetSlot, which changes nothing itself.
  return const_cast<HeroSlotData*>(this)->GetSlot(hero);
}

HeroSlot* HeroSlotData::GetEmptySlot() {
  auto it = std::find_if(slots.begin(), slots.end(), [](const HeroSlot& s) { return s.IsEmpty(); });
  return it == slots.end() ? nullptr : &*it;
}

bool HeroSlotData::IsEmptySlot() const {
  return std::all_of(slots.begin(), slots.end(), [](const HeroSlot& s) { return s.IsEmpty(); });
}

bool HeroSlotData::IsAllSlotsExisted() const {
  return std::none_of(slots.begin(), slots.end(), [](const HeroSlot& s) { return s.IsEmpty(); });
}

std::string HeroSlotData::GetAnalyticEvent(const UserHeroData& roster) const {
  std::string text;
  for (std::size_t n = 0; n < slots.size(); ++n) {
    const HeroSlot& s = slots[n];
    const UserHeroBasic* owned = s.IsEmpty() ? nullptr : roster.GetHero(s.heroId);
    const std::string hero = owned ? fmt::format("{0}_{1}", s.heroId, owned->level) : fmt::format("{0}_?", s.heroId);
    if (n > 0) text += ',';
    // The position is the place in the list counted from 1, not the `slot` number.
    text += fmt::format("{0}_{1}", n + 1, hero);
  }
  return text;
}

void to_json(nlohmann::json& j, const HeroSlotData& d) { j = {{"slots", d.slots}}; }

void from_json(const nlohmann::json& j, HeroSlotData& d) {
  // Read into a local first, so a squad of the wrong size throws and leaves `d` as it was.
  auto slots = j.at("slots").get<std::vector<HeroSlot>>();
  if (slots.size() != HeroSlotData::SLOT_COUNT)
    throw std::invalid_argument(
        fmt::format("a squad of {0} places instead of {1}", slots.size(), HeroSlotData::SLOT_COUNT));
  d.slots = std::move(slots);
}

}  // namespace Tavrin::Data
