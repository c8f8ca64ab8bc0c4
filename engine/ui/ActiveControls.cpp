#include "engine/ui/ActiveControls.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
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

// How opaque a label is drawn within its control: its tint and the groups between them.
float AlphaWithin(const Label& label, const GameObject& control) {
  float alpha = static_cast<float>(label.color.a) / 255.0f;
  for (const GameObject* o = &label.gameObject(); o; o = o->parent()) {
    if (const auto* group = o->GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
    if (o == &control) break;
  }
  return alpha;
}

// The text the player reads on the control: its first label drawn at least half opaque, else the most
// opaque one, so a switch that fades one caption out for the other shows the one in view.
std::string ShownText(const GameObject& object) {
  std::vector<Label*> labels;
  object.GetComponentsInChildren(labels);
  const Label* faint = nullptr;
  float faintAlpha = 0;
  for (const Label* label : labels) {
    if (!label->IsActiveAndEnabled() || label->text.empty()) continue;
    const float alpha = AlphaWithin(*label, object);
    if (alpha >= 0.5f) return label->text;
    if (!faint || alpha > faintAlpha) {
      faint = label;
      faintAlpha = alpha;
    }
  }
  return faint ? faint->text : std::string();
}

// A name as a tap line can write it: no spaces (the line's separator), slashes (the path's) or parentheses.
void AppendPathName(std::string& path, const std::string& name) {
  for (const char c : name) {
    if (c == '(' || c == ')') continue;
    path += c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' ? '_' : c;
  }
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
  std::vector<const GameObject*> chain;
  for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
  std::string path;
  for (auto o = chain.rbegin(); o != chain.rend(); ++o) {
    if (!path.empty()) path += '/';
    AppendPathName(path, (*o)->name);
  }
  return path;
}

std::vector<ControlInfo> ActiveControls() {
  std::vector<ControlInfo> controls;
  if (!Engine::HasCurrent()) return controls;
  std::vector<const GameObject*> seen;
  for (Component* c : Engine::Current().world().FindObjectsOfType<Component>()) {
    if (!TakesThePointer(*c)) continue;
    const GameObject& object = c->gameObject();
    if (std::find(seen.begin(), seen.end(), &object) != seen.end()) continue;
    seen.push_back(&object);
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect || !UnderACanvas(object)) continue;
    controls.push_back({const_cast<GameObject*>(&object), ObjectPath(object), rect->CanvasRect(), ShownText(object),
                        Interactable(object)});
  }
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
    list.push_back({{"path", c.path},
                    {"name", c.path.substr(c.path.rfind('/') + 1)},  // as a tap line names it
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
