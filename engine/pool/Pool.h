#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/resources/Prefab.h"

namespace engine {

class PoolManager;
class PoolTemplate;

/// A named object pool. It lives on its own inactive root object in the scene
/// that was active when it was made, holds despawned instances under that root
/// and goes away with it; keep it as Ref<Pool> (or look it up by name) when it
/// may outlive you. Templates are told apart by name.
///
/// Policy for every template: a cap (> 0) limits its instances, spawned and
/// despawned together; a spawn at the cap despawns and reuses the oldest live
/// instance. Despawned instances beyond CULL_ABOVE and beyond the template's
/// preload are destroyed once they have stayed despawned for CULL_IDLE real
/// seconds, so bursts that come back every few seconds keep what they need.
/// Instances destroyed by others (Destroy, a scene unload) are skipped when met
/// and forgotten within a second. Once warm (instances made, lists grown) a
/// spawn and a despawn allocate nothing.
class Pool final : public Component {
 public:
  static constexpr int CULL_ABOVE = 10;
  static constexpr double CULL_IDLE = 5.0;

  ~Pool() override;

  const std::string& name() const { return name_; }

  /// Adds a template: `preload` instances are made now, inactive under the
  /// root; `cap` 0 means no cap. A name registered already is kept as it was.
  void Register(const Prefab& prefab, int preload, int cap);

  /// An instance, active at the place (its OnEnable runs each time); without a
  /// parent it becomes a root of the pool's scene. A template never registered
  /// is registered on the spot with no preload and no cap.
  GameObject* Spawn(const Prefab& prefab, Vec3 position, float rotation, GameObject* parent = nullptr);
  /// As above for a registered template's name; nullptr for an unknown name.
  GameObject* Spawn(std::string_view prefabName, Vec3 position, float rotation, GameObject* parent = nullptr);

  /// Deactivates the instance and puts it back under the root. Objects the pool
  /// does not own, and instances already despawned, are left alone (logged once).
  void Despawn(GameObject* object);
  void DespawnAll();

  bool IsSpawned(const GameObject* object) const;
  int LiveCount() const;
  int LiveCount(std::string_view prefabName) const;
  int DespawnedCount(std::string_view prefabName) const;

  /// Frame loop (through PoolManager::Tick): culls despawned instances.
  void Cull(double realTime);

 private:
  friend class GameObject;  // AddComponent: pools are made by PoolManager::Create only
  friend class PoolTemplate;
  Pool(PoolManager& manager, std::string poolName);

  static constexpr std::uint32_t NONE = UINT32_MAX;
  static constexpr double SWEEP_EVERY = 1.0;  // real seconds between looks for instances destroyed elsewhere

  struct Instance {
    Ref<GameObject> object;
    std::uint32_t templateIndex = 0;
    std::uint32_t older = NONE, newer = NONE;  // links of the template's live list
    bool spawned = false;
    double idleSince = 0;  // real time of its despawn
  };
  struct Template {
    Prefab prefab;
    int cap = 0;
    int keep = CULL_ABOVE;        // despawned instances never culled: the preload or CULL_ABOVE
    int instances = 0;            // spawned and despawned, including ones not yet noticed gone
    std::uint32_t oldest = NONE;  // live list, oldest spawn first
    std::uint32_t newest = NONE;
    std::vector<std::uint32_t> idle;  // despawned, most recent last
  };

  std::uint32_t FindTemplate(std::string_view prefabName) const;
  /// The template's index, registered on the spot (logged) when new; NONE for a template without a name.
  std::uint32_t TemplateFor(const Prefab& prefab);
  std::uint32_t AddTemplate(const Prefab& prefab, int preload, int cap);
  GameObject* SpawnFrom(std::uint32_t templateIndex, Vec3 position, float rotation, GameObject* parent);
  std::uint32_t TakeIdle(std::uint32_t templateIndex);
  std::uint32_t TakeOldestLive(std::uint32_t templateIndex);
  std::uint32_t MakeInstance(std::uint32_t templateIndex);
  void DespawnSlot(std::uint32_t slot);
  void Link(std::uint32_t slot);
  void Unlink(std::uint32_t slot);
  void Forget(std::uint32_t slot);
  void ForgetGone(Template& t);
  bool IsGone(std::uint32_t slot) const;
  int CountLive(const Template& t) const;

  PoolManager& manager_;
  std::string name_;
  std::vector<Template> templates_;
  std::vector<Instance> instances_;
  std::vector<std::uint32_t> freeSlots_;
  std::unordered_map<ObjectId, std::uint32_t> slotOf_;
  double nextSweepAt_ = 0;
  double now_ = 0;  // the real time of the latest Cull
};

}  // namespace engine
