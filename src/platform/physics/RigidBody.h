#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace fathom {

class Collider;
class Mover;

/// What a body may not do. Content gives it as a list: `[Z, Rotation]`.
enum class Freeze : uint8_t { kNone = 0, kX = 1, kY = 2, kZ = 4, kRotation = 8, kAll = 15 };

constexpr Freeze operator|(Freeze a, Freeze b) { return Freeze(static_cast<uint8_t>(a) | static_cast<uint8_t>(b)); }
constexpr bool Includes(Freeze set, Freeze part) { return (set | part) == set; }

/// Moves its object by a velocity, one physics step at a time. The solid spheres and boxes on the object and below it
/// stop just short of scenery and slide along it. Bodies don't spin, and pass through each other unless kinematic.
/// Moving the object by hand teleports the body, which keeps its velocity; hiding it brings it to rest.
class RigidBody final : public Component {
 public:
  static constexpr float kGravity = 9.81f;

  static void Describe(Schema<RigidBody>& schema);

  Vec3 Velocity() const { return velocity_; }
  /// Any velocity but zero wakes the body.
  void SetVelocity(Vec3 velocity);
  /// Acts during the next physics step, and wakes the body. A body without mass takes no notice.
  void AddForce(Vec3 force);

  float Mass() const { return mass_; }
  void SetMass(float mass) { mass_ = mass > 0 ? mass : 0; }

  bool UsesGravity() const { return gravity_; }
  void SetUsesGravity(bool gravity) { gravity_ = gravity; }

  /// A kinematic body stays where it is put, whatever its velocity, and is scenery to the others.
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic) { SetMode(kinematic_, kinematic); }

  /// A sleeping body hangs still, even under gravity. None falls asleep by itself.
  bool IsAsleep() const { return asleep_; }
  void Sleep();
  void Wake() { SetMode(asleep_, false); }

  Freeze Constraints() const { return frozen_; }
  void SetConstraints(Freeze frozen) { frozen_ = frozen; }

  /// Between steps, an interpolated body's object glides from the last step's start to its end.
  bool IsInterpolated() const { return interpolated_; }
  void SetInterpolated(bool interpolated) { SetMode(interpolated_, interpolated); }

  /// The enabled colliders that belong to this body.
  const std::vector<Collider*>& Colliders() const { return colliders_; }

 private:
  friend class Collider;
  friend class PhysicsWorld;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  bool IsMoving() const { return !kinematic_ && !asleep_; }
  void SetMode(bool& flag, bool value);
  glm::dvec3 FreeAxes() const;

  void Step(Mover& mover);
  /// Puts the object at `blend` of the way through the last step.
  void Show(double blend);
  void NoticeTeleport();
  void PlaceObject(const glm::dvec3& position);

  float mass_ = 1;
  bool gravity_ = true;
  bool kinematic_ = false;
  bool interpolated_ = false;
  Freeze frozen_ = Freeze::kNone;

  bool asleep_ = false;
  bool inControl_ = false;   // the three positions below are valid
  bool teleported_ = false;  // since the last step
  Vec3 velocity_{0};
  Vec3 force_{0};
  glm::dvec3 stepStart_{0};
  glm::dvec3 stepEnd_{0};
  glm::dvec3 placedAt_{0};  // if the object is anywhere else, the game has moved it
  std::vector<Collider*> colliders_;
};

}  // namespace fathom
