/*
 * Hands out reusable objects per template and takes them back. Each instance has a slot in
 * instances_, found from its object through slotOf_, and at rest sits either in its template's
 * live list, linked from oldest to newest spawn, or in its idle list, ordered by despawn. A spawn
 * takes the newest idle instance, then the oldest live one if the cap is reached, and otherwise
 * makes one. Cull advances the clock that stamps despawns and destroys surplus from the front of
 * the idle list.
 */
#include "engine/pool/Pool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/pool/PoolManager.h"

namespace engine {

// The clock starts at the current time rather than 0, so instances idle before the first Cull do
// not count as long idle.
Pool::Pool(PoolManager& manager, std::string poolName)
    : manager_(manager), name_(std::move(poolName)), now_(Engine::Current().time().unscaledTime) {}

Pool::~Pool() { manager_.Unregister(this); }

void Pool::Register(const Prefab& prefab, int preload, int cap) {
  if (prefab.name.empty()) {
    Log::Error("Pool \"{0}\": a template without a name cannot be registered", name_);
    return;
  }
  if (FindTemplate(prefab.name) != NONE) {
    Log::Warning("Pool \"{0}\": template \"{1}\" is registered already; kept as it was", name_, prefab.name);
    return;
  }
  if (preload < 0 || cap < 0) {
    Log::Warning("Pool \"{0}\": template \"{1}\" has preload {2} and cap {3}; negatives taken as 0", name_, prefab.name,
                 preload, cap);
    preload = std::max(preload, 0);
    cap = std::max(cap, 0);
  }
  if (cap > 0 && preload > cap) {
    Log::Warning("Pool \"{0}\": template \"{1}\" preloads {2} above its cap {3}; preloading {3}", name_, prefab.name,
                 preload, cap);
    preload = cap;
  }
  AddTemplate(prefab, preload, cap);
}

std::uint32_t Pool::AddTemplate(const Prefab& prefab, int preload, int cap) {
  const auto index = static_cast<std::uint32_t>(templates_.size());
  // The idle floor is the larger of the preload and CULL_ABOVE: a preload of 4 keeps 10, one of 25
  // keeps 25.
  templates_.push_back(Template{prefab, cap, std::max(preload, CULL_ABOVE), 0, NONE, NONE, {}});
  for (int i = 0; i < preload; ++i) {
    const std::uint32_t slot = MakeInstance(index);
    templates_[index].idle.push_back(slot);
  }
  return index;
}

std::uint32_t Pool::FindTemplate(std::string_view prefabName) const {
  for (std::size_t i = 0; i < templates_.size(); ++i)
    if (templates_[i].prefab.name == prefabName) return static_cast<std::uint32_t>(i);
  return NONE;
}

std::uint32_t Pool::TemplateFor(const Prefab& prefab) {
  // Only the name is compared, so a different prefab with a registered name spawns the registered
  // one.
  const std::uint32_t index = FindTemplate(prefab.name);
  if (index != NONE) return index;
  if (prefab.name.empty()) {
    Log::Once(LogLevel::Error, fmt::format("Pool \"{0}\": a template without a name cannot be spawned", name_));
    return NONE;
  }
  // Pools are prepared before play: a template met only now allocates during play.
  Log::Once(LogLevel::Warning,
            fmt::format("Pool \"{0}\": \"{1}\" was not registered; registered with no preload and no cap", name_,
                        prefab.name));
  return AddTemplate(prefab, 0, 0);
}

GameObject* Pool::Spawn(const Prefab& prefab, Vec3 position, float rotation, GameObject* parent) {
  const std::uint32_t index = TemplateFor(prefab);
  return index == NONE ? nullptr : SpawnFrom(index, position, rotation, parent);
}

GameObject* Pool::Spawn(std::string_view prefabName, Vec3 position, float rotation, GameObject* parent) {
  const std::uint32_t index = FindTemplate(prefabName);
  if (index == NONE) {
    Log::Once(LogLevel::Warning, fmt::format("Pool \"{0}\": no template \"{1}\" to spawn", name_, prefabName));
    return nullptr;
  }
  return SpawnFrom(index, position, rotation, parent);
}

GameObject* Pool::SpawnFrom(std::uint32_t templateIndex, Vec3 position, float rotation, GameObject* parent) {
  std::uint32_t slot = TakeIdle(templateIndex);
  if (slot == NONE) slot = TakeOldestLive(templateIndex);
  if (slot == NONE) slot = MakeInstance(templateIndex);

  GameObject* object = instances_[slot].object.Get();
  // Marked and linked before activation, so an OnEnable hook that despawns its own object finds it
  // live.
  instances_[slot].spawned = true;
  Link(slot);
  object->SetParent(parent, false);
  object->transform().SetPosition(position);
  object->transform().SetRotation(rotation);
  object->SetActive(true);  // last, so OnEnable sees the new place
  return object;
}

std::uint32_t Pool::TakeIdle(std::uint32_t templateIndex) {
  auto& idle = templates_[templateIndex].idle;
  while (!idle.empty()) {
    // The most recent is reused first, which leaves the others ageing at the front, where Cull
    // looks.
    const std::uint32_t slot = idle.back();
    idle.pop_back();
    if (!IsGone(slot)) return slot;
    Forget(slot);
  }
  return NONE;
}

std::uint32_t Pool::TakeOldestLive(std::uint32_t templateIndex) {
  for (;;) {
    const Template& t = templates_[templateIndex];
    // With cap 3 and three live, the oldest is reused. If that one turns out to be destroyed,
    // forgetting it lowers instances to 2 and the next pass returns NONE, so the caller makes a
    // new one.
    if (t.cap <= 0 || t.instances < t.cap || t.oldest == NONE) return NONE;
    const std::uint32_t slot = t.oldest;
    Unlink(slot);
    if (IsGone(slot)) {
      Forget(slot);  // destroyed by someone else: frees room under the cap
      continue;
    }
    // Out of both lists and no longer marked spawned, it cannot be taken or despawned again by an
    // OnDisable hook.
    instances_[slot].spawned = false;
    instances_[slot].object->SetActive(false);  // it leaves one life before the next begins
    return slot;
  }
}

std::uint32_t Pool::MakeInstance(std::uint32_t templateIndex) {
  // Made under the inactive root, so the template's components wake only when spawned.
  GameObject* object = Instantiate(templates_[templateIndex].prefab, {}, 0, &gameObject());
  object->SetActive(false);

  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(instances_.size());
    instances_.emplace_back();
  }
  instances_[slot] = Instance{object, templateIndex, NONE, NONE, false, now_};
  slotOf_[object->Id()] = slot;

