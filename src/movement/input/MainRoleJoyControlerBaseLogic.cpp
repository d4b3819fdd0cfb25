/*
 * Runs the fish's stick control frame by frame: it tells the animator whether the fish is steered,
 * switches the rush on and off, and matches a speed bonus to the stick's deflection. These steps
 * share one gate, IfCouldUseJoySticksCurrentData, so an invalid spell holds off rush and band
 * alike. Rush and band each own one speed unit, whose id is kept so that it can be taken back. A
 * release passes the last speed used to the inertia controller, and a new drag ends that glide.
 * OnCreated finds the components that the frame update uses, so it has to run first.
 */
#include "movement/input/MainRoleJoyControlerBaseLogic.h"

#include <algorithm>
#include <utility>

#include "app/events/ControlEvents.h"
#include "foundation/switches/DistancedGBSwitchUnitsManager.h"
#include "foundation/utilities/UT_Helper.Platform.h"
#include "movement/facing/RoleFace2ControllerBase.h"
#include "movement/input/Joystick.h"
#include "movement/input/SPLogicBase.h"
#include "movement/sensing/SphereRayCollideSupport.h"
#include "movement/speed/RolePhyHelper.h"
#include "movement/speed/SpeedControllerBase.h"
#include "movement/speed/SpeedInertiaControllerBase.h"
#include "platform/content/Schema.h"
#include "platform/input/Input.h"
#include "roles/animation/AnimatorHelper.h"
#include "ui/controls/JoyRaycastMask.h"
#include "ui/controls/UIJoyOPButtons.h"
#include "ui/controls/UIJoyPart.h"

