/*
 * Shows a control's state by altering the surroundings that apply to it and all below it. The
 * header's pointer handlers count the fingers, and Affect turns that count into a tint and a
 * shrink.
 */
#include "platform/widgets/controls/Control.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Surroundings.h"

namespace fathom {
namespace {

constexpr Color kHeldTint{0.8f, 0.8f, 0.8f, 1};
constexpr Color kIdleTint{0.5f, 0.54f, 0.58f, 1};
constexpr float kDeepestSink = 0.06f;  // a share of its size
constexpr float kSinkWidth = 16;       // how much a large control's longer side shrinks

}  // namespace

void Control::Describe(Schema<Control>& schema) {
  schema.Field("interactable", &Control::interactable_);
  schema.Field("feedback", &Control::feedback_);
}

void Control::OnAttached(Keep keep) {
  Widget::OnAttached(keep);
  HitArea::Ensure(GetObject());
}

void Control::Affect(Surroundings& surroundings) const {
  if (!feedback_ || (interactable_ && fingers_ <= 0)) return;
  surroundings.tint = surroundings.tint * (interactable_ ? kHeldTint : kIdleTint);
  if (!interactable_) return;

  const Rect& rect = GetRect();
  // A control 100 long sinks by 0.06, and one 800 long by 16 / 800 = 0.02. The 1 keeps the divisor
  // above zero.
  const float sink = std::min(kDeepestSink, kSinkWidth / std::max({rect.Width(), rect.Height(), 1.0f}));
  // Keeps the centre still: for centre c, c * zoom * (1 - sink) plus c * zoom * sink is c * zoom
  // again. It needs the zoom from before the next line.
  surroundings.shift += GetObject().ToWorld({rect.LocalArea().Center(), 0}) * sink * surroundings.zoom;
  surroundings.zoom *= 1 - sink;
}

}  // namespace fathom
