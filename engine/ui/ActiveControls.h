#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/RenderTypes.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

/// One control on screen that takes the pointer, as scripts and tools see it.
struct ControlInfo {
  Ref<GameObject> object;
  std::string path;  // names from the scene root down, as ObjectPath writes them: "Canvas/PanelHome/BtnPlay"
  Rect rect;         // on the reference canvas, engine convention (origin bottom left, y up)
  std::string text;  // the text of its first label (on it or under it) drawn half opaque or more, else of its most
                     // opaque one: a switch shows ON or OFF as it stands; empty when it has none
  bool interactable = true;
};

/// "Root/Child/Object": the names from the object's scene root down to it, as a tap line can hold them:
/// a space or a slash in a name becomes '_' and parentheses are left out ("(Singleton) UIManager" is
/// "Singleton_UIManager").
std::string ObjectPath(const GameObject& object);

/// Every active object under a canvas with an enabled component that takes the
/// pointer (press, click or drag), sorted by path.
std::vector<ControlInfo> ActiveControls();

/// The controls whose path is `path` or ends with "/" + `path` (so a unique name alone finds its control).
std::vector<ControlInfo> FindControls(const std::vector<ControlInfo>& controls, std::string_view path);

/// The list as JSON for tools: rectangles counted from the top-left corner, y down, as in screenshots
/// and input scripts: {"frame": N, "controls": [{"path", "name", "x", "y", "width", "height", "text",
/// "interactable"}, ...]}.
std::string ControlsJson(const std::vector<ControlInfo>& controls, std::uint64_t frame);

}  // namespace engine::ui
