/*
 * Turns pointer events into a deflection of at most 1 and moves the handle to match. Presses and
 * drags go through Deflect, which locks the axes, applies the dead zone and clips the length. A
 * release reports the last direction, centres the stick, and then reports a click or a slash.
 */
#include "movement/input/Joystick.h"

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"

namespace fathom {
namespace {

constexpr Vec2 kMiddle{0.5f};
constexpr Vec2 kWarmUpDeflection{-100.0f, 0.0f};
constexpr float kWarmUpSeconds = 0.2f;
constexpr float kHalfOctant = 22.5f;  // degrees

}  // namespace

FATHOM_REGISTER(Joystick);
FATHOM_REGISTER(FixedJoystick);

void Joystick::Describe(Schema<Joystick>& schema) {
  schema.Field("handleRange", &Joystick::handleRange);
  schema.Field("deadZone", &Joystick::deadZone);
  schema.Field("axisOptions", &Joystick::axisOptions);
  schema.Field("snapX", &Joystick::snapX);
  schema.Field("snapY", &Joystick::snapY);
  schema.Field("background", &Joystick::background);
  schema.Field("handle", &Joystick::handle);
  schema.Field("canvas", &Joystick::canvas);
}

float Joystick::Horizontal() const { return snapX ? Snap(input.x, AxisOptions::Horizontal) : input.x; }
float Joystick::Vertical() const { return snapY ? Snap(input.y, AxisOptions::Vertical) : input.y; }

float Joystick::Snap(float value, AxisOptions axis) const {
  if (value == 0) return 0;
  const float sign = value > 0 ? 1.0f : -1.0f;
  if (axisOptions != AxisOptions::Both) return sign;

  // An axis reads 0 only while the stick points nearly along the other, which makes eight directions.
  const float fromOtherAxis = Angle(glm::abs(input), axis == AxisOptions::Horizontal ? Vec2(0, 1) : Vec2(1, 0));
  return fromOtherAxis < kHalfOctant ? 0 : sign;
}

Area Joystick::BackGroundScreenRect() const {
  return {background->AnchoredPosition(), background->AnchoredPosition() + background->Size()};
}

void Joystick::SetBackGround2ScreenPos(Vec2 screenPos) {
  background->SetAnchoredPosition(ScreenPointToAnchoredPosition(screenPos));
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPos) const {
  const Rect& area = BaseRect();
  const std::optional<Vec2> local = area.ScreenToLocal(screenPos);
  // The local point counts from the area's pivot, an anchored position from the anchor. With the
  // pivot at 0.5, the anchor at 0 and a width of 200, the middle moves from 0 to 100.
  return local ? *local + (area.Pivot() - background->AnchorMax()) * area.Size() : Vec2();
}

void Joystick::Init2DoOnDrag() {
  Deflect(kWarmUpDeflection);
  After(kWarmUpSeconds, [this] { Init2DoOnDragStep2(); });
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  OnDrag(event);
  if (kStartPressOnCallBack) kStartPressOnCallBack(input);
  gestures_.Press(event.position);
}

void Joystick::OnDrag(const PointerEvent& event) {
  const Vec2 center = background->LocalToScreen({0, 0});
  // One unit is the radius in screen pixels: with a radius of 100 and a scale of 2, a pointer 100
  // pixels to the right gives 0.5.
  Deflect((event.position - center) / (Radius() * EnclosingCanvas()->ScaleFactor()));
  gestures_.Drag(event.position, event.delta);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
  // The direction must be read before Center clears it. The click and slash callbacks run
  // afterwards, and find the stick at rest.
  if (kReleaseCallBack) kReleaseCallBack(Direction());
  Center();

  const auto [click, slash] = gestures_.Release(event.position);
  if (click && kClickCallBack) kClickCallBack(*click);
  if (slash && kFunSlash) kFunSlash(*slash);
}

void Joystick::OnAttached(Keep keep) {
  Widget::OnAttached(keep);
  HitArea::Ensure(GetObject());
}

void Joystick::OnStarted() {
  SetHandleRange(handleRange);
  SetDeadZone(deadZone);
  if (!EnclosingCanvas()) Log::Error("The Joystick is not placed inside a canvas");

  // OnDrag takes the background's local origin for its centre, which holds only with the pivot in
  // the middle.
  background->SetPivot(kMiddle);
  handle->SetAnchors(kMiddle, kMiddle);
  handle->SetPivot(kMiddle);
  handle->SetAnchoredPosition({0, 0});
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2 /*radius*/) {
  // Lengths between the dead zone and 1 stay as they are, so with a dead zone of 0.2 the
  // deflection jumps from 0 to just over 0.2.
  if (magnitude <= deadZone) {
    input = {0, 0};
  } else if (magnitude > 1) {
    input = normalised;
  }
}

Ref<Canvas> Joystick::EnclosingCanvas() const { return canvas ? canvas : GetObject().FindAbove<Canvas>(); }

void Joystick::Deflect(Vec2 deflection) {
  bDragging = true;
  input = deflection;
  if (axisOptions == AxisOptions::Horizontal) input.y = 0;
  if (axisOptions == AxisOptions::Vertical) input.x = 0;
  // The axis lock comes first, so the length is that of the remaining axis: locked to the
  // horizontal, (0.9, 0.9) becomes 0.9 long and isn't clipped.
  HandleInput(Length(input), Normalized(input), Radius());
  handle->SetAnchoredPosition(input * Radius() * handleRange);
}

void Joystick::Center() {
  bDragging = false;
  input = {0, 0};
  handle->SetAnchoredPosition({0, 0});
}

}  // namespace fathom