  Template& t = templates_[templateIndex];
  // Idle instances count towards the cap as well. The reserve below doubles, so the idle list's
  // capacity goes to at least 2, 6 and 14 as the count reaches 1, 3 and 7.
  ++t.instances;
  // Room for every instance to be despawned, so a despawn never grows the list.
  if (t.idle.capacity() < static_cast<std::size_t>(t.instances))
    t.idle.reserve(2 * static_cast<std::size_t>(t.instances));
  return slot;
}

void Pool::Despawn(GameObject* object) {
  if (!object) {
    Log::Once(LogLevel::Warning, fmt::format("Pool \"{0}\": despawn of no object ignored", name_));
    return;
  }
  const auto it = slotOf_.find(object->Id());
  if (it == slotOf_.end()) {
    Log::Once(LogLevel::Warning,
              fmt::format("Pool \"{0}\": \"{1}\" is not one of its instances; despawn ignored", name_, object->name));
    return;
  }
  // Without this check a second despawn would list the slot as idle twice, and two spawns could
  // share one object.
  if (!instances_[it->second].spawned) {
    Log::Once(LogLevel::Warning,
              fmt::format("Pool \"{0}\": \"{1}\" was despawned already; despawn ignored", name_, object->name));
    return;
  }
  DespawnSlot(it->second);
}

void Pool::DespawnSlot(std::uint32_t slot) {
  Instance& instance = instances_[slot];
  // Copied out now, because a spawn from the OnDisable hook can grow instances_ and leave the
  // instance reference dangling.
  const std::uint32_t templateIndex = instance.templateIndex;
  GameObject* object = instance.object.Get();
  instance.spawned = false;
  instance.idleSince = now_;
  Unlink(slot);
  // OnDisable may spawn or despawn; marked first, so it can neither take nor despawn this one again.
  object->SetActive(false);
  object->SetParent(&gameObject(), false);
  // Listed as idle only after the hook has run, and looked up by index since the hook may have
  // added a template.
  templates_[templateIndex].idle.push_back(slot);
}

void Pool::DespawnAll() {
  for (std::uint32_t index = 0; index < templates_.size(); ++index) {
    // Only the instances live now: ones spawned by OnDisable hooks stay.
    int left = CountLive(templates_[index]);
    // left excludes destroyed instances, so dropping one does not lower it. With three live and a
    // hook that spawns a fourth, the newcomer is linked at the newest end and stays.
    while (left > 0 && templates_[index].oldest != NONE) {
      const std::uint32_t slot = templates_[index].oldest;
      if (IsGone(slot)) {
        Unlink(slot);
        Forget(slot);
        continue;
      }
      DespawnSlot(slot);
      --left;
    }
  }
}

