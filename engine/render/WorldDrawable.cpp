/*
 * Keeps one list of enabled drawables for all engines, from which Collect picks one engine's in
 * drawing order. OnEnable notes the current engine and adds the object; OnDisable or the
 * destructor removes it. registered_ makes repeated calls harmless.
 */
#include "engine/render/WorldDrawable.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {
std::vector<WorldDrawable*>& Registered() {
  static std::vector<WorldDrawable*> all;
  return all;
}
std::uint64_t g_nextSequence = 1;
}  // namespace

WorldDrawable::~WorldDrawable() {
  if (registered_) std::erase(Registered(), this);
}

void WorldDrawable::OnEnable() {
  if (registered_) return;
  engine_ = Engine::HasCurrent() ? &Engine::Current() : nullptr;
  // A fresh number at each enabling puts a re-enabled object behind its equals.
  sequence_ = g_nextSequence++;
  registered_ = true;
  Registered().push_back(this);
}

void WorldDrawable::OnDisable() {
  if (!registered_) return;
  registered_ = false;
  auto& all = Registered();
  // Order in the list does not matter (drawing sorts), so swap out in place.
  auto it = std::find(all.begin(), all.end(), this);
  if (it != all.end()) {
    *it = all.back();
    all.pop_back();
  }
}

void WorldDrawable::Collect(const Engine& engine, std::vector<WorldDrawable*>& out) {
  out.clear();
  for (WorldDrawable* d : Registered())
    if (d->engine_ == &engine) out.push_back(d);
  // std::sort is not stable, so sequence_ has to settle equal orders.
  std::sort(out.begin(), out.end(), [](const WorldDrawable* a, const WorldDrawable* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->sequence_ < b->sequence_;
  });
}

}  // namespace engine
