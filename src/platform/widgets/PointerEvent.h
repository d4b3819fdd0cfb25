#pragma once

#include "platform/core/Math.h"

namespace fathom {

class Node;
struct ReadScope;
template <class V>
struct Codec;

/// A moment of one press, in screen pixels.
struct PointerEvent {
  int pointer = 0;
  Vec2 position{0};
  Vec2 delta{0};  // since the press's last event
  Vec2 pressPosition{0};
};

/// An operation that `PointerEvents` calls by name may take the event as its parameter.
template <>
struct Codec<PointerEvent> {
  static void Read(const Node& node, PointerEvent& event, const ReadScope& scope);
};

/// For components that hear presses. A press goes to the nearest object with such a component, at or above the graphic
/// that caught it. The release goes to the same components, wherever the pointer is by then and even if they are
/// hidden.
class PressListener {
 public:
  virtual bool HearsPresses() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}

  /// After the release, if that was on the same widget.
  virtual void OnClick(const PointerEvent&) {}

 protected:
  ~PressListener() = default;
};

/// For components that hear drags, which find their object as presses do. If another object has the press, as a button
/// in a scroll view does, the drag begins only after some travel, and ends that press without a click.
class DragListener {
 public:
  virtual bool HearsDrags() const { return true; }

  /// At the press, which may or may not become a drag.
  virtual void OnGrabbed(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragListener() = default;
};

}  // namespace fathom
