/*
 * Finds what overlaps the listener's colliders in each physics step and compares it with the step
 * before. `FindContacts` narrows the candidates by layer and region before it tests exact shapes.
 * Exits are reported before entries, each call under its own guard.
 */
#include "platform/physics/ContactListener.h"

#include <algorithm>
#include <utility>

#include "platform/core/Global.h"
#include "platform/core/Owner.h"
#include "platform/physics/ColliderIndex.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/geometry/Shell.h"

namespace fathom {
namespace {

using Colliders = std::vector<Ref<Collider>>;

bool Has(const Colliders& colliders, const Ref<Collider>& collider) {
  return std::find(colliders.begin(), colliders.end(), collider) != colliders.end();
}

bool Overlap(const geometry::Convex& shape, const Collider& collider) {
  const geometry::Shell* shell = collider.ConcaveShell();
  if (!shell) return GapBetween(shape, collider.Hull()).distance <= 0;
  bool touches = false;
  shell->ForEachTriangleNear(RegionOf(shape), [&](const geometry::Triangle& triangle) {
    touches = touches || GapBetween(shape, triangle).distance <= 0;
  });
  // A shape wholly inside the shell touches none of its triangles, so its centre decides.
  return touches || shell->Contains(CenterOf(shape));
}

bool AreInContact(const Collider& own, const Collider& other) {
  if (!own.IsTrigger() && !other.IsTrigger()) return false;
  // Colliders of one object or one body never count as each other's contacts.
  if (&own.GetObject() == &other.GetObject() || (own.Body() && own.Body() == other.Body())) return false;
  // `Overlap` takes a convex shape first, so a concave own collider trades places with the other.
  // If both are concave, the other is represented by its hull.
  return own.ConcaveShell() ? Overlap(other.Hull(), own) : Overlap(own.Hull(), other);
}

Colliders CollidersOf(const Object& object) {
  if (const Ref<RigidBody> body = object.Find<RigidBody>()) return {body->Colliders().begin(), body->Colliders().end()};
  return object.FindAll<Collider>();
}

}  // namespace

Colliders ContactListener::FindContacts() const {
  Colliders contacts;
  for (const Ref<Collider>& own : CollidersOf(GetObject())) {
    if (!own->IsActiveAndEnabled()) continue;
    const LayerMask met = Global<LayerMatrix>().MetBy(own->GetObject().Layer());
    Global<ColliderIndex>().ForEachNear(RegionOf(own->Hull()), met, [&](Collider& other, const geometry::Convex&) {
      // Two own colliders may overlap the same other one, which must still enter only once.
      if (!Has(contacts, &other) && AreInContact(*own, other)) contacts.push_back(&other);
    });
  }
  return contacts;
}

void ContactListener::OnPhysicsUpdate() {
  // The new contacts are stored before any callback runs, and `before` keeps the old ones for both
  // comparisons.
  const Colliders before = std::exchange(contacts_, FindContacts());
  for (const Ref<Collider>& other : before) {
    // A collider destroyed since the last step leaves a null reference and gets no exit.
    if (other && !Has(contacts_, other)) Guarded(this, [&] { OnContactExit(*other); });
  }
  for (const Ref<Collider>& other : contacts_) {
    if (!Has(before, other)) Guarded(this, [&] { OnContactEnter(*other); });
  }
}

}  // namespace fathom
