#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/events/EventOwners.h"
#include "roles/effects/EffectUnits.h"

namespace fathom {

/// Switches a fish's attached effects and material effects by id, when it is asked to or when the bus asks every host.
/// An unknown id does nothing. Lives are seconds of the engine's frame time.
class TransEffectHoster : public EventRegeisterWrapMono<TransEffectHoster> {
 public:
  static void Describe(Schema<TransEffectHoster>& schema);

  void ActivatePointedEffect(int id, bool autoShut = false, float life = -1.0f);
  /// Only the effect's system at `openIndex` emits.
  void ActivatePointedEffect(int id, int openIndex, bool autoShut, float life);
  /// Id 0 stands for no effect.
  void InactivePointedEffect(int id);

  void OpenPointedMaterialEffect(int id, float life);
  void ClosePointedMaterialEffect(int id);

  void ResetAllHostTransform2Default();
  void ResetAllMaterialEffect2Default();

  // The first unit with that id, or null.
  cTranseffectUnit* FindTransEffectUnit(int id);
  cMaterialEffectUnit* FindMaterialEffectUnit(int id);

  /// What a description that gives `id` in `field` needs, when the host has no unit of that kind with that id:
  /// "a transform effect 1002 for its iRushEffectSID".
  std::optional<std::string> LacksTransEffect(int id, std::string_view field);
  std::optional<std::string> LacksMaterialEffect(int id, std::string_view field);

 protected:
  void OnEnabled() override;
  void OnLateFrameUpdate() override;

 private:
  bool bResetAllHostTransformEffect2DefaultWhenOnEnable = true;
  std::vector<cTranseffectUnit> kAllTransEffectUnits;
  bool bResetAllMaterialEffect2DefaultWhenOnEnable = true;
  std::vector<cMaterialEffectUnit> kAllMaterialEffects;
};

}  // namespace fathom
