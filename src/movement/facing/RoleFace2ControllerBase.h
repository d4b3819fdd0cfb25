#pragma once

#include <algorithm>
#include <functional>

#include "foundation/events/EventOwners.h"

namespace fathom {

/// Turns a fish's model towards where its stick points, a fraction of the way in each physics step, into the poses of
/// the rotation tables. It also makes a fish thrash while it is being swallowed.
class RoleFace2ControllerBase : public EventRegeisterWrapMono<RoleFace2ControllerBase> {
 public:
  struct cInputLimitUnit {
    float AddjustedValue(float value) const { return value < fMin ? fMin : std::min(fMax, value); }
    void ResetSelf(Vec2 range) { *this = {range.x, range.y}; }

    float fMin = 0.0f;
    float fMax = 0.0f;
  };

  static void Describe(Schema<RoleFace2ControllerBase>& schema);

  /// The input after its bias, limits and ratio, which are applied when it is set.
  Vec2 MyRotateXYInputFromJoy() const { return kAddjustedMyRotateXYInputFromJoy; }
  void SetMyRotateXYInputFromJoy(Vec2 input);
  Vec2 DefaultXYInputAddjustment() const { return {DefaultXInputAddjustment, DefaultYInputAddjustment}; }
  // Closing a limit leaves its range as it is.
  void SetXInputLimit(bool open, Vec2 range = {});
  void SetYInputLimit(bool open, Vec2 range = {});

  /// Scales the turn factor, or stops doing so.
  void SetUseChangeRotation2TargetAddjustPer(bool use, float scale);
  float FinnalFace2RotationSpeed() const;

  /// Thrashes for seconds of real time.
  void Change2Struggle(float seconds);
  bool InStruggleRotation() const;

  Object& MyTargetBody() const { return GetObject(); }
  Vec3 MyTargetBodyForward() const { return GetObject().Forward(); }
  Vec3 CurrentFaceWorldDir() const { return GetObject().Forward(); }
  /// The stick input that points the way the fish faces.
  Vec2 CurrentFaceWorldDir2JoyStandard() const { return Normalized(Vec2(CurrentFaceWorldDir())); }
  void DoChangeMyLocalRotation(Quat target, float fraction);

  bool bUse = true;
  bool TempPauseFlag = false;
  bool bFace2DstActivated = false;          // whether the input turns the fish
  float ChangeFace2RoteteLerpSpeed = 0.2f;  // the turn factor: the fraction done in each physics step
  float ChangeRotation2TargetAddjustPer = 0.0f;

  float DefaultXInputAddjustment = 0.0f;
  float DefaultYInputAddjustment = 0.0f;
  bool UseXInputLimit = false;
  bool UseYInputLimit = false;
  bool bLockYRotationInput2Zero = false;

  /// The turn veto: true forbids turning that way.
  std::function<bool(Vec3)> FunGetIfInvalidOfSetMyRotation;

 private:
  void OnEnabled() override;
  void OnPhysicsUpdate() override;

  Vec2 WithLimits(Vec2 input) const;
  Vec2 WithFixedRatio(Vec2 input) const;
  bool HasInput() const;
  void Thrash();
  void AimAtInput();

  bool bActivateSelfWhenOnEnable = false;
  float fInputSingleMinValidValue = 0.1f;
  float fInertialReactionDurationAfterJoyStopped = 0.5f;  // seconds that a turn goes on once turning is off

  // Thrashing: the seconds between two poses, and the degrees by which each axis may change.
  float fChangeRotationStruggleIntervalMin = 0.1f;
  float fChangeRotationStruggleIntervalMax = 0.2f;
  float fMaxEureAngleForStruggle = 90.0f;

  // A fixed ratio of y to x, or without `bUseLimitY` of x to y.
  bool bUseLimitXYPer = false;
  bool bUseLimitY = true;
  float fPerLimit = 1.0f;

  Quat kQuCurrentTarget;
  Vec2 kAddjustedMyRotateXYInputFromJoy{0};
  cInputLimitUnit kInputXLimit;
  cInputLimitUnit kInputYLimit;
  bool bUseChangeRotation2TargetAddjustPer = false;
  float fLeftForQuAddjustTime = -1.0f;
  // In real time: when the thrashing ends, and when its next pose is due.
  double fStruggleEndTimeStamp = -1.0;
  double fLastTimeChangeStruggleRotation = -1.0;
};

}  // namespace fathom
