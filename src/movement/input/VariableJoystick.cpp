/*
 * Adds modes to the stick that decide where its base stands and when it shows. A fixed base stays
 * visible at its starting place; otherwise the base is hidden until a press brings it under the
 * finger, and a release hides it again. In Dynamic mode the base also follows a finger that strays
 * too far. An optional sample image fills in for the hidden base of a Floating stick.
 */
#include "movement/input/VariableJoystick.h"

#include "platform/content/Schema.h"
#include "platform/widgets/Image.h"

namespace fathom {

FATHOM_REGISTER(VariableJoystick);

void VariableJoystick::Describe(Schema<VariableJoystick>& schema) {
  schema.Base<Joystick>();
  schema.Field("moveThreshold", &VariableJoystick::moveThreshold);
  schema.Field("joystickType", &VariableJoystick::joystickType);
  schema.Field("bUseMyJoySample", &VariableJoystick::bUseMyJoySample);
}

void VariableJoystick::SetMode(JoystickType type) {
  joystickType = type;
  if (type == JoystickType::Fixed) background->SetAnchoredPosition(fixedPosition);
  background->GetObject().SetActive(type == JoystickType::Fixed);
}

Ref<Image> VariableJoystick::MyJoySample() const {
  if (kMyJoySample) return kMyJoySample;
  // The child is optional, so callers check for null.
  const Ref<Object> child = GetObject().FindChild("JoyTexSample");
  return kMyJoySample = child ? child->Find<Image>() : nullptr;
}

void VariableJoystick::SetSampleStatus(bool open) {
  if (bUseMyJoySample && MyJoySample()) MyJoySample()->GetObject().SetActive(open);
}

void VariableJoystick::SetMyJoySample2ScreenPos(Vec2 screenPos) {
  if (MyJoySample()) MyJoySample()->GetRect().SetAnchoredPosition(ScreenPointToAnchoredPosition(screenPos));
}

Vec2 VariableJoystick::CurrentJoyCenterPosOnScreen() const {
  return joystickType == JoystickType::Floating ? background->AnchoredPosition()
                                                : Joystick::CurrentJoyCenterPosOnScreen();
}

void VariableJoystick::ClearJoyInputBeforeSet2Disable() {
  Joystick::ClearJoyInputBeforeSet2Disable();
  SetSampleStatus(true);
}

void VariableJoystick::OnPointerDown(const PointerEvent& event) {
  if (joystickType != JoystickType::Fixed) {
    // The base moves before Joystick takes the press, because the deflection is measured against
    // it.
    SetBackGround2ScreenPos(event.position);
    background->GetObject().SetActive(true);
  }
  Joystick::OnPointerDown(event);
  if (joystickType == JoystickType::Floating) SetSampleStatus(false);
}

void VariableJoystick::OnPointerUp(const PointerEvent& event) {
  if (joystickType != JoystickType::Fixed) background->GetObject().SetActive(false);
  Joystick::OnPointerUp(event);
  if (joystickType == JoystickType::Floating) SetSampleStatus(true);
}

void VariableJoystick::OnStarted() {
  Joystick::OnStarted();
  // Has to be stored before SetMode, which puts a fixed base back at this position.
  fixedPosition = background->AnchoredPosition();
  SetMode(joystickType);
}

void VariableJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius) {
  if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold) {
    // Only the excess moves the base: with a threshold of 1, a magnitude of 1.5 and a radius of
    // 100, it shifts by 50 towards the finger.
    background->SetAnchoredPosition(background->AnchoredPosition() + normalised * (magnitude - moveThreshold) * radius);
  }
  Joystick::HandleInput(magnitude, normalised, radius);
}

}  // namespace fathom
