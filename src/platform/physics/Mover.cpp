/*
 * Takes a body through one physics step among the scenery near it. `Survey` fills the slider with
 * what lies within reach, and `Move` pushes the body out of overlaps and then slides it along the
 * rest. Whenever the offset changes before the slide, the survey is repeated, because the slider's
 * obstacles belong to the earlier place.
 */
#include "platform/physics/Mover.h"

#include "platform/core/Time.h"
#include "platform/physics/ColliderIndex.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/geometry/Shell.h"

namespace fathom {
namespace {

using geometry::Convex;
using geometry::Region;
using geometry::Slider;
using geometry::Vector;

bool IsScenery(const Collider& collider) {
  // Triggers and bodies that are not kinematic never block a mover; a kinematic body does, like a
  // fixed rock.
  return !collider.IsTrigger() && (!collider.Body() || collider.Body()->IsKinematic());
}

/// Calls `visit(shape, reach, scenery, sceneryHull)` for each of the body's solid shapes, moved by `offset`, and each
/// piece of scenery that it meets within `margin`.
template <class Visit>
void ForEachEncounter(const RigidBody& body, const Vector& offset, const Vector& margin, Visit visit) {
  for (const Collider* own : body.Colliders()) {
    const LayerMask met = Global<LayerMatrix>().MetBy(own->GetObject().Layer());
    if (met.bits == 0 || own->IsTrigger() || own->ConcaveShell()) continue;
    // The object itself has not moved yet, so a trial offset is applied to a copy of the hull.
    const Convex shape = offset == Vector(0) ? own->Hull() : Shifted(own->Hull(), offset);
    const Region around = RegionOf(shape);
    const Region reach{around.min - margin, around.max + margin};
    Global<ColliderIndex>().ForEachNear(reach, met, [&](const Collider& other, const Convex& hull) {
      if (IsScenery(other)) visit(shape, reach, other, hull);
    });
  }
}

/// A shape whose centre is behind a mesh's surface would be pushed the wrong way by it, or not touch it at all.
Vector WayOutOfMeshes(const RigidBody& body, const Vector& freeAxes) {
  Vector way(0);
  ForEachEncounter(body, Vector(0), Vector(0), [&](const Convex& shape, const Region&, const Collider& other, auto&) {
    const geometry::Shell* shell = other.ConcaveShell();
    // The way found so far is included, so a second mesh is tested from where the first one left
    // the shape.
    const Vector center = CenterOf(shape) + way;
    if (shell && shell->Contains(center)) way += shell->WayOut(center, freeAxes);
  });
  return way;
}

}  // namespace

void Mover::Survey(const RigidBody& body, const Vector& offset, const Vector& freeAxes, double travel) {
  slider_.Reset(freeAxes);
  const auto block = [&](const Convex& shape, const Region& reach, const Collider& other, const Convex& hull) {
    const geometry::Shell* shell = other.ConcaveShell();
    if (!shell) return slider_.Block(shape, hull);
    shell->ForEachTriangleNear(reach, [&](const geometry::Triangle& triangle) { slider_.Block(shape, triangle); });
  };
  // The reach grows only along free axes, apart from the skin. With a travel of 0.1 and free axes
  // (1, 1, 0), that is 0.1 plus the skin in x and y, and the skin alone in z.
  ForEachEncounter(body, offset, freeAxes * travel + Slider::kSkin, block);
}

Vector Mover::Move(const RigidBody& body, const Vector& freeAxes, Vector& velocity, bool teleported) {
  constexpr double kSeconds = Time::kPhysicsStep;
  const double travel = glm::length(velocity) * kSeconds;
  Vector offset(0);
  Survey(body, offset, freeAxes, travel);
  // Nothing is in the way, so the whole step is taken and the velocity stays as it was. A
  // teleported body goes on, since it may be deep inside a mesh.
  if (!teleported && slider_.IsUnobstructed()) return velocity * kSeconds;

  if (teleported || slider_.IsOverlapping()) {
    // Meshes come first: `PushOut` works properly only once the shapes' centres are outside them.
    offset = WayOutOfMeshes(body, freeAxes);
    if (offset != Vector(0)) Survey(body, offset, freeAxes, travel);
    slider_.PushOut();
    // The push is added before the next survey resets the slider. If it was zero, no survey
    // follows and the sum at the end gains nothing twice.
    offset += slider_.Offset();
    if (slider_.Offset() != Vector(0)) Survey(body, offset, freeAxes, travel);
  }
  slider_.Slide(velocity, kSeconds);
  return offset + slider_.Offset();
}

}  // namespace fathom
