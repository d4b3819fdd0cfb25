/*
 * Flies a crystal in stages, one step a frame: the base class's scatter, then a wait, then the
 * flight to the HUD icon. `StopKey` carries the change from wait to flight, so that each stage
 * does its setup once.
 */
#include "combat/drops/LongJingEffectMove.h"

#include <utility>

#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/widgets/FadeGroup.h"
#include "ui/hud/UIHUD.h"

namespace fathom {
namespace {

constexpr float StarNum = 3.0f;  // particles of the trail for each unit flown
constexpr float kHoldSmoothTime = 0.1f;

}  // namespace

FATHOM_REGISTER(LongJingEffectMove);

void LongJingEffectMove::Describe(Schema<LongJingEffectMove>& schema) {
  schema.Base<EffectMove>();
  schema.Field("Star", &LongJingEffectMove::Star);
}

Ref<Object> LongJingEffectMove::Icon() const {
  const Ref<UIHUD> hud = UIHUD::Instance();
  return hud ? &hud->LongjingCanvasGroup->GetObject() : nullptr;
}

void LongJingEffectMove::OnEnableDo() {
  EffectMove::OnEnableDo();
  // Clears a wait that was cut short, which would otherwise make the next one reuse the old
  // `recordPos`.
  StopKey = false;
  SetTrail(0.0f);
}

void LongJingEffectMove::OnUpdateDo() {
  if (!Open || !MainCamera() || Scatter()) return;
  if (Wait()) return HoldPlaceOnScreen();
  if (std::exchange(StopKey, false)) SetTrail(StarNum);
  if (FlyTo(IconInWorld())) Arrive();
}

void LongJingEffectMove::HoldPlaceOnScreen() {
  const Camera& camera = *MainCamera();
  const Vec3 position = GetObject().Position();
  // Only the first waiting frame records the screen point. Later frames turn that same point back
  // into a world position, which moves along with the camera.
  if (!std::exchange(StopKey, true)) recordPos = camera.WorldToScreen(position);
  StartPos = SmoothDamp(position, camera.ScreenToWorld(recordPos), ForSmoothDamp, kHoldSmoothTime, Time::Delta());
  GetObject().SetPosition(StartPos);
}

void LongJingEffectMove::SetTrail(float particlesPerUnit) {
  if (Star) Star->SetRateOverDistance(particlesPerUnit);
}

}  // namespace fathom
