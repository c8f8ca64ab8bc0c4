/*
 * Decides whether a tap at a control's centre would land on it, and turns a path or name into that
 * point or a reason in words. One test, screen bounds and then a raycast, serves both the filtered
 * list and the explanation of a failed lookup. Nothing is kept between calls.
 */
#include "engine/app/TapTarget.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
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

std::optional<std::string> WhyOutOfReach(const ui::ControlInfo& control, const Input& input) {
  const Vec2 centre = control.rect.Center();
  // Points exactly on an edge count as on the screen.
  if (centre.x < 0 || centre.x > Input::kCanvasWidth || centre.y < 0 || centre.y > input.canvasHeight())
    return std::string("the control's centre is off the screen");
  // The pointer must reach it: a popup or a panel over it would take the tap instead.
  if (const ui::EventSystem* events = ui::EventSystem::Find()) {
    const ui::RaycastHit hit = events->Raycast(centre);
    // A hit on a child, such as a label inside a button, counts as the control; a hit on its
    // parent does not.
    if (!hit || !IsSelfOrAncestor(control.object.Get(), hit.object.Get()))
      return hit ? "it is covered by " + ui::ObjectPath(*hit.object) : std::string("nothing there takes the pointer");
  }
  return std::nullopt;
}

std::vector<ui::ControlInfo> ReachableControls(const Input& input) {
  std::vector<ui::ControlInfo> controls = ui::ActiveControls();
  std::erase_if(controls, [&](const ui::ControlInfo& c) { return WhyOutOfReach(c, input).has_value(); });
  return controls;
}

std::variant<Vec2, std::string> FindTapPoint(std::string_view path, const Input& input) {
  // Matched among the reachable ones, as --dump-ui lists them: a hidden namesake does not stand in the way.
  const std::vector<ui::ControlInfo> found = ui::FindControls(ReachableControls(input), path);
  if (found.size() > 1) return fmt::format("{0} controls match: {1}", found.size(), PathList(found));
  if (found.size() == 1) {
    if (!found.front().interactable) return std::string("the control is not interactable");
    return found.front().rect.Center();
  }
  // Nothing reachable matched, so search all active controls just to explain why.
  const std::vector<ui::ControlInfo> named = ui::FindControls(ui::ActiveControls(), path);
  if (named.empty()) return std::string("no active control has this path or name");
  // The dereference relies on this control having been filtered out above: with the same input and
  // unchanged objects, the test gives a reason again.
  if (named.size() == 1) return *WhyOutOfReach(named.front(), input);
  return fmt::format("{0} controls match and a tap reaches none of them: {1}", named.size(), PathList(named));
}

}  // namespace engine