namespace fathom {
namespace {

// How widely the fish feels for rock, in degrees either side.
constexpr float kTurnVetoCone = 60.0f;
constexpr float kMoveVetoCone = 30.0f;

/// The walls around the stick stand only while the stick is there.
void UpdateTouchMask() {
  // Either may be absent; the mask is then left as it is, and the next frame tries again.
  const Ref<UIJoyPart> panel = UIJoyPart::Instance();
  const Ref<JoyRaycastMask> mask = JoyRaycastMask::Instance();
  if (panel && mask) mask->OpenOrCloseSelf(!panel->JoyStickDetailInactived());
}

}  // namespace

FATHOM_REGISTER(MainRoleJoyControlerBaseLogic);

void MainRoleJoyControlerBaseLogic::cJoyRangeSpeedAddjustmentUnit::Describe(
    Schema<cJoyRangeSpeedAddjustmentUnit>& schema) {
  schema.Field("kRange", &cJoyRangeSpeedAddjustmentUnit::kRange);
  schema.Field("fAddPerBy", &cJoyRangeSpeedAddjustmentUnit::fAddPerBy);
}

void MainRoleJoyControlerBaseLogic::Describe(Schema<MainRoleJoyControlerBaseLogic>& schema) {
  using Self = MainRoleJoyControlerBaseLogic;
  schema.Base<InputControlerJoySticks>();
  schema.Field("kMyRoleModelSectionName", &Self::kMyRoleModelSectionName).NamesChild();
  schema.Field("bRushFlagInWindowsMode", &Self::bRushFlagInWindowsMode);
  schema.Field("fSpeedUpPerForRush", &Self::fSpeedUpPerForRush);
  schema.Field("bUseSP", &Self::bUseSP);
  schema.Field("bUseJoyDifferentSpeedAddjustment", &Self::bUseJoyDifferentSpeedAddjustment);
  schema.Field("kJoyDifferentSpeedAddjustment", &Self::kJoyDifferentSpeedAddjustment);
  schema.Field("bUseInertiaSpeed", &Self::bUseInertiaSpeed);
  schema.Field("fInertiaDuration", &Self::fInertiaDuration);
  schema.Field("fInertiaSlerp", &Self::fInertiaSlerp);
  schema.Field("bIfNeedCheck2ForbideRotation", &Self::bIfNeedCheck2ForbideRotation);
  schema.Field("bIfNeedCheck2ForbideMove", &Self::bIfNeedCheck2ForbideMove);
}

bool MainRoleJoyControlerBaseLogic::IfCouldUseJoySticksCurrentData() const {
  return !InInvalidStatus() && InputControlerJoySticks::IfCouldUseJoySticksCurrentData();
}

bool MainRoleJoyControlerBaseLogic::IfCouldUseJoySticksCurrentDataBeforeRelease(Vec2 direction) const {
  return !InInvalidStatus() && InputControlerJoySticks::IfCouldUseJoySticksCurrentDataBeforeRelease(direction);
}

// The arming flag alone isn't enough: it is refreshed at the end of the frame, so asking for the
// button again here ends the rush in the very frame of its release.
bool MainRoleJoyControlerBaseLogic::CurrentInRushOP() const {
  return rushArmed_ && ClickedDownRush() && IfCouldUseJoySticksCurrentData() && SPCouldUse();
}

bool MainRoleJoyControlerBaseLogic::ClickedDownRush() const {
  if (!UT_Helper::IfCurrentMobileSystem()) return bRushFlagInWindowsMode || Input::IsHeld(Key::kLeftShift);
  const Ref<UIJoyOPButtons> buttons = UIJoyOPButtons::Instance();
  // One finger steers and the other presses, hence the two touches.
  return Input::TouchCount() >= 2 && buttons && buttons->PressDownOnMyButton();
}

// Without bUseSP the rush is unlimited, and sp_ is not touched at all.
bool MainRoleJoyControlerBaseLogic::SPCouldUse() const { return !bUseSP || sp_->SPCanUse(); }

void MainRoleJoyControlerBaseLogic::HandleActivateInertiaSpeed(bool activate, Vec3 speed) {
  if (!bUseInertiaSpeed) return;
  if (activate) {
    inertia_->ActivateInertiaController(Id(), speed, fInertiaDuration, fInertiaSlerp);
  } else {
    inertia_->InactivateInertiaController(Id());
  }
}

bool MainRoleJoyControlerBaseLogic::IfNeedStopLogicByCurrentDirForRotation(Vec3 direction) const {
  // The setting is tested first, so a fish that doesn't mind rock needs no collide supporter.
  return bIfNeedCheck2ForbideRotation && MyRayCollideSupporter()->IfWouldCollide(direction, kTurnVetoCone);
}

bool MainRoleJoyControlerBaseLogic::IfNeedStopLogicByCurrentDirForMove(Vec3 direction) const {
  return bIfNeedCheck2ForbideMove && MyRayCollideSupporter()->IfWouldCollide(direction, kMoveVetoCone);
}

Ref<SphereRayCollideSupport> MainRoleJoyControlerBaseLogic::MyRayCollideSupporter() const {
  // Looked up on first use and then kept. A search that finds nothing is repeated on the next
  // call.
  if (!kRayCollideSupporter) kRayCollideSupporter = GetObject().FindBelow<SphereRayCollideSupport>();
  return kRayCollideSupporter;
}

Ref<RoleFace2ControllerBase> MainRoleJoyControlerBaseLogic::MyRoleFace2Controller() const {
  if (!kRoleFace2Controller) kRoleFace2Controller = GetObject().FindBelow<RoleFace2ControllerBase>();
  return kRoleFace2Controller;
}

Ref<RolePhyHelper> MainRoleJoyControlerBaseLogic::MyRolePhyHelper() const {
  if (!kRolePhyHelper) kRolePhyHelper = GetObject().Find<RolePhyHelper>();
  return kRolePhyHelper;
}

void MainRoleJoyControlerBaseLogic::OnCreated() {
  speed_ = GetObject().Find<SpeedControllerBase>();
  inertia_ = GetObject().Find<SpeedInertiaControllerBase>();
  sp_ = GetObject().Find<SPLogicBase>();
  // The model child must already exist under that name, as the animator is fetched straight
  // through it.
  animator_ = GetObject().FindChild(kMyRoleModelSectionName)->Find<AnimatorHelper>();
}

void MainRoleJoyControlerBaseLogic::OnEnabled() {
  AddRegeistID([this](const E_MainPlayerJoyInvalidTime& event) {
    event.bOpenInvalid ? Set2Invalid(event.fInvalidColdTimeLen) : ClearInvalid();
  });
}

void MainRoleJoyControlerBaseLogic::OnStarted() {
  // The base starts first, so the callbacks set below replace any that it gives the stick.
  InputControlerJoySticks::OnStarted();
  if (const Ref<Joystick> stick = Stick()) {
    stick->kStartPressOnCallBack = nullptr;
    stick->kReleaseCallBack = [self = Ref(this)](Vec2 lastDirection) {
      // The stick can outlive the fish, so a late release has to find out whether the fish is
      // still there.
      if (self) self->OnReleaseHoldJoy(lastDirection);
    };
  }
  InstallVetoes();
  if (const auto switches = DistancedGBSwitchUnitsManager::kInstance()) {
    switches->MySrcPositon = [self = Ref(this)] { return self ? self->GetMyPosition() : Vec3(); };
  }
}

// The hooks answer true when rock is in the way. They are set once, at the start, and only for the
// vetoes that are switched on, so the face controller and the physics helper have to be present
// just in those cases.
void MainRoleJoyControlerBaseLogic::InstallVetoes() {
  if (bIfNeedCheck2ForbideRotation) {
    MyRoleFace2Controller()->FunGetIfInvalidOfSetMyRotation = [self = Ref(this)](Vec3 direction) {
      return self->IfNeedStopLogicByCurrentDirForRotation(direction);
    };
  }
  if (bIfNeedCheck2ForbideMove) {
    MyRolePhyHelper()->FunGetDir2Check = [self = Ref(this)] { return self->GetJoyWorldDir(); };
    MyRolePhyHelper()->FunGetIfInvalidOfSetMySpeed = [self = Ref(this)](Vec3 direction) {
      return self->IfNeedStopLogicByCurrentDirForMove(direction);
    };
  }
}

// UpdateRush runs before UpdateRushArming, so a press seen in one frame starts the rush in the
// next.
void MainRoleJoyControlerBaseLogic::OnFrameUpdate() {
  const bool steered = IfCouldUseJoySticksCurrentData();
  animator_->SetAnimatorStateParemeter_b("b2IDLE", !steered);
  animator_->SetAnimatorStateParemeter_b("b2MOVE", steered);
  UpdateRush();
  UpdateSpeedBand();
  UpdateTouchMask();
  // A usable stick isn't enough to end the glide; a finger must be dragging it.
  if (steered && Stick()->IsDragging()) HandleActivateInertiaSpeed(false, Vec3());
  UpdateRushArming();
}

void MainRoleJoyControlerBaseLogic::OnReleaseHoldJoy(Vec2 lastDirection) {
  if (!IfCouldUseJoySticksCurrentDataBeforeRelease(lastDirection)) return;
  HandleActivateInertiaSpeed(true, speed_->LastSpeedUsed());
  // The glide carries the fish on alone. Until the animator next reads the stick, the swim of the held stick would go
  // on beside it, and the two together can throw the fish out of the water.
  if (bUseInertiaSpeed) speed_->SetMyDirdUse(Vec3());
}

void MainRoleJoyControlerBaseLogic::UpdateRush() {
  const bool rushing = CurrentInRushOP();
  // Goes on only when the state flips. Without this, each frame of a rush would add another speed
  // unit and lose the id of the one before.
  if (rushing == std::exchange(bLastInRushStatus, rushing)) return;

  if (rushing) {
    iSpeederUsed =
        speed_->AddSingleSpeedPerAddjustmentUnit(fSpeedUpPerForRush, SpeedControllerBase::kUntilRemoved, true);
    if (bUseSP) sp_->StartUseSP();
  } else {
    // The id goes back to 0 as it is handed over, so the same unit can't be deleted twice.
    speed_->DeleteSingleSpeedPerAddjustmentUnit(std::exchange(iSpeederUsed, 0));
    if (bUseSP) sp_->StopUseSP();
  }
  EventManager::Call(E_ManiPlayerEnterOrLeaveRush{rushing});
}

void MainRoleJoyControlerBaseLogic::UpdateSpeedBand() {
  if (!bUseJoyDifferentSpeedAddjustment) return;
  // The band is taken off and chosen afresh in each frame, as the deflection may have changed.
  // When the stick can't be used it stays off, and the id of 0 makes
  // CurrentJoyRangeSpeedAddjustmentWorked answer false.
  speed_->DeleteSingleSpeedPerAddjustmentUnit(std::exchange(iCurrentJoyRangeSpeedAddjustmentSID, 0));
  if (!IfCouldUseJoySticksCurrentData()) return;

  const float deflection = Stick()->InputedRPer();
  const auto band = std::ranges::find_if(kJoyDifferentSpeedAddjustment, [&](const cJoyRangeSpeedAddjustmentUnit& each) {
    // The first match wins where bands overlap. With bands 0 to 0.5 and 0.5 to 1, a deflection of
    // 0.5 takes the second, while a full 1 matches neither and leaves the speed unchanged.
    return each.kRange.x <= deflection && deflection < each.kRange.y;
  });
  if (band == kJoyDifferentSpeedAddjustment.end()) return;
  iCurrentJoyRangeSpeedAddjustmentSID =
      speed_->AddSingleSpeedPerAddjustmentUnit(band->fAddPerBy, SpeedControllerBase::kUntilRemoved, true);
}

void MainRoleJoyControlerBaseLogic::UpdateRushArming() {
  const bool askedFor = ClickedDownRush();
  // Only a change counts: a press arms, a release disarms, and holding leaves the flag alone. So
  // when SP runs out under a held button, the flag stays false even after SP has come back, until
  // the button is let go and pressed again. The stick plays no part, so a button held beforehand
  // starts the rush once the fish is steered.
  if (askedFor != std::exchange(rushWasAskedFor_, askedFor)) rushArmed_ = askedFor;
  if (!SPCouldUse()) rushArmed_ = false;
}

}  // namespace fathom
