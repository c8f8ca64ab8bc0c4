/*
 * Turns the state of one pointer into calls on the interface's handlers, once a frame. AfterUpdate
 * starts a press, follows its moves and ends it; between presses nothing is sent, so hover lasts
 * only while the pointer is down. A step finds the top-most graphic over the canvases, climbs from
 * its object to the nearest handler and passes on the shared data_, which remembers the pressed
 * and dragged objects until the release. The canvas list holds plain pointers, so a canvas must be
 * removed before it is destroyed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace engine::ui {
namespace {

// The nearest object from `start` upwards with an enabled component that handles H.
template <class H>
GameObject* FindHandler(GameObject* start) {
  // Disabled components are skipped, so the search climbs past them to a parent that can answer.
  for (GameObject* o = start; o; o = o->parent())
    for (const auto& c : o->components())
      if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
  return nullptr;
}

// Calls `fn` on every enabled component of `object` that handles H.
template <class H, class F>
void Execute(GameObject* object, F fn) {
  if (!object) return;
  // By index: a handler may add components.
  for (std::size_t i = 0; i < object->components().size(); ++i) {
    Component* c = object->components()[i].get();
    if (auto* h = dynamic_cast<H*>(c); h && c->IsActiveAndEnabled()) fn(*h);
  }
}

bool IsSelfOrAncestor(const GameObject* ancestor, const GameObject* of) {
  for (const GameObject* o = of; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

}  // namespace

EventSystem& EventSystem::Get() {
  Engine& engine = Engine::Current();
  if (EventSystem* found = engine.GetSystem<EventSystem>()) return *found;
  return engine.AddSystem(std::make_unique<EventSystem>(engine));
}

EventSystem* EventSystem::Find() { return Engine::HasCurrent() ? Engine::Current().GetSystem<EventSystem>() : nullptr; }

bool EventSystem::IsPointerOverControl() {
  const EventSystem* events = Find();
  return events && events->Raycast(events->engine_.input().PointerPosition());
}

RaycastHit EventSystem::Raycast(Vec2 point) const {
  // Highest sorting order first, later canvases first among equals. An insertion
  // sort: there are a few canvases, and it needs no buffer.
  byOrder_.assign(canvases_.rbegin(), canvases_.rend());
  // The strict comparison keeps equals in place: canvases enabled as A 0, B 5, C 0 start as C, B,
  // A and end as B, C, A.
  for (std::size_t i = 1; i < byOrder_.size(); ++i)
    for (std::size_t j = i; j > 0 && byOrder_[j - 1]->sortingOrder < byOrder_[j]->sortingOrder; --j)
      std::swap(byOrder_[j - 1], byOrder_[j]);
  for (const Canvas* canvas : byOrder_)
    if (RaycastHit hit = canvas->Raycast(point)) return hit;
  return {};
}

void EventSystem::AddCanvas(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void EventSystem::RemoveCanvas(Canvas* canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

void EventSystem::AfterUpdate() {
  const Input& input = engine_.input();
  const Vec2 position = input.PointerPosition();
  if (input.GetPointerDown()) {
    if (pressing_) Release(data_.position);  // a release we never saw
    Press(position);
  }
  if (!pressing_) return;
  // Press has just stored this position, so a new press does not also move. If down and up are
  // reported in one frame, Release still follows and can click.
  if (position != data_.position) Move(position);
  if (input.GetPointerUp() || !input.GetPointer()) Release(position);
}

void EventSystem::Press(Vec2 position) {
  data_ = {};
  data_.position = data_.pressPosition = position;
  data_.eligibleForClick = true;
  pressing_ = true;

  GameObject* hit = Raycast(position).object.Get();
  UpdateHover(hit);
  GameObject* down = FindHandler<IPointerDownHandler>(hit);
  Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
  // A control that only takes clicks is remembered too, or Release would have nothing to compare
  // with its click target.
  data_.pressed = down ? down : FindHandler<IPointerClickHandler>(hit);
  GameObject* drag = FindHandler<IDragHandler>(hit);
  data_.dragged = drag;
  // Runs before any movement is judged, so the handler can still turn off useDragThreshold for
  // this press.
  Execute<IInitializePotentialDragHandler>(
      drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::Move(Vec2 position) {
  data_.delta = position - data_.position;
  data_.position = position;
  UpdateHover(Raycast(position).object.Get());

  GameObject* drag = data_.dragged.Get();
  if (!drag) return;
  if (!data_.dragging) {
    const float moved = (position - data_.pressPosition).Length();
    // Measured from the press, not from the last frame: with a threshold of 20, an offset of (12,
    // 16) is exactly 20 long and starts the drag.
    if (data_.useDragThreshold && moved < dragThreshold) return;
    data_.dragging = true;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    // An object that takes both the press and the drag stays pressed, and its pointer up waits for
    // Release.
    if (data_.pressed.Id() != data_.dragged.Id()) {
      // The drag takes the pointer from the pressed control: it lets go now and will not click.
      Execute<IPointerUpHandler>(data_.pressed.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
      data_.pressed.Reset();
      data_.eligibleForClick = false;
    }
  }
  Execute<IDragHandler>(data_.dragged.Get(), [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(Vec2 position) {
  data_.delta = position - data_.position;
  data_.position = position;
  pressing_ = false;

  GameObject* pressed = data_.pressed.Get();
  Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  GameObject* clickTarget = FindHandler<IPointerClickHandler>(Raycast(position).object.Get());
  // A click needs the release to find the same handler as the press; letting go elsewhere gives
  // only the pointer up.
  if (pressed && pressed == clickTarget && data_.eligibleForClick)
    Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  if (data_.dragging) Execute<IEndDragHandler>(data_.dragged.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });

  data_.pressed.Reset();
  data_.dragged.Reset();
  data_.dragging = false;
  UpdateHover(nullptr);  // the finger has left the screen
}

// Ancestors shared by the old and new hit get no event: moving between two buttons of one panel
// exits the first and enters the second, while the panel stays hovered.
void EventSystem::UpdateHover(GameObject* hit) {
  GameObject* old = hovered_.Get();
  if (old == hit) return;
  GameObject* common = nullptr;
  for (GameObject* o = old; o && hit; o = o->parent())
    if (IsSelfOrAncestor(o, hit)) {
      common = o;
      break;
    }
  hovered_ = hit;
  for (GameObject* o = old; o && o != common; o = o->parent())
    Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
  for (GameObject* o = hit; o && o != common; o = o->parent())
    Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

}  // namespace engine::ui
