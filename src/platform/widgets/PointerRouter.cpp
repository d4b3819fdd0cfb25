/*
 * Follows each pointer from press to release and tells the components concerned. Begin finds one
 * audience for the press and one for a drag, and both are kept wherever the pointer goes. Follow
 * decides when movement becomes a drag, which may take the press away from its audience, and End
 * decides whether the release is a click.
 */
#include "platform/widgets/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "platform/core/Global.h"
#include "platform/core/Owner.h"
#include "platform/scene/Object.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/controls/TextField.h"

namespace fathom {
namespace {

constexpr float kDragThreshold = 20;  // screen pixels that a finger may wander and still be tapping

}  // namespace

// Climbs from the topmost graphic hit and stops at the first object with an enabled, willing
// listener. The audience is empty if there is none.
template <typename Listener>
PointerRouter::Audience PointerRouter::FindAudience(Vec2 position, bool (Listener::*hears)() const) {
  const Ref<Graphic> hit = Global<Interface>().GraphicAt(position);
  for (Ref<Object> object = hit ? &hit->GetObject() : nullptr; object; object = object->Parent()) {
    Audience audience{object, {}};
    for (const auto& component : object->Components()) {
      const auto* listener = dynamic_cast<const Listener*>(&*component);
      if (listener && component->IsEnabled() && (listener->*hears)()) audience.listeners.emplace_back(&*component);
    }
    if (!audience.listeners.empty()) return audience;
  }
  return {};
}

template <typename Listener>
void PointerRouter::Tell(const Audience& audience, void (Listener::*notice)(const PointerEvent&),
                         const PointerEvent& event) {
  for (const Ref<Component>& component : audience.listeners) {
    // Checked before each call, since an earlier notice may have removed this component.
    if (component) Guarded(component.Get(), [&] { (dynamic_cast<Listener&>(*component).*notice)(event); });
  }
}

void PointerRouter::Take(const PointerInput& input) {
  using enum PointerInput::Kind;
  const auto press = std::ranges::find(presses_, input.pointer, [](const Press& each) { return each.event.pointer; });
  if (press != presses_.end()) {
    // A release moves the press first, so that the drag hears the last stretch before it ends.
    if (input.kind == kMove || input.kind == kUp) Follow(*press, input.position);
    if (input.kind == kMove) return;
    // Everything but a move ends the press, and only a release may click. A second down for the
    // same pointer ends the old press, then begins a new one.
    End(*press, input.kind == kUp);
    presses_.erase(press);
  }
  if (input.kind == kDown) Begin(input);
}

void PointerRouter::Begin(const PointerInput& input) {
  // Both audiences are found before anyone is told, so a listener's reaction can't change who
  // hears this press.
  const Press& press = presses_.emplace_back(Press{{input.pointer, input.position, Vec2(0), input.position},
                                                   FindAudience(input.position, &PressListener::HearsPresses),
                                                   FindAudience(input.position, &DragListener::HearsDrags)});
  // Pressing anything without a text field takes the focus away.
  Global<Interface>().Focus(press.pressed.object ? press.pressed.object->Find<TextField>() : nullptr);
  Tell(press.pressed, &PressListener::OnPointerDown, press.event);
  Tell(press.dragged, &DragListener::OnGrabbed, press.event);
}

void PointerRouter::Follow(Press& press, Vec2 position) {
  if (position == press.event.position) return;
  press.event.delta = position - press.event.position;
  press.event.position = position;
  if (!press.dragged.object) return;

  if (!press.dragging) {
    // Only a press held by another object needs the travel: 15 pixels do nothing, 20 begin the
    // drag. Otherwise the first movement begins it.
    if (press.pressed.object && press.pressed.object != press.dragged.object) {
      if (glm::distance(position, press.event.pressPosition) < kDragThreshold) return;
      // Emptied as it is told, so End has nobody left to send a second release or a click.
      Tell(std::exchange(press.pressed, {}), &PressListener::OnPointerUp, press.event);
    }
    press.dragging = true;
    Tell(press.dragged, &DragListener::OnBeginDrag, press.event);
  }
  Tell(press.dragged, &DragListener::OnDrag, press.event);
}

void PointerRouter::End(Press& press, bool mayClick) {
  const PointerEvent& event = press.event;
  // Measured between press and release, so a drag that comes back to within 20 pixels may still
  // click.
  const bool wandered = press.dragging && glm::distance(event.position, event.pressPosition) >= kDragThreshold;
  // Settled before the release is told, because listeners may then move or hide what is under the
  // pointer.
  const bool clicked = mayClick && !wandered &&
                       FindAudience(event.position, &PressListener::HearsPresses).object == press.pressed.object;
  Tell(press.pressed, &PressListener::OnPointerUp, event);
  if (clicked) Tell(press.pressed, &PressListener::OnClick, event);
  if (press.dragging) Tell(press.dragged, &DragListener::OnEndDrag, event);
}

}  // namespace fathom
