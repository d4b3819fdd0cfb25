/*
 * Passes presses and drags to operations bound in content. Fire stores the event in a global slot
 * and hands the binding a placeholder, and the codec fills an operation's PointerEvent argument
 * from that slot.
 */
#include "platform/widgets/controls/PointerEvents.h"

#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/controls/Control.h"

namespace fathom {

FATHOM_REGISTER(PointerEvents);

namespace {

/// Arguments travel to an operation as content, so the event goes by a placeholder and is fetched from here.
struct EventInFlight {
  PointerEvent event;
};

}  // namespace

void Codec<PointerEvent>::Read(const Node&, PointerEvent& event, const ReadScope&) {
  // Ignores the node, so whatever content stands there, the argument is the event stored last.
  event = Global<EventInFlight>().event;
}

void PointerEvents::Describe(Schema<PointerEvents>& schema) {
  schema.Field("onDown", &PointerEvents::onDown_);
  schema.Field("onUp", &PointerEvents::onUp_);
  schema.Field("onClick", &PointerEvents::onClick_);
  schema.Field("onBeginDrag", &PointerEvents::onBeginDrag_);
  schema.Field("onDrag", &PointerEvents::onDrag_);
  schema.Field("onEndDrag", &PointerEvents::onEndDrag_);
}

bool PointerEvents::HearsPresses() const {
  // One bound press event is enough to hear them all; the unbound ones fire empty bindings.
  return IsLive() && !(onDown_.IsEmpty() && onUp_.IsEmpty() && onClick_.IsEmpty());
}

bool PointerEvents::HearsDrags() const {
  return IsLive() && !(onBeginDrag_.IsEmpty() && onDrag_.IsEmpty() && onEndDrag_.IsEmpty());
}

void PointerEvents::OnAttached(Keep keep) {
  Widget::OnAttached(keep);
  HitArea::Ensure(GetObject());
}

bool PointerEvents::IsLive() const {
  const Ref<Control> control = GetObject().Find<Control>();
  // An object without a control is live, as nothing can switch it off.
  return !control || control->IsInteractable();
}

void PointerEvents::Fire(const Binding& binding, const PointerEvent& event) {
  // Must precede the firing, during which the arguments are read.
  Global<EventInFlight>().event = event;
  binding.Fire(Node::OfText("the pointer event"));
}

}  // namespace fathom
