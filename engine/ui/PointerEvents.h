#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::ui {

/// The pointer as the event system routes it, passed to every handler.
struct PointerEventData {
  Vec2 position{};  // reference-canvas pixels
  Vec2 delta{};     // since the last event
  Vec2 pressPosition{};
  Ref<GameObject> pressed;  // the object that took the press (a button)
  Ref<GameObject> dragged;  // the object that takes the drag (a scroll view)
  bool dragging = false;
  /// Cleared when the press turned into a drag: the release will not click.
  bool eligibleForClick = false;
  /// A handler may clear it in OnInitializePotentialDrag to drag at once (sliders).
  bool useDragThreshold = true;
};

// A component takes part in pointer routing by implementing these. Each event
// goes to the nearest object, from the hit graphic's upwards, that has a
// handler for it, and to every enabled handler on that object.

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
/// Pressed and released over the same object, without a drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
/// Touch screens: the finger comes over (or leaves) an object while down.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
/// On the press, before any drag, to the object that would take it.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine::ui
