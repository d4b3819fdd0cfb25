/*
 * Converts positions between the world and the screen for one camera, and builds the matrices that
 * it draws with. The conversions share ViewHeightAt, the world height that fills the screen at a
 * depth, so that for them perspective and orthographic views differ in that one place.
 * GetViewpoint builds its projection from the same fields. Enabling and disabling keep up the
 * roster that Main searches.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/input/Screen.h"
#include "platform/render/CameraStack.h"
#include "platform/render/Roster.h"
#include "platform/render/Viewpoint.h"
#include "platform/scene/Tags.h"

namespace fathom {
namespace {

constexpr float kAspect = static_cast<float>(Screen::kWidth) / Screen::kHeight;

// The constant exists so that the tag is added during static initialisation.
[[maybe_unused]] const bool kTagged = Tags::Add({Camera::kMainTag});

}  // namespace

FATHOM_REGISTER(Camera);

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("orthographic", &Camera::orthographic_);
  schema.Field("fieldOfView", &Camera::fieldOfView_);
  schema.Field("halfHeight", &Camera::halfHeight_);
  schema.Field("near", &Camera::near_);
  schema.Field("far", &Camera::far_);
  schema.Field("layers", &Camera::layers_);
  schema.Field("background", &Camera::background_);
  schema.Field("order", &Camera::order_);
}

Ref<Camera> Camera::Main() {
  for (Camera* camera : Global<Roster<Camera>>().Members()) {
    if (camera->GetObject().Tag() == kMainTag) return camera;
  }
  return nullptr;
}

// At 0 degrees the view would have no height, and towards 180 the tangent in ViewHeightAt grows
// without bound.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = Clamp(degrees, 1, 179); }

float Camera::ViewHeightAt(float depth) const {
  // With 60 degrees and a depth of 10 this is 2 * 10 * tan(30°), about 11.5 units. An orthographic
  // view ignores the depth: a half height of 5 gives 10 everywhere.
  return 2 * (orthographic_ ? halfHeight_ : depth * std::tan(fieldOfView_ * kRadiansPerDegree / 2));
}

bool Camera::IsOverlay() const {
  const Ref<CameraStack> stack = GetObject().Find<CameraStack>();
  return stack && stack->Role() == CameraRole::Overlay;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec3 seen = Inverse(GetObject().Rotation()) * (world - GetObject().Position());
  const float height = ViewHeightAt(seen.z);
  // A perspective view has no height at depth 0, so a point there lands mid-screen instead of
  // dividing by zero. Behind the camera the height is negative, which mirrors the point through
  // the middle; ScreenToWorld undoes that with the same sign.
  const Vec2 fromMiddle = height == 0 ? Vec2(0) : Vec2(seen) * (Screen::Size().y / height);
  return {Screen::Size() / 2.0f + fromMiddle, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Vec2 across = (Vec2(screen) - Screen::Size() / 2.0f) * (ViewHeightAt(screen.z) / Screen::Size().y);
  return GetObject().Position() + GetObject().Rotation() * Vec3(across, screen.z);
}

Ray Camera::RayThrough(Vec2 screen) const {
  // Two points under the same pixel give the direction, which also suits an orthographic view,
  // where all rays are parallel.
  const Vec3 origin = ScreenToWorld({screen, near_});
  return {origin, Normalized(ScreenToWorld({screen, far_}) - origin)};
}

Viewpoint Camera::GetViewpoint() const {
  // The translation applies to a point first and the rotation second. The left-handed projections
  // below match a camera that looks along +z, with depths from -1 to 1 as OpenGL clips them.
  const glm::mat4 view = glm::translate(glm::mat4_cast(Inverse(GetObject().Rotation())), -GetObject().Position());
  const float halfWidth = halfHeight_ * kAspect;
  return {view, orthographic_ ? glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight_, halfHeight_, near_, far_)
                              : glm::perspectiveLH_NO(fieldOfView_ * kRadiansPerDegree, kAspect, near_, far_)};
}

void Camera::OnEnabled() { Global<Roster<Camera>>().Join(*this); }

void Camera::OnDisabled() { Global<Roster<Camera>>().Leave(*this); }

}  // namespace fathom
