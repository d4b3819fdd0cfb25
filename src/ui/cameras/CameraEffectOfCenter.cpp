/*
 * Moves the camera inside its rig in answer to events, and eases its field of view every frame.
 * Shakes and close-ups are tween sequences whose last step returns to a zero local position or
 * rotation, which is the rest pose they share. A rush only sets a flag, and the frame update reads
 * it to choose which field of view to approach. Rank-ups pick a close-up row by realm and play it
 * at once.
 */
#include "ui/cameras/CameraEffectOfCenter.h"

#include <algorithm>

#include "app/ClientApp.h"
#include "app/events/AppEvents.h"
#include "app/events/ControlEvents.h"
#include "app/events/InterfaceEvents.h"
#include "app/events/MainRoleEvents.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "roles/growth/RankTables.h"

namespace fathom {
namespace {

constexpr float kSettleTime = 2.0f;  // seconds back to rest after a shake

}  // namespace

FATHOM_REGISTER(CameraEffectOfCenter);

void LvForCameraShowTime::Describe(Schema<LvForCameraShowTime>& schema) {
  schema.Field("LV", &LvForCameraShowTime::LV);
  schema.Field("pos", &LvForCameraShowTime::pos);
  schema.Field("_MoveTimeLen", &LvForCameraShowTime::_MoveTimeLen);
  schema.Field("_ReturnTimeLen", &LvForCameraShowTime::_ReturnTimeLen);
  schema.Field("_WaitTimeLen", &LvForCameraShowTime::_WaitTimeLen);
  schema.Field("_Ease", &LvForCameraShowTime::_Ease);
}

void CameraEffectOfCenter::Describe(Schema<CameraEffectOfCenter>& schema) {
  schema.Field("bUseCamaeraShake", &CameraEffectOfCenter::bUseCamaeraShake);
  schema.Field("shakeKey", &CameraEffectOfCenter::shakeKey);
  schema.Field("shakeKey2", &CameraEffectOfCenter::shakeKey2);
  schema.Field("_bUseSpeedUpFov", &CameraEffectOfCenter::_bUseSpeedUpFov);
  schema.Field("SpeedFov", &CameraEffectOfCenter::SpeedFov);
  schema.Field("SpeedFovLerp", &CameraEffectOfCenter::SpeedFovLerp);
  schema.Field("lvForCameraShowTime", &CameraEffectOfCenter::lvForCameraShowTime);
}

void CameraEffectOfCenter::CameraShakeOpen(CAMERA_SHAKE_TYPE type, bool immediately) {
  // Shakes need both the switch and a published CameraShake, which holds their settings. An id
  // without a row is passed over silently.
  if (!bUseCamaeraShake || !CameraShake::Instance()) return;
  const ShakeData* shake = CameraShake::Instance()->GetShakeData(type);
  if (!shake) return;
  if (immediately) return BiginShake(*shake);
  notedShake_ = *shake;
}

// Plays the shake for its own time and then settles: a shakeTime of 0.5 takes 2.5 seconds in all.
// A type other than rotation or position plays nothing.
void CameraEffectOfCenter::BiginShake(const ShakeData& shake) {
  Object& camera = GetObject();
  Shake jerks{shake.shakeTra, shake.shakeFrequency, shake.randomness, shake.fadeOut};
  const auto play = [&](const TweenHandle& shaking, const TweenHandle& settling) {
    Tween::Sequence(this).Then(shaking.Eased(shake.easeType)).Then(settling.Eased(Ease::InCubic));
  };

  if (shake.tYPE == SHAKE_TYPE::SHAKE_ROTATION) {
    play(Tween::ShakeRotation(camera, jerks, shake.shakeTime), Tween::RotateLocal(camera, Vec3(), kSettleTime));
  } else if (shake.tYPE == SHAKE_TYPE::SHAKE_POSTION) {
    // Snapping is passed on for position shakes only.
    jerks.snapping = shake.snapping;
    play(Tween::ShakePosition(camera, jerks, shake.shakeTime), Tween::MoveLocal(camera, Vec3(), kSettleTime));
  }
}

void CameraEffectOfCenter::FOVChange(float rushFieldOfView) {
  if (!_bUseSpeedUpFov || !myCamera) return;
  // Each call covers a fixed share of what is left, so the steps shrink on the way. From 60
  // towards 80 with a share of 0.01, the first gives 60.2 and the second 60.398.
  myCamera->SetFieldOfView(Lerp(myCamera->FieldOfView(), IsSpeedUp ? rushFieldOfView : Fov, SpeedFovLerp));
}

const LvForCameraShowTime* CameraEffectOfCenter::GetLvUpData(int realm) const {
  if (lvForCameraShowTime.empty()) return nullptr;
  // The first match wins if a realm has several rows. With rows for 1, 2 and 3, realm 5 falls back
  // to the first row. The pointer leads into the vector, so it lasts only while the rows stay
  // unchanged.
  const auto row = std::ranges::find(lvForCameraShowTime, realm, &LvForCameraShowTime::LV);
  if (row != lvForCameraShowTime.end()) return &*row;
  Log::Info("未找到等级对应相机偏移配置 LV={}返回第一个等级的配置", realm);
  return &lvForCameraShowTime.front();
}

// Goes out, holds and comes back, one step after another. The default row takes 0.3 + 1.0 + 0.3 =
// 1.6 seconds.
void CameraEffectOfCenter::ShowTime(const LvForCameraShowTime& closeUp) {
  Tween::Sequence(this)
      .Then(Tween::MoveLocal(GetObject(), closeUp.pos, closeUp._MoveTimeLen).Eased(closeUp._Ease))
      .Wait(closeUp._WaitTimeLen)
      .Then(Tween::MoveLocal(GetObject(), Vec3(), closeUp._ReturnTimeLen).Eased(closeUp._Ease));
}

void CameraEffectOfCenter::OnCreated() {
  PublishInstance();
  AddRegeistID([this](const E_CameraShake& event) { CameraShakeOpen(event.type, event.ImmediatelyTriggered); });
  AddRegeistID([this](const E_ManiPlayerEnterOrLeaveRush& event) { IsSpeedUp = event.bEnter; });
  AddRegeistID(&CameraEffectOfCenter::OnRankUp);
  // A run that is given up in mid-rush never posts the rush's end.
  AddRegeistID<E_LoadedGameLevelSuccessful>([this] { IsSpeedUp = false; });
  myCamera = GetObject().Find<Camera>();
  // The resting value is read here, before any frame update can widen it. Without a camera the
  // default stays, and FOVChange does nothing.
  if (myCamera) Fov = myCamera->FieldOfView();
}

// CameraMainControler sets the same field at its own start, so whichever starts later decides it.
void CameraEffectOfCenter::OnStarted() { ClientApp::kInstance()->kSceneMainCamera = myCamera; }

void CameraEffectOfCenter::OnRankUp(const E_MainRoleRankUP& event) {
  // The rows go by the realm that is reached, numbered as the rank table numbers it. The event's rank counts from 0.
  const int realm = event.CurrentRankUnit ? event.CurrentRankUnit->RankLV : event.CurrenRank + 1;
  const LvForCameraShowTime* closeUp = GetLvUpData(realm);
  if (!closeUp) return Log::Error("未找到相机特写配置");
  ShowTime(*closeUp);
}

}  // namespace fathom
