/*
 * Keeps the enabled outlines in a global roster, which Around searches for one whose object is the
 * given object or contains it.
 */
#include "platform/render/Outline.h"

#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/render/Roster.h"

namespace fathom {

FATHOM_REGISTER(Outline);

void Outline::Describe(Schema<Outline>& schema) {
  schema.Field("color", &Outline::color_);
  schema.Field("width", &Outline::width_);
}

const Outline* Outline::Around(const Object& object) {
  for (const Outline* outline : Global<Roster<Outline>>().Members()) {
    // With nested outlines the first in the roster's order wins, not the nearest.
    if (object.IsWithin(outline->GetObject())) return outline;
  }
  return nullptr;
}

void Outline::OnEnabled() { Global<Roster<Outline>>().Join(*this); }

void Outline::OnDisabled() { Global<Roster<Outline>>().Leave(*this); }

}  // namespace fathom
