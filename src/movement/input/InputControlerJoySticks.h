#pragma once

#include "movement/input/InputControlerPublicLogic.h"

namespace fathom {

class Joystick;

/// An input controller that reads the on-screen stick, and puts its clicks and slashes on the bus.
/// A stick that is hidden, or isn't there yet, gives no input.
class InputControlerJoySticks : public InputControlerPublicLogic {
 public:
  bool IfJoySticksActivated() const;
  void SetJoyStickEnable(bool enable);

  bool IfCouldUseJoySticksCurrentData() const override;
  /// The same test for the direction that the stick had when it was let go.
  virtual bool IfCouldUseJoySticksCurrentDataBeforeRelease(Vec2 direction) const;

  /// The deflection, at most 1 long.
  Vec2 GetJoySrcInput() const;
  float GetXInput() const { return GetJoySrcInput().x; }
  float GetYInput() const { return GetJoySrcInput().y; }

  Vec2 GetJoyInput() const { return Normalized(GetJoySrcInput()); }
  Vec2 GetSrcInput() const override { return GetJoyInput(); }
  Vec2 GetCurrentJoyInputStandard() const override { return GetJoyInput(); }
  Vec3 GetCurrentJoyInputDirV3NoZNormalized() const override { return {GetJoyInput(), 0.0f}; }

  bool IfXWork(float limit) const override { return Counts(limit, GetXInput()); }
  bool IfYWork(float limit) const override { return Counts(limit, GetYInput()); }
  bool IfXWorkLeft() const override { return IfXWork(kReadStick) && GetXInput() < 0; }
  bool IfXWorkRight() const override { return IfXWork(kReadStick) && GetXInput() > 0; }
  bool IfYWorkDown() const override { return IfYWork(kReadStick) && GetYInput() < 0; }
  bool IfYWorkUp() const override { return IfYWork(kReadStick) && GetYInput() > 0; }

  bool IfInRushStatus() const override { return false; }

 protected:
  static Ref<Joystick> Stick();

  void OnStarted() override;

  virtual void OnJoyClicked(Vec2 screenPos);
  virtual void OnJoySlashed(Vec2 travel);

 private:
  bool Counts(float limit, float stickValue) const;
};

}  // namespace fathom
