#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

using Slot = detail::ObjectSlot;

// All engine objects live on the main thread, so the table needs no lock.
struct SlotTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used: a null id finds nothing
  std::vector<std::uint32_t> free;
};

// Never destroyed: objects that outlive main (statics) still find their slots.
SlotTable& Table() {
  static SlotTable& table = *new SlotTable;
  return table;
}

}  // namespace

Object::Object() {
  SlotTable& t = Table();
  std::uint32_t slot;
  if (!t.free.empty()) {
    slot = t.free.back();
    t.free.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back({});
    detail::objectSlots = {t.slots.data(), t.slots.size()};
  }
  t.slots[slot].object = this;
  id_ = {slot, t.slots[slot].generation};
}

Object::~Object() {
  SlotTable& t = Table();
  Slot& s = t.slots[id_.slot];
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;
  t.free.push_back(id_.slot);
}

Object* Object::FindLive(ObjectId id) { return Find(id); }

}  // namespace engine
