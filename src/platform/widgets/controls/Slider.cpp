/*
 * Keeps a value from 0 to 1, sets it from the finger's place along the track and shows it through
 * descendants named Fill and Handle, either of which may be absent. Changes go through SetValue,
 * which updates the look before telling listeners.
 */
#include "platform/widgets/controls/Slider.h"

#include "platform/content/Schema.h"
#include "platform/widgets/Image.h"

namespace fathom {

FATHOM_REGISTER(Slider);

void Slider::Describe(Schema<Slider>& schema) {
  schema.Field("value", &Slider::value_);
  schema.Field("interactable", &Slider::interactable_);
  schema.Field("onChange", &Slider::onChange_);
}

void Slider::SetValue(float value) {
  // A NaN fails the comparison and becomes 0.
  value = value > 0 ? Clamp01(value) : 0;
  if (value == value_) return;
  // Stored before anyone is told, so a listener that sets the same value again ends at the check
  // above.
  value_ = value;
  ShowValue();
  onChange_.Fire(Node::OfText(fmt::format("{}", value)));
  changed.Emit(value);
}

Ref<Image> Slider::FillImage() const {
  const Ref<Object> fill = GetObject().FindDescendant("Fill");
  return fill ? fill->Find<Image>() : nullptr;
}

void Slider::OnDrag(const PointerEvent& event) {
  const Ref<Object> handle = GetObject().FindDescendant("Handle");
  // The handle's anchors are fractions of its parent, so the finger is measured against that same
  // rectangle.
  const Rect& track = handle ? Rect::Of(*handle->Parent()) : GetRect();
  const std::optional<Vec2> local = track.ScreenToLocal(event.position);
  // On a track from -100 to 100, a finger at 50 gives 150 / 200 = 0.75. A track without width is
  // left alone, as it would divide by zero.
  if (local && track.Width() > 0) SetValue((local->x - track.LocalArea().min.x) / track.Width());
}

void Slider::OnAttached(Keep keep) {
  Widget::OnAttached(keep);
  if (interactable_) HitArea::Ensure(GetObject());
  // Shows the starting value without firing a change.
  ShowValue();
}

void Slider::ShowValue() {
  if (const Ref<Image> fill = FillImage(); fill && fill->GetFillWay() != FillWay::None) {
    fill->SetFill(value_);
  } else if (fill) {
    // An image with no fill way is stretched instead, its right anchor at the value.
    fill->GetRect().SetAnchors({0, 0}, {value_, 1});
  }
  if (const Ref<Object> handle = GetObject().FindDescendant("Handle")) {
    Rect::Of(*handle).SetAnchors({value_, 0.5f}, {value_, 0.5f});
  }
}

}  // namespace fathom
