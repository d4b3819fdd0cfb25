#pragma once

#include "movement/input/Joystick.h"

namespace fathom {

class Image;

FATHOM_ENUM(JoystickType, Fixed, Floating, Dynamic);

/// A stick whose base can come to the finger: a floating one jumps there at the press, and a dynamic one also trails
/// it. While a floating stick is released, an idle picture can show the player where to press.
class VariableJoystick : public Joystick {
 public:
  static void Describe(Schema<VariableJoystick>& schema);

  JoystickType MyJoyStickType() const { return joystickType; }
  void SetMode(JoystickType type);
  float MoveThreshold() const { return moveThreshold; }
  void SetMoveThreshold(float threshold) { moveThreshold = std::abs(threshold); }

  /// The idle picture, on the child "JoyTexSample".
  Ref<Image> MyJoySample() const;
  void SetUseMyJoySample(bool use) { bUseMyJoySample = use; }
  /// Does nothing unless the picture is in use.
  void SetSampleStatus(bool open);
  void SetMyJoySample2ScreenPos(Vec2 screenPos);

  Vec2 CurrentJoyCenterPosOnScreen() const override;
  void ClearJoyInputBeforeSet2Disable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnStarted() override;
  void HandleInput(float magnitude, Vec2 normalised, Vec2 radius) override;

  float moveThreshold = 1.0f;  // radii beyond which a dynamic base is dragged along
  JoystickType joystickType = JoystickType::Floating;
  bool bUseMyJoySample = false;

  Vec2 fixedPosition{0};
  mutable Ref<Image> kMyJoySample;
};

}  // namespace fathom
