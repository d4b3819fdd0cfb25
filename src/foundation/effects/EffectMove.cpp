/*
 * Moves a pickup through scatter, wait and flight, one step per frame. Enabling resets the
 * progress of all three and picks the scatter point; `OnUpdateDo` then runs the first phase that
 * isn't over, so a single phase acts in a frame. The phases share `StartPos` and `PosConversion`,
 * the two ends of the current movement, and the earlier ones leave `StartPos` where the flight has
 * to begin.
 */
#include "foundation/effects/EffectMove.h"

#include "app/ClientApp.h"
#include "app/events/DropEvents.h"
#include "foundation/ContentNames.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "foundation/utilities/UT_Helper.Objects.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Image.h"
#include "ui/hud/UIHUD.h"

namespace fathom {
namespace {

constexpr float kIconRetryDelay = 0.2f;  // seconds

}  // namespace

FATHOM_REGISTER(EffectMove);

void EffectMove::Describe(Schema<EffectMove>& schema) {
  schema.Field("type", &EffectMove::type);
  schema.Field("ScatteringTime", &EffectMove::ScatteringTime);
  schema.Field("ScatteringRange", &EffectMove::ScatteringRange);
  schema.Field("ScatteringSoundEffect", &EffectMove::ScatteringSoundEffect).Names(kSound);
  schema.Field("WaitTime", &EffectMove::WaitTime);
  schema.Field("WaitTimeRandom", &EffectMove::WaitTimeRandom);
  schema.Field("AbsorbTime", &EffectMove::AbsorbTime);
  schema.Field("AbsorbSoundEffect", &EffectMove::AbsorbSoundEffect).Names(kSound);
}

Ref<Camera> EffectMove::MainCamera() {
  const Ref<ClientApp> app = ClientApp::kInstance();
  return app ? app->kSceneMainCamera : nullptr;
}

Ref<Camera> EffectMove::UICamera() {
  const Ref<ClientApp> app = ClientApp::kInstance();
  return app ? app->UICamera : nullptr;
}

Ref<Object> EffectMove::Icon() const {
  const Ref<UIHUD> hud = UIHUD::Instance();
  return hud ? &hud->CoinImage->GetObject() : nullptr;
}

// Until both the icon and the UI camera exist, it schedules itself again and `EndPos` keeps its
// default. Once they do, the screen position is stored and the retries end.
void EffectMove::OnStartDo() {
  if (const Ref<Object> icon = Icon(); icon && UICamera()) {
    EndPos = Vec2(UICamera()->WorldToScreen(icon->Position()));
    return;
  }
  UT_Helper::SequenceSingleOP(
      this, [this] { OnStartDo(); }, kIconRetryDelay);
}

void EffectMove::OnEnableDo() {
  Open = true;
  ScatteringLerpTime = WaitingTime = AbsorbLerpTime = 0;
  // With the default fields this gives a wait of 0.3 to 0.7 seconds.
  wait_ = WaitTime + Random::Within(WaitTimeRandom);
  PosConversion = StartPos = GetObject().Position();
  PosConversion.x += Random::Float(-ScatteringRange, ScatteringRange);
  PosConversion.y += Random::Float(-ScatteringRange, ScatteringRange);
  SoundEffectsManager::PlaySoundEffect_NamePos(ScatteringSoundEffect, StartPos);
}

void EffectMove::OnUpdateDo() {
  // `IconInWorld` dereferences the main camera, so this check has to come before the flight.
  if (!Open || !MainCamera() || Scatter() || Wait()) return;
  if (FlyTo(IconInWorld())) Arrive();
}

void EffectMove::ArriveCallbackFun() { EventManager::Call(E_OnGetDropItem{type, 1}); }

bool EffectMove::Scatter() {
  if (ScatteringLerpTime >= 1) return false;
  Advance(ScatteringLerpTime, ScatteringTime);
  if (ScatteringLerpTime >= 1) StartPos = PosConversion;  // the flight starts here even if there is no wait
  return true;
}

// A wait of 0 or less is over at once, and the flight then uses the start that `Scatter` left.
bool EffectMove::Wait() {
  if (WaitingTime >= wait_) return false;
  StartPos = GetObject().Position();
  WaitingTime += Time::Delta();
  return true;
}

bool EffectMove::FlyTo(Vec3 target) {
  PosConversion = target;
  Advance(AbsorbLerpTime, AbsorbTime);
  return AbsorbLerpTime >= 1;
}

// With a duration of 0.5, a frame of 0.1 seconds adds 0.2 to the progress. A duration of 0 or less
// finishes in one step without dividing, and the last step lands exactly on the target.
void EffectMove::Advance(float& progress, float duration) {
  progress = duration > 0 ? Clamp01(progress + Time::Delta() / duration) : 1;
  GetObject().SetPosition(progress < 1 ? Slerp(StartPos, PosConversion, progress) : PosConversion);
}

Vec3 EffectMove::IconInWorld() const {
  const Camera& camera = *MainCamera();
  // The depth is the camera's distance from the plane z = 0: a camera at z = -16 gives 16.
  return camera.ScreenToWorld(Vec3(EndPos, -camera.GetObject().Position().z));
}

void EffectMove::Arrive() {
  // The sound uses the effect's position, so it has to play before the effect is parked.
  SoundEffectsManager::PlaySoundEffect_NamePos(AbsorbSoundEffect, GetObject().Position());
  GetObject().SetPosition(UT_Helper::kParkingPosition);
  ArriveCallbackFun();
  Open = false;
}

}  // namespace fathom
