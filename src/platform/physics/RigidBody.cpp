#include "platform/physics/RigidBody.h"

#include <utility>

#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace fathom {
namespace {

using geometry::Vector;

constexpr double kRounding = 1e-8;  // how far a position may be off after its trip through the parent's space

Freeze ReadFreeze(const Node& name) {
  static constexpr std::pair<std::string_view, Freeze> kNames[] = {
      {"X", Freeze::kX}, {"Y", Freeze::kY}, {"Z", Freeze::kZ}, {"Rotation", Freeze::kRotation}};
  for (const auto& [text, part] : kNames) {
    if (name.Text() == text) return part;
  }
  name.Fail("a body can freeze X, Y, Z and Rotation");
}

}  // namespace

template <>
struct Codec<Freeze> {
  static void Read(const Node& node, Freeze& frozen, const ReadScope&) {
    frozen = Freeze::kNone;
    for (const Node& name : node.Items()) frozen = frozen | ReadFreeze(name);
  }
};

FATHOM_REGISTER(RigidBody);

void RigidBody::Describe(Schema<RigidBody>& schema) {
  schema.Field("mass", &RigidBody::mass_);
  schema.Field("gravity", &RigidBody::gravity_);
  schema.Field("kinematic", &RigidBody::kinematic_);
  schema.Field("interpolated", &RigidBody::interpolated_);
  schema.Field("freeze", &RigidBody::frozen_);
}

void RigidBody::SetVelocity(Vec3 velocity) {
  velocity_ = velocity;
  if (asleep_ && velocity != Vec3(0)) Wake();
}

void RigidBody::AddForce(Vec3 force) {
  if (kinematic_ || mass_ <= 0 || force == Vec3(0)) return;
  force_ += force;
  Wake();
}

void RigidBody::Sleep() {
  SetMode(asleep_, true);
  velocity_ = force_ = Vec3(0);
}

void RigidBody::OnCreated() {
  for (const Ref<Collider>& collider : GetObject().FindAllBelow<Collider>()) collider->JoinNearestBody();
}

void RigidBody::OnEnabled() { Global<PhysicsWorld>().Add(*this); }

void RigidBody::OnDisabled() {
  Global<PhysicsWorld>().Remove(*this);
  velocity_ = force_ = Vec3(0);
  inControl_ = false;
}

void RigidBody::SetMode(bool& flag, bool value) {
  if (std::exchange(flag, value) != value) inControl_ = false;
}

Vector RigidBody::FreeAxes() const {
  return {!Includes(frozen_, Freeze::kX), !Includes(frozen_, Freeze::kY), !Includes(frozen_, Freeze::kZ)};
}

void RigidBody::Step(Mover& mover) {
  NoticeTeleport();
  Vec3 acceleration = gravity_ ? Vec3(0, -kGravity, 0) : Vec3(0);
  if (mass_ > 0) acceleration += force_ / mass_;
  force_ = Vec3(0);

  const Vector freeAxes = FreeAxes();
  Vector velocity = Vector(velocity_ + acceleration * Time::kPhysicsStep) * freeAxes;
  // One bad number from the game must not lose the object for good.
  if (!std::isfinite(glm::dot(velocity, velocity))) velocity = Vector(0);

  stepStart_ = stepEnd_;
  stepEnd_ += mover.Move(*this, freeAxes, velocity, std::exchange(teleported_, false));
  velocity_ = velocity;
  if (!interpolated_) PlaceObject(stepEnd_);
}

void RigidBody::Show(double blend) {
  NoticeTeleport();
  PlaceObject(stepEnd_ + (stepStart_ - stepEnd_) * (1 - blend));
}

// The object is shown a little behind its body. An axis that the game wrote back as it read it must therefore go on
// with its step, or a body whose height is set in every frame would lose most of its way forward.
void RigidBody::NoticeTeleport() {
  const Vector& position = GetObject().World().position;
  const Vector moved = position - placedAt_;
  if (inControl_ && glm::dot(moved, moved) < kRounding * kRounding) return;
  for (int axis = 0; axis < 3; ++axis) {
    const bool leftAlone = inControl_ && static_cast<float>(position[axis]) == static_cast<float>(placedAt_[axis]);
    if (!leftAlone) stepStart_[axis] = stepEnd_[axis] = position[axis];
  }
  placedAt_ = position;
  inControl_ = teleported_ = true;
}

void RigidBody::PlaceObject(const Vector& position) {
  if (position == placedAt_) return;
  placedAt_ = position;
  GetObject().SetPrecisePosition(position);
}

}  // namespace fathom
