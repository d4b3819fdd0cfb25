#include "roles/appearance/SwimMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace fathom {
namespace {

constexpr float kFullSpeed = 5;       // body lengths a second
constexpr float kFullTurn = 6;        // radians a second
constexpr float kResponse = 8;        // per second
constexpr float kSlowestBeat = 0.7f;  // beats a second
constexpr float kFastestBeat = 4.2f;
constexpr float kWeakestBeat = 0.45f;

}  // namespace

FATHOM_REGISTER(SwimMotion);

void SwimMotion::Describe(Schema<SwimMotion>& schema) {
  schema.Field("jaw", &SwimMotion::jaw_);
  schema.Field("idleSpeed", &SwimMotion::idleSpeed_);
}

void SwimMotion::OnCreated() { bodies_ = GetObject().FindAllBelow<MeshRenderer>(Hidden::kInclude); }

void SwimMotion::OnEnabled() {
  lastPosition_ = GetObject().Position();
  lastForward_ = GetObject().Forward();
  speed_ = bend_ = 0;
  phase_ = 7 * (lastPosition_.x + lastPosition_.y);  // so that a school doesn't beat in step
}

void SwimMotion::OnLateFrameUpdate() {
  const float seconds = Time::Delta();
  if (seconds > 0) Measure(seconds);

  const float effort = std::max(speed_, idleSpeed_) / kFullSpeed;
  phase_ = std::fmod(phase_ + 2 * kPi * Lerp(kSlowestBeat, kFastestBeat, effort) * seconds, 2 * kPi);
  const Vec4 pose(phase_, Lerp(kWeakestBeat, 1, effort), jaw_ ? Clamp01(jaw_->LocalPosition().y) : 0, bend_);
  for (const Ref<MeshRenderer>& body : bodies_) {
    if (body && body->IsActiveAndEnabled()) body->OwnMaterial()->SetVector("_Pose", pose);
  }
}

void SwimMotion::Measure(float seconds) {
  const Object& model = GetObject();
  const float length = std::max(std::abs(model.Scale().z), kTinyLength);
  const float speed = Distance(model.Position(), lastPosition_) / length / seconds;
  const float turn = -glm::dot(lastForward_, model.Right()) / seconds;
  lastPosition_ = model.Position();
  lastForward_ = model.Forward();

  // Limited before they are smoothed, so that a jump across the level is no more than one fast frame.
  speed_ = Lerp(speed_, std::min(speed, kFullSpeed), kResponse * seconds);
  bend_ = Lerp(bend_, Clamp(turn / kFullTurn, -1, 1), kResponse * seconds);
}

}  // namespace fathom
