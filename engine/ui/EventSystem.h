#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

/// Routes the one pointer (engine::Input, fed by the window or by
/// HeadlessApp::Press/Release) to the interface, once per frame after
/// LateUpdate: press, enter and exit, drag, release and click go to handlers
/// on the top-most graphic under the pointer and its parents (PointerEvents.h).
/// A press that moves more than `dragThreshold` under an object that takes
/// drags (a scroll view) becomes a drag: the pressed control gets its pointer
/// up at once and no click.
///
/// Each engine gets one, the first time a canvas is enabled.
class EventSystem : public EngineSystem {
 public:
  explicit EventSystem(Engine& engine) : engine_(engine) {}

  float dragThreshold = 20;  // reference-canvas pixels

  /// The current engine's event system, made on first use.
  static EventSystem& Get();
  /// The current engine's event system, or nullptr when it has none yet.
  static EventSystem* Find();
  /// Whether the pointer is over a graphic of the interface that takes the
  /// pointer (a button, a panel), so a tap there is not meant for the world.
  static bool IsPointerOverControl();

  /// The top-most graphic under `point` over every canvas.
  RaycastHit Raycast(Vec2 point) const;

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);

  void AfterUpdate() override;

 private:
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);
  void UpdateHover(GameObject* hit);

  Engine& engine_;
  std::vector<Canvas*> canvases_;  // in the order they were enabled
  mutable std::vector<Canvas*> byOrder_;
  PointerEventData data_;
  Ref<GameObject> hovered_;
  bool pressing_ = false;
};

}  // namespace engine::ui
