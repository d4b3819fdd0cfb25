/*
 * Answers whether an object lies within that of an enabled InFront by asking each member of a
 * roster, which enabling joins and disabling leaves. With none enabled, nothing is covered.
 */
#include "platform/render/InFront.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/render/Roster.h"

namespace fathom {

FATHOM_REGISTER(InFront);

void InFront::Describe(Schema<InFront>&) {}

bool InFront::Covers(const Object& object) {
  return std::ranges::any_of(Global<Roster<InFront>>().Members(),
                             [&](const InFront* each) { return object.IsWithin(each->GetObject()); });
}

void InFront::OnEnabled() { Global<Roster<InFront>>().Join(*this); }

void InFront::OnDisabled() { Global<Roster<InFront>>().Leave(*this); }

}  // namespace fathom
