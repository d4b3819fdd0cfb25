/*
 * Turns a fish's attached effects and material effects on and off by id. Direct calls and the bus
 * events subscribed to in OnEnabled end in the same few methods, which look the unit up and leave
 * the switching to it. Lives run down only because OnLateFrameUpdate passes the frame's time on to
 * the units, so a subclass that overrides it has to call this one too.
 */
#include "roles/effects/TransEffectHoster.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/events/RoleEvents.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

// Searches from the front, so of two units with one id the later can never be reached. The pointer
// leads into the vector itself and is good only until that vector grows or is replaced, which is
// why callers look the unit up anew instead of keeping it.
template <class Unit>
Unit* FindUnit(std::vector<Unit>& units, int id) {
  const auto found = std::ranges::find(units, id, &Unit::iSID);
  return found == units.end() ? nullptr : &*found;
}

}  // namespace

FATHOM_REGISTER(TransEffectHoster);

void TransEffectHoster::Describe(Schema<TransEffectHoster>& schema) {
  schema.Field("bResetAllHostTransformEffect2DefaultWhenOnEnable",
               &TransEffectHoster::bResetAllHostTransformEffect2DefaultWhenOnEnable);
  schema.Field("kAllTransEffectUnits", &TransEffectHoster::kAllTransEffectUnits);
  schema.Field("bResetAllMaterialEffect2DefaultWhenOnEnable",
               &TransEffectHoster::bResetAllMaterialEffect2DefaultWhenOnEnable);
  schema.Field("kAllMaterialEffects", &TransEffectHoster::kAllMaterialEffects);
}

void TransEffectHoster::ActivatePointedEffect(int id, bool autoShut, float life) {
  if (cTranseffectUnit* unit = FindTransEffectUnit(id)) unit->EmissionSelf(true, autoShut, life);
}

void TransEffectHoster::ActivatePointedEffect(int id, int openIndex, bool autoShut, float life) {
  if (cTranseffectUnit* unit = FindTransEffectUnit(id)) unit->EmissionSelf(true, openIndex, autoShut, life);
}

void TransEffectHoster::InactivePointedEffect(int id) {
  if (id == 0) return;
  if (cTranseffectUnit* unit = FindTransEffectUnit(id)) unit->EmissionSelf(false);
}

void TransEffectHoster::OpenPointedMaterialEffect(int id, float life) {
  if (cMaterialEffectUnit* unit = FindMaterialEffectUnit(id)) unit->OpenSelf(life);
}

void TransEffectHoster::ClosePointedMaterialEffect(int id) {
  if (cMaterialEffectUnit* unit = FindMaterialEffectUnit(id)) unit->CloseSelf();
}

void TransEffectHoster::ResetAllHostTransform2Default() {
  for (cTranseffectUnit& unit : kAllTransEffectUnits) unit.InactivateSelf();
}

void TransEffectHoster::ResetAllMaterialEffect2Default() {
  for (cMaterialEffectUnit& unit : kAllMaterialEffects) unit.CloseSelf();
}

cTranseffectUnit* TransEffectHoster::FindTransEffectUnit(int id) { return FindUnit(kAllTransEffectUnits, id); }

cMaterialEffectUnit* TransEffectHoster::FindMaterialEffectUnit(int id) { return FindUnit(kAllMaterialEffects, id); }

// The lookup here is the one that the switching methods use, so an id that passes this check is
// also found when the effect is asked for. An empty optional means that nothing is lacking.
std::optional<std::string> TransEffectHoster::LacksTransEffect(int id, std::string_view field) {
  if (FindTransEffectUnit(id)) return std::nullopt;
  return fmt::format("a transform effect {} for its {}", id, field);
}

std::optional<std::string> TransEffectHoster::LacksMaterialEffect(int id, std::string_view field) {
  if (FindMaterialEffectUnit(id)) return std::nullopt;
  return fmt::format("a material effect {} for its {}", id, field);
}

// Overrides have to call this, or the fish no longer hears the bus.
void TransEffectHoster::OnEnabled() {
  AddRegeistID([this](const E_ActivateTransEffect& event) {
    ActivatePointedEffect(event.iSID, event.bAutoClose, event.fLifeDurationWhenAutoClose);
  });
  AddRegeistID([this](const E_InactivateTransEffect& event) { InactivePointedEffect(event.iSID); });
  AddRegeistID([this](const E_OpenMaterialEffect& event) {
    OpenPointedMaterialEffect(event.iSID, event.fLifeDurationWhenAutoClose);
  });
  AddRegeistID([this](const E_CloseMaterialEffect& event) { ClosePointedMaterialEffect(event.iSID); });

  // The two kinds reset separately, so a host can keep its material effects through a disable and
  // enable while its attached effects start from their default, or the reverse.
  if (bResetAllHostTransformEffect2DefaultWhenOnEnable) ResetAllHostTransform2Default();
  if (bResetAllMaterialEffect2DefaultWhenOnEnable) ResetAllMaterialEffect2Default();
}

void TransEffectHoster::OnLateFrameUpdate() {
  // Read once, so that all units age by the same step in a frame.
  const float step = Time::Delta();
  for (cTranseffectUnit& unit : kAllTransEffectUnits) unit.OnUpdate(step);
  for (cMaterialEffectUnit& unit : kAllMaterialEffects) unit.OnUpdate(step);
}

}  // namespace fathom