void Pool::Cull(double realTime) {
  now_ = realTime;
  const bool sweep = realTime >= nextSweepAt_;
  if (sweep) nextSweepAt_ = realTime + SWEEP_EVERY;
  for (Template& t : templates_) {
    if (sweep) ForgetGone(t);  // instances destroyed elsewhere stop holding room under the cap
    // The least recently used sit at the front; cull those that have waited long enough.
    std::size_t culled = 0;
    // Stamps grow from front to back as the clock advances, so the first one too recent ends the
    // scan. With 14 idle and keep 10, at most 4 go in one call.
    while (t.idle.size() - culled > static_cast<std::size_t>(t.keep) &&
           realTime - instances_[t.idle[culled]].idleSince >= CULL_IDLE) {
      const std::uint32_t slot = t.idle[culled++];
      if (!IsGone(slot)) Destroy(instances_[slot].object.Get());
      Forget(slot);
    }
    if (culled > 0) t.idle.erase(t.idle.begin(), t.idle.begin() + static_cast<std::ptrdiff_t>(culled));
  }
}

void Pool::ForgetGone(Template& t) {
  for (std::uint32_t slot = t.oldest; slot != NONE;) {
    // Read first, since Unlink and Forget both reset the links.
    const std::uint32_t next = instances_[slot].newer;
    if (IsGone(slot)) {
      Unlink(slot);
      Forget(slot);
    }
    slot = next;
  }
  std::erase_if(t.idle, [this](std::uint32_t slot) {
    if (!IsGone(slot)) return false;
    Forget(slot);
    return true;
  });
}

bool Pool::IsSpawned(const GameObject* object) const {
  if (!object) return false;
  const auto it = slotOf_.find(object->Id());
  return it != slotOf_.end() && instances_[it->second].spawned && !IsGone(it->second);
}

int Pool::LiveCount() const {
  int count = 0;
  for (const Template& t : templates_) count += CountLive(t);
  return count;
}

int Pool::LiveCount(std::string_view prefabName) const {
  const std::uint32_t index = FindTemplate(prefabName);
  return index == NONE ? 0 : CountLive(templates_[index]);
}

int Pool::DespawnedCount(std::string_view prefabName) const {
  const std::uint32_t index = FindTemplate(prefabName);
  if (index == NONE) return 0;
  const auto& idle = templates_[index].idle;
  return static_cast<int>(std::count_if(idle.begin(), idle.end(), [this](std::uint32_t s) { return !IsGone(s); }));
}

int Pool::CountLive(const Template& t) const {
  int count = 0;
  for (std::uint32_t s = t.oldest; s != NONE; s = instances_[s].newer)
    if (!IsGone(s)) ++count;
  return count;
}

bool Pool::IsGone(std::uint32_t slot) const {
  const GameObject* object = instances_[slot].object.Get();
  // An object waiting to be destroyed counts as gone already, so it is not handed out again.
  return !object || object->IsPendingDestroy();
}

void Pool::Link(std::uint32_t slot) {
  // The slot must not be in the list already, or its old neighbours would keep pointing at it.
  Instance& instance = instances_[slot];
  Template& t = templates_[instance.templateIndex];
  instance.older = t.newest;
  instance.newer = NONE;
  if (t.newest != NONE)
    instances_[t.newest].newer = slot;
  else
    t.oldest = slot;
  t.newest = slot;
}

void Pool::Unlink(std::uint32_t slot) {
  // Removing B from A, B, C makes A and C neighbours. A slot that has no older neighbour and is
  // not the oldest is in no list, and the call changes nothing.
  Instance& instance = instances_[slot];
  Template& t = templates_[instance.templateIndex];
  // clang-format off
  if (instance.older != NONE) instances_[instance.older].newer = instance.newer;
  else if (t.oldest == slot) t.oldest = instance.newer;
  else return;  // not in the live list
  if (instance.newer != NONE) instances_[instance.newer].older = instance.older;
  else t.newest = instance.older;
  // clang-format on
  instance.older = instance.newer = NONE;
}

void Pool::Forget(std::uint32_t slot) {
  // The slot number can be reused by the next MakeInstance, so callers take it out of the live or
  // idle list as well; a leftover entry would then point at another instance.
  Instance& instance = instances_[slot];
  // Uses the id kept in the Ref, as the object itself may be gone.
  slotOf_.erase(instance.object.Id());
  --templates_[instance.templateIndex].instances;
  instance = Instance{};
  freeSlots_.push_back(slot);
}

}  // namespace engine
