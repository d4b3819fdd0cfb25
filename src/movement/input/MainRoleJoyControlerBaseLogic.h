#pragma once

#include <string>
#include <vector>

#include "movement/input/InputControlerJoySticks.h"

namespace fathom {

class AnimatorHelper;
class RoleFace2ControllerBase;
class RolePhyHelper;
class SPLogicBase;
class SpeedControllerBase;
class SpeedInertiaControllerBase;
class SphereRayCollideSupport;

/// The input controller of the player's fish. Beyond reading the stick, it decides when the fish rushes, scales its
/// speed by how far the stick is pushed, lets it glide on after a release, and can keep it from swimming into rock.
class MainRoleJoyControlerBaseLogic : public InputControlerJoySticks {
 public:
  /// A band of the stick's deflection, and the speed that it adds.
  struct cJoyRangeSpeedAddjustmentUnit {
    static void Describe(Schema<cJoyRangeSpeedAddjustmentUnit>& schema);

    Vec2 kRange{0};          // from, and up to but not including; the rim is 1
    float fAddPerBy = 0.0f;  // 0.3 is 30 % faster
  };

  static void Describe(Schema<MainRoleJoyControlerBaseLogic>& schema);

  bool IfCouldUseJoySticksCurrentData() const override;
  bool IfCouldUseJoySticksCurrentDataBeforeRelease(Vec2 direction) const override;

  /// Whether the fish is rushing. This is the one rush state that the whole game reads.
  bool CurrentInRushOP() const;
  bool IfInRushStatus() const override { return CurrentInRushOP(); }
  /// Whether the player asks for a rush: the rush button under a second finger, or on a desktop left Shift.
  bool ClickedDownRush() const;
  void SetRushFlagInWindowsMode(bool rush) { bRushFlagInWindowsMode = rush; }
  bool SPCouldUse() const;
  /// A press arms the rush, and running out of SP disarms it until the next press.
  bool LogicPressDown2MaskFlag() const { return rushArmed_; }
  bool CurrentJoyRangeSpeedAddjustmentWorked() const { return iCurrentJoyRangeSpeedAddjustmentSID != 0; }

  /// Starts the glide at that velocity, or ends it.
  void HandleActivateInertiaSpeed(bool activate, Vec3 speed);

  // Whether rock is in the way of a turn or a move, if the fish is set to mind that.
  bool IfNeedStopLogicByCurrentDirForRotation(Vec3 direction) const;
  bool IfNeedStopLogicByCurrentDirForMove(Vec3 direction) const;

  Vec3 GetMyPosition() const { return GetObject().Position(); }

  Ref<SpeedControllerBase> MySpeedControllerBase() const { return speed_; }
  Ref<SpeedInertiaControllerBase> MySpeedInertiaControllerBase() const { return inertia_; }
  Ref<AnimatorHelper> MyAnimatorHelper() const { return animator_; }
  Ref<SPLogicBase> MySPLogicBase() const { return sp_; }
  Ref<SphereRayCollideSupport> MyRayCollideSupporter() const;
  Ref<RoleFace2ControllerBase> MyRoleFace2Controller() const;
  Ref<RolePhyHelper> MyRolePhyHelper() const;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnFrameUpdate() override;

  void InstallVetoes();
  void OnReleaseHoldJoy(Vec2 lastDirection);
  void UpdateRush();
  void UpdateSpeedBand();
  void UpdateRushArming();

  std::string kMyRoleModelSectionName;
  bool bRushFlagInWindowsMode = false;  // on a desktop, ask for the rush without a key
  float fSpeedUpPerForRush = 1.0f;      // 1 is twice as fast
  bool bUseSP = true;
  bool bUseJoyDifferentSpeedAddjustment = true;
  std::vector<cJoyRangeSpeedAddjustmentUnit> kJoyDifferentSpeedAddjustment;
  bool bUseInertiaSpeed = true;
  float fInertiaDuration = 1.125f;  // seconds
  float fInertiaSlerp = 0.035f;     // the fraction of the glide that is lost in each frame
  bool bIfNeedCheck2ForbideRotation = false;
  bool bIfNeedCheck2ForbideMove = false;

  Ref<SpeedControllerBase> speed_;
  Ref<SpeedInertiaControllerBase> inertia_;
  Ref<AnimatorHelper> animator_;
  Ref<SPLogicBase> sp_;
  mutable Ref<SphereRayCollideSupport> kRayCollideSupporter;
  mutable Ref<RoleFace2ControllerBase> kRoleFace2Controller;
  mutable Ref<RolePhyHelper> kRolePhyHelper;

  bool rushArmed_ = false;
  bool rushWasAskedFor_ = false;
  bool bLastInRushStatus = false;
  // Ids of the speed units of the rush and of the band; 0 for none.
  int iSpeederUsed = 0;
  int iCurrentJoyRangeSpeedAddjustmentSID = 0;
};

}  // namespace fathom
