#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/InputEvent.h"
#include "platform/widgets/PointerEvent.h"

namespace fathom {

class Component;
class Object;

/// Follows each finger from press to release, and tells the widgets that it landed on.
class PointerRouter {
 public:
  void Take(const PointerInput& input);

 private:
  /// The components of one object that hear a press, or a drag.
  struct Audience {
    Ref<Object> object;
    std::vector<Ref<Component>> listeners;
  };

  struct Press {
    PointerEvent event;
    Audience pressed;
    Audience dragged;
    bool dragging = false;
  };

  template <typename Listener>
  static Audience FindAudience(Vec2 position, bool (Listener::*hears)() const);
  template <typename Listener>
  static void Tell(const Audience& audience, void (Listener::*notice)(const PointerEvent&), const PointerEvent& event);

  void Begin(const PointerInput& input);
  static void Follow(Press& press, Vec2 position);
  static void End(Press& press, bool mayClick);

  std::vector<Press> presses_;
};

}  // namespace fathom
