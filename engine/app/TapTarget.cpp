#include "engine/app/TapTarget.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/ActiveControls.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

bool IsSelfOrAncestor(const GameObject* ancestor, const GameObject* of) {
  for (const GameObject* o = of; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

std::string PathList(const std::vector<ui::ControlInfo>& controls) {
  std::string list;
  for (const ui::ControlInfo& c : controls) list += (list.empty() ? "" : ", ") + c.path;
  return list;
}

}  // namespace

std::variant<Vec2, std::string> FindTapPoint(std::string_view path, const Input& input) {
  const std::vector<ui::ControlInfo> found = ui::FindControls(ui::ActiveControls(), path);
  if (found.empty()) return std::string("no active control has this path or name");
  if (found.size() > 1) return fmt::format("{0} controls match: {1}", found.size(), PathList(found));
  const ui::ControlInfo& control = found.front();
  if (!control.interactable) return std::string("the control is not interactable");
  const Vec2 centre = control.rect.Center();
  if (centre.x < 0 || centre.x > Input::kCanvasWidth || centre.y < 0 || centre.y > input.canvasHeight())
    return std::string("the control's centre is off the screen");
  // The pointer must reach it: a popup or a panel over it would take the tap instead.
  if (const ui::EventSystem* events = ui::EventSystem::Find()) {
    const ui::RaycastHit hit = events->Raycast(centre);
    if (!hit || !IsSelfOrAncestor(control.object.Get(), hit.object.Get()))
      return hit ? "it is covered by " + ui::ObjectPath(*hit.object) : std::string("nothing there takes the pointer");
  }
  return centre;
}

}  // namespace engine
