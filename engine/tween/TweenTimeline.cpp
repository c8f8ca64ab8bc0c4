// How a tween's time becomes values: loops, direction, ease, and the timeline
// of a sequence with the tweens and callbacks placed on it.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

using namespace tweening;

namespace {

// Float frame steps must not leave a tween a hair short of its end.
constexpr double kTimeEpsilon = 1e-6;

/// Where a tween stands: which loop, how far into it, and whether all loops are done.
struct Playhead {
  int loop = 0;
  double position = 0;
  bool done = false;
};

Playhead Locate(const TweenRecord& r, double local) {
  if (r.loops > 0 && local + kTimeEpsilon >= r.duration * r.loops) return {r.loops - 1, r.duration, true};
  if (r.duration <= 0) return {};
  const double loop = std::min(std::floor((local + kTimeEpsilon) / r.duration), 2e9);
  return {static_cast<int>(loop), std::max(0.0, local - loop * r.duration), false};
}

bool Backward(const TweenRecord& r, int loop) { return r.loopType == LoopType::Yoyo && loop % 2 == 1; }

}  // namespace

void TweenManager::Apply(TweenRecord& r, int loop, double position) {
  double fraction = r.duration > 0 ? position / r.duration : 1;
  if (Backward(r, loop)) fraction = 1 - fraction;
  const auto t = static_cast<float>(fraction);
  const float eased = r.customEase ? r.customEase(t) : Evaluate(r.ease, t);
  const int increments = r.loopType == LoopType::Incremental ? loop : 0;
  std::visit(
      [&](auto& track) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(track)>, SequenceTrack>) track.Apply(eased, increments);
      },
      r.track);
}

void TweenManager::Render(std::uint32_t index, double time) {
  TweenRecord& r = Rec(index);
  if (r.TargetGone()) return KillRecord(index);  // never touch a destroyed object
  if (time < r.delay) {
    // Only a sequence running back over a nested tween shows its start again;
    // a restarted top-level tween showed it when restarted.
    if (r.started && r.IsNested()) ShowStart(index);
    return;
  }
  if (!r.started) {
    r.started = true;
    if (r.loops < 0 && r.duration <= 0) {
      Log::Warning("An endless tween of no length would loop forever within a frame; it plays once");
      r.loops = 1;
    }
    std::visit(
        [](auto& track) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(track)>, SequenceTrack>) track.Capture();
        },
        r.track);
    if (r.onStart) {
      r.onStart();
      if (!r.alive) return;
    }
  }
  const double local = time - r.delay;
  const Playhead p = Locate(r, local);
  if (r.IsSequence())
    RenderSequence(index, local);
  else
    Apply(r, p.loop, p.position);
  if (!r.alive) return;
  if (r.onUpdate) {
    r.onUpdate();
    if (!r.alive) return;
  }
  if (!p.done) {
    r.completeFired = false;
    return;
  }
  if (r.completeFired) return;
  r.completeFired = true;
  if (r.onComplete) {
    r.onComplete();
    if (!r.alive) return;
  }
  // A top-level tween ends here, unless its OnComplete restarted it.
  if (!r.IsNested() && r.completeFired) KillRecord(index);
}

void TweenManager::ShowStart(std::uint32_t index) {
  TweenRecord& r = Rec(index);
  if (r.TargetGone()) return KillRecord(index);
  auto* s = std::get_if<SequenceTrack>(&r.track);
  if (!s) return Apply(r, 0, 0);
  s->lastTime = -1;
  for (std::size_t k = s->items.size(); k-- > 0;)
    if (s->items[k].lastLocal > 0 && !RenderChild(index, k, 0)) return;
}

void TweenManager::RenderSequence(std::uint32_t index, double local) {
  TweenRecord& r = Rec(index);
  auto& s = std::get<SequenceTrack>(r.track);
  const double previous = s.lastTime;
  s.lastTime = local;
  const Playhead to = Locate(r, local);
  if (previous >= 0 && local < previous) {
    // Time ran back (a yoyo sequence around this one): show the state, fire nothing.
    RenderSequenceLoop(index, to.loop, to.position, to.position, false);
    return;
  }
  const Playhead from = previous < 0 ? Playhead{} : Locate(r, previous);
  // Every loop passed this frame is played out, so nothing in it is skipped.
  for (int loop = from.loop; loop <= to.loop; ++loop) {
    const bool first = loop == from.loop;
    const double fromPos = first ? from.position : 0;
    const double toPos = loop == to.loop ? to.position : r.duration;
    // A restart begins again at 0; a yoyo turns on the point it just reached.
    const bool includeFrom = first ? previous < 0 : r.loopType != LoopType::Yoyo;
    if (!RenderSequenceLoop(index, loop, fromPos, toPos, includeFrom)) return;
  }
}

bool TweenManager::RenderSequenceLoop(std::uint32_t index, int loop, double fromPos, double toPos, bool includeFrom) {
  TweenRecord& r = Rec(index);
  std::vector<SequenceItem>& items = std::get<SequenceTrack>(r.track).items;
  const bool backward = Backward(r, loop);
  const double length = r.duration;
  const double point = backward ? length - toPos : toPos;  // on the sequence's own timeline
  auto crossed = [&](const SequenceItem& item) {
    const double p = backward ? length - item.at : item.at;
    return (includeFrom ? p >= fromPos : p > fromPos) && p <= toPos;
  };
  auto fire = [&](SequenceItem& item) {
    item.callback();
    return r.alive;
  };
  // Tweens not reached go back to their start, latest first, so the earliest
  // one's start value is what shows. Callbacks met running backward fire here, in order.
  for (std::size_t k = items.size(); k-- > 0;) {
    SequenceItem& item = items[k];
    if (item.tween.generation == 0) {
      if (backward && crossed(item) && !fire(item)) return false;
    } else if (point < item.at && item.lastLocal > 0 && !RenderChild(index, k, 0)) {
      return false;
    }
  }
  // Tweens reached, earliest first, so the latest one's value is what shows.
  for (std::size_t k = 0; k < items.size(); ++k) {
    SequenceItem& item = items[k];
    if (item.tween.generation == 0) {
      if (!backward && crossed(item) && !fire(item)) return false;
      continue;
    }
    if (point < item.at) continue;
    const double local = std::min(point - item.at, item.length);
    if (local != item.lastLocal && !RenderChild(index, k, local)) return false;
  }
  return true;
}

bool TweenManager::RenderChild(std::uint32_t sequence, std::size_t item, double local) {
  TweenRecord& seq = Rec(sequence);
  SequenceItem& entry = std::get<SequenceTrack>(seq.track).items[item];
  entry.lastLocal = local;
  if (Find(entry.tween)) Render(entry.tween.index, local);
  return seq.alive;
}

}  // namespace engine
