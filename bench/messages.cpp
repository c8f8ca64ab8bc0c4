// One immediate broadcast with int data, as the currency messages are sent;
// 100 subscribers must cost under 5 us.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app/HeadlessApp.h"

using namespace engine;

namespace {

struct CoinLabel {
  int coins = 0;
  void OnCoin(const Message& m) {
    if (const int* before = m.Data<int>()) coins = *before;
  }
};

struct CoinScreen : Component {
  int coins = 0;
  void OnCoin(const Message& m) {
    if (const int* before = m.Data<int>()) coins = *before;
  }
};

// Arg: subscribers. Plain objects and engine components (whose life is checked per call).
void BM_BroadcastIntToSubscribers(benchmark::State& state) {
  HeadlessApp app;
  Messenger& messenger = Messenger::Get();
  const auto count = static_cast<std::size_t>(state.range(0));
  std::vector<CoinLabel> labels(count / 2);
  for (CoinLabel& l : labels) messenger.AddListener("UPDATE_CURRENCY_COIN", &l, &CoinLabel::OnCoin);
  for (std::size_t i = labels.size(); i < count; ++i) {
    auto* screen = CreateGameObject("screen")->AddComponent<CoinScreen>();
    messenger.AddListener("UPDATE_CURRENCY_COIN", screen, &CoinScreen::OnCoin);
  }

  int amount = 0;
  for (auto _ : state) messenger.Broadcast("UPDATE_CURRENCY_COIN", std::any(++amount));
  benchmark::DoNotOptimize(labels.data());
}
BENCHMARK(BM_BroadcastIntToSubscribers)->Arg(1)->Arg(100);

}  // namespace
