/*
 * Lists the UI objects a pointer can act on, lets callers look them up by path, and writes them
 * out as JSON. ActiveControls scans the world's components, keeps one entry per object, and
 * records path, rectangle, text and state as they are at that moment. FindControls and
 * ControlsJson work on that snapshot, so it goes stale as the UI changes and has to be taken
 * again.
 */
#include "engine/ui/ActiveControls.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

bool TakesThePointer(const Component& c) {
  return dynamic_cast<const IPointerDownHandler*>(&c) || dynamic_cast<const IPointerClickHandler*>(&c) ||
         dynamic_cast<const IBeginDragHandler*>(&c);
}

// The search starts at the object itself, so a control on the canvas's own object counts.
bool UnderACanvas(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o->GetComponent<Canvas>()) return true;
  return false;
}

std::string FirstLabelText(const GameObject& object) {
  std::vector<Label*> labels;
  object.GetComponentsInChildren(labels);
  for (const Label* label : labels)
    if (label->IsActiveAndEnabled() && !label->text.empty()) return label->text;
  return {};
}

// The first enabled Selectable in component order decides. An object without one, such as a bare
// click handler, counts as interactable.
bool Interactable(const GameObject& object) {
  for (const auto& c : object.components())
    if (const auto* s = dynamic_cast<const Selectable*>(c.get()); s && s->IsActiveAndEnabled())
      return s->IsInteractable();
  return true;
}

}  // namespace

std::string ObjectPath(const GameObject& object) {
  std::string path = object.name;
  for (const GameObject* o = object.parent(); o; o = o->parent()) path = o->name + "/" + path;
  return path;
}

std::vector<ControlInfo> ActiveControls() {
  std::vector<ControlInfo> controls;
  if (!Engine::HasCurrent()) return controls;
  std::vector<const GameObject*> seen;
  for (Component* c : Engine::Current().world().FindObjectsOfType<Component>()) {
    if (!TakesThePointer(*c)) continue;
    const GameObject& object = c->gameObject();
    // An object with several pointer components is listed once. It is marked before the rect and
    // canvas checks, so a rejected object is not tested again either.
    if (std::find(seen.begin(), seen.end(), &object) != seen.end()) continue;
    seen.push_back(&object);
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect || !UnderACanvas(object)) continue;
    controls.push_back({const_cast<GameObject*>(&object), ObjectPath(object), rect->CanvasRect(),
                        FirstLabelText(object), Interactable(object)});
  }
  // Siblings may share a name and so a path; the stable sort keeps those in the order they were
  // found.
  std::stable_sort(controls.begin(), controls.end(),
                   [](const ControlInfo& a, const ControlInfo& b) { return a.path < b.path; });
  return controls;
}

std::vector<ControlInfo> FindControls(const std::vector<ControlInfo>& controls, std::string_view path) {
  std::vector<ControlInfo> found;
  if (path.empty()) return found;
  for (const ControlInfo& c : controls) {
    const std::string_view p = c.path;
    const bool whole = p == path;
    // The slash check makes the match start at a whole name: "Play" finds "Canvas/Play" but not
    // "Canvas/BtnPlay". The size test comes first because the unsigned subtractions would wrap
    // around on a shorter path.
    const bool tail =
        p.size() > path.size() && p.substr(p.size() - path.size()) == path && p[p.size() - path.size() - 1] == '/';
    if (whole || tail) found.push_back(c);
  }
  return found;
}

std::string ControlsJson(const std::vector<ControlInfo>& controls, std::uint64_t frame) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const ControlInfo& c : controls) {
    // The reference may no longer resolve by now; the entry then keeps its stored path and gets an
    // empty name.
    const GameObject* object = c.object.Get();
    // The flip measures from the canvas top to the rectangle's upper edge: on a canvas 1080 high,
    // y 100 with height 50 has yMax 150 and is written as 930.
    list.push_back({{"path", c.path},
                    {"name", object ? object->name : std::string()},
                    {"x", c.rect.x},
                    {"y", CanvasSize().y - c.rect.yMax()},
                    {"width", c.rect.width},
                    {"height", c.rect.height},
                    {"text", c.text},
                    {"interactable", c.interactable}});
  }
  nlohmann::ordered_json out = {{"frame", frame}, {"controls", std::move(list)}};
  // Texts may carry bytes that are not UTF-8 (a broken translation): they are replaced, not fatal.
  return out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine::ui
