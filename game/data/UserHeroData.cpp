/*
 * Keeps the list of owned heroes, with at most one added per id by Recruit, and creates, finds and
 * levels them.
 */
#include "game/data/UserHeroData.h"

#include <algorithm>

#include "game/data/DataManager.h"
#include "game/data/DateText.h"

namespace Tavrin::Data {

UserHeroBasic::UserHeroBasic() : UserHeroBasic(1, 1) {}
UserHeroBasic::UserHeroBasic(std::int32_t heroId) : UserHeroBasic(heroId, 1) {}
UserHeroBasic::UserHeroBasic(std::int32_t heroId, std::int32_t heroLevel)
    : id(heroId), date(DateText::Stamp(engine::Clock::Now())), level(heroLevel) {}

void UserHeroBasic::UpgradeToNextLevel() {
  ++level;
  // This saves the manager's list, so a level raised on a copy of a hero is not stored.
  if (auto* dm = GamePlay::DataManager::Current()) dm->userHeroes.Save();
}

void UserHeroBasic::StartHero() { *this = UserHeroBasic(); }

std::vector<UserHeroBasic> UserHeroData::GetAllHeroes(bool tutorial) const {
  if (!tutorial) return heroes;
  // Tutorial heroes are built afresh at level 30 and leave the owned list alone.
  return {UserHeroBasic(1, 30), UserHeroBasic(2, 30), UserHeroBasic(3, 30)};
}

// The pointer leads into `heroes` and may dangle after a new hero is recruited.
UserHeroBasic* UserHeroData::GetHero(std::int32_t id) {
  auto it = std::find_if(heroes.begin(), heroes.end(), [id](const UserHeroBasic& h) { return h.id == id; });
  return it == heroes.end() ? nullptr : &*it;
}

const UserHeroBasic* UserHeroData::GetHero(std::int32_t id) const {
  return const_cast<UserHeroData*>(this)->GetHero(id);
}

void UserHeroData::BuyHero(const UnitDataDetail& hero) { AddNewHero(hero.data.id); }

void UserHeroData::AddNewHero(std::int32_t id) {
  Recruit(id);
  Save();
}

// Adds a level 1 hero without saving, and does nothing for one already owned; AddNewHero saves
// afterwards.
void UserHeroData::Recruit(std::int32_t id) {
  if (!HeroExisted(id)) heroes.emplace_back(id);
}

}  // namespace Tavrin::Data
