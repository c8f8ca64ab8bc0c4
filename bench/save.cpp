// Save store timings: one basic-record save, and the start-up load of a
// seasoned player's every record. Targets: save < 0.5 ms median, load < 5 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/data/HeroSlotData.h"
#include "game/data/UserAnalyticData.h"
#include "game/data/UserBasicData.h"
#include "game/data/UserChapterData.h"
#include "game/data/UserEquipmentData.h"
#include "game/data/UserHeroData.h"
#include "game/data/UserTutorialData.h"

namespace {

namespace Data = Tavrin::Data;

/// A store in a fresh folder, removed afterwards.
struct BenchStore {
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavrin-bench-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    engine::SaveStore::SetDataFolder(folder);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  }
  ~BenchStore() {
    engine::SaveStore::CloseShared();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

void BM_SaveBasicRecord(benchmark::State& state) {
  BenchStore store;
  Data::UserBasicData user("Player 4242");
  for (auto _ : state) {
    ++user.coin;  // a new value every time, as the game saves after a change
    benchmark::DoNotOptimize(user.Save());
  }
}
BENCHMARK(BM_SaveBasicRecord)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

/// A player with 100 played levels, 50 weapons and 5 heroes.
void SaveSeasonedPlayer() {
  Data::UserBasicData("Player 4242").Save();
  Data::UserHeroData heroes;
  for (int id = 1; id <= 5; ++id) heroes.heroes.emplace_back(id, 10 + id);
  heroes.Save();
  Data::HeroSlotData slots = Data::HeroSlotData::CreateDefault();
  for (int i = 0; i < 4; ++i) slots.slots[static_cast<std::size_t>(i)].heroId = i + 1;
  slots.Save();
  Data::UserChapterData chapters = Data::UserChapterData::CreateDefault();
  chapters.items.clear();
  for (int c = 1; c <= 10; ++c)
    for (int l = 1; l <= 10; ++l) chapters.items.emplace_back(c, l, 1 + (c + l) % 3);
  chapters.Save();
  Data::UserEquipmentData equipment;
  for (int i = 0; i < 50; ++i)
    equipment.items.push_back({1 + i % 12, static_cast<Data::Rarity>(i % 6), Data::EquipmentType::WEAPON,
                               static_cast<Data::WeaponType>(1 + i % 3), 1 + i % 9, i < 5 ? i + 1 : -1});
  equipment.Save();
  Data::UserTutorialData tutorial;
  for (int i = 0; i < 12; ++i) tutorial.SaveToturial("STEP_" + std::to_string(i), engine::Clock::Now(), false);
  tutorial.isAllDone = true;
  tutorial.Save();
  Data::UserAnalyticData::Load();
}

void BM_LoadEveryRecord(benchmark::State& state) {
  BenchStore store;
  SaveSeasonedPlayer();
  for (auto _ : state) {
    // The start-up order; the analytics record counts the start and saves, as it does in the game.
    benchmark::DoNotOptimize(Data::UserBasicData::Load());
    benchmark::DoNotOptimize(Data::UserTutorialData::Load());
    benchmark::DoNotOptimize(Data::UserHeroData::Load());
    benchmark::DoNotOptimize(Data::HeroSlotData::Load());
    benchmark::DoNotOptimize(Data::UserChapterData::Load());
    benchmark::DoNotOptimize(Data::UserEquipmentData::Load());
    benchmark::DoNotOptimize(Data::UserAnalyticData::Load());
  }
}
BENCHMARK(BM_LoadEveryRecord)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
