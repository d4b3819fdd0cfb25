/*
 * Looks up one of the listed objects by its exact name and switches it on or off.
 */
#include "roles/hosters/GBOpenCloseAssistant.h"

#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(GBOpenCloseAssistant);

void GBOpenCloseAssistant::Describe(Schema<GBOpenCloseAssistant>& schema) {
  schema.Field("kTargets", &GBOpenCloseAssistant::kTargets);
}

Ref<Object> GBOpenCloseAssistant::FindTargetByName(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const Ref<Object>& target : kTargets) {
    // The first match in list order wins, so a later entry with the same name is not reached.
    if (target && target->Name() == name) return target;
  }
  return nullptr;
}

void GBOpenCloseAssistant::SetTargetOpenClose(std::string_view name, bool open) {
  if (const Ref<Object> target = FindTargetByName(name)) target->SetActive(open);
}

}  // namespace fathom
