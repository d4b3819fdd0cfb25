#pragma once

#include <optional>
#include <vector>

#include "movement/input/InputControlerPublicLogic.h"

namespace fathom {

class AnimatorHelper;
class RolePhyHelper;
class SpeedControllerBase;
class SpeedInertiaControllerBase;

/// An enemy's stick, which its AI pushes as a thumb would. How far it is pushed picks a speed band, whether it is
/// pushed switches the model between idling and moving, and letting it go leaves the fish gliding to a halt.
class EnemyJoyControlerBase : public InputControlerPublicLogic {
 public:
  struct cJoyRangeSpeedAddjustmentUnit {
    static void Describe(Schema<cJoyRangeSpeedAddjustmentUnit>& schema);

    Vec2 kRange{0};          // stick lengths from x up to, but without, y
    float fAddPerBy = 0.0f;  // 0.25 is a quarter faster
  };

  /// Where a gradual move of the stick is going.
  struct Glide {
    Vec2 input;
    float lerp;  // the fraction of the way in each frame
    float length;
  };

  static void Describe(Schema<EnemyJoyControlerBase>& schema);

  /// Turns the stick `lerp` of the way to a direction of any length, and pushes it as far as `level`, at most 1.
  void SetCurrentJoyInputBy(Vec2 direction, float lerp, float level);
  void SetCurrentJoyInputSingle(Vec2 direction, float level) { SetCurrentJoyInputBy(direction, 1.0f, level); }
  void ClearCurrentJoyInput() { SetCurrentJoyInputBy(Vec2(0), 1.0f, 0.0f); }
  /// Stores the vector just as it is.
  void SetCurrentJoyInput(Vec2 input) { kCurrentJoyInput = input; }

  /// Moves the stick gradually for seconds of real time, in place of any earlier glide.
  void SetContinousInput(std::optional<Glide> glide, float seconds);
  void StopCurrentContinousInput() { kEndInput.reset(); }
  bool CurrentInContinousInputStatus() const { return kEndInput.has_value(); }

  /// Without the forbidden axes.
  Vec2 CurrentJoyInput() const {
    if (!ActivatedThis) return Vec2(0);
    return {ForbiddenXInput ? 0.0f : kCurrentJoyInput.x, ForbiddenYInput ? 0.0f : kCurrentJoyInput.y};
  }
  Vec2 CurrentJoyInputStandard() const { return Normalized(CurrentJoyInput()); }
  Vec2 CurrentJoyInputDirV2() const { return CurrentJoyInputStandard(); }
  Vec3 CurrentJoyInputDirV3NoZ() const { return {CurrentJoyInputStandard(), 0.0f}; }
  float CurrentInputTotalLenPer() const { return Length(CurrentJoyInput()); }
  bool CurrentJoyRangeSpeedAddjustmentWorked() const { return kUsingJoyDifferentSpeedAddjustment != nullptr; }

  bool IfCouldUseJoySticksCurrentData() const final { return IfXWork(kDeadZone) || IfYWork(kDeadZone); }
  Vec2 GetSrcInput() const final { return CurrentJoyInput(); }
  Vec2 GetCurrentJoyInputStandard() const final { return CurrentJoyInputStandard(); }
  Vec3 GetCurrentJoyInputDirV3NoZNormalized() const final { return CurrentJoyInputDirV3NoZ(); }
  bool IfXWork(float limit) const final { return std::abs(CurrentJoyInput().x) > std::abs(limit); }
  bool IfYWork(float limit) const final { return std::abs(CurrentJoyInput().y) > std::abs(limit); }
  bool IfXWorkLeft() const final { return CurrentJoyInput().x < -kDeadZone; }
  bool IfXWorkRight() const final { return CurrentJoyInput().x > kDeadZone; }
  bool IfYWorkDown() const final { return CurrentJoyInput().y < -kDeadZone; }
  bool IfYWorkUp() const final { return CurrentJoyInput().y > kDeadZone; }
  bool IfInRushStatus() const final { return false; }

  bool ActivatedThis = true;
  bool ForbiddenXInput = false;
  bool ForbiddenYInput = false;

 private:
  static constexpr float kDeadZone = 0.001f;

  void OnCreated() override;
  void OnDisabled() override;
  void OnLateFrameUpdate() override;

  void StartCoasting();
  void StopCoasting();
  const cJoyRangeSpeedAddjustmentUnit* CurrentBand() const;
  void OnLoopChargeJoyRangeSpeedAddjustment();
  void OnLoopChangeMyAnimationState();
  void OnLoopMyContinousJoyInput();

  bool bUseJoyDifferentSpeedAddjustment = true;
  std::vector<cJoyRangeSpeedAddjustmentUnit> kJoyDifferentSpeedAddjustment;

  Vec2 kCurrentJoyInput{0};
  int iSIDOfInertia = 0;
  std::optional<Glide> kEndInput;
  double fEndContinousInputSetTimeStamp = -1;  // real time
  const cJoyRangeSpeedAddjustmentUnit* kUsingJoyDifferentSpeedAddjustment = nullptr;
  int iCurrentJoyRangeSpeedAddjustmentSID = 0;

  Ref<AnimatorHelper> kAnimatorHelper;
  Ref<SpeedInertiaControllerBase> kSpeedInertiaControllerBase;
  Ref<RolePhyHelper> kRolePhyHelper;
  Ref<SpeedControllerBase> kSpeedControllerBase;
};

}  // namespace fathom
