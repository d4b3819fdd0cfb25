#pragma once

#include <string>

#include "foundation/events/EventOwners.h"

namespace fathom {

/// Makes its object matter only near the player's fish: the level's manager shows and hides it.
/// It registers when it starts, so its object must be active when the scene begins.
class DistancedGBSwitchUnitBase : public EventRegeisterWrapMono<DistancedGBSwitchUnitBase> {
 public:
  static void Describe(Schema<DistancedGBSwitchUnitBase>& schema);

  virtual void Set2Valid();
  virtual void Set2Invalid();

  Vec3 MyPosition() const { return GetObject().Position(); }
  /// Strictly within its own distance, or within the given one when it has none.
  bool IfInValidRangeFromSrc(Vec3 source, float distance) const;

  bool bUseFunction = true;

 protected:
  virtual void OnInitWhenCreated() {}

 private:
  void OnCreated() override { OnInitWhenCreated(); }
  void OnStarted() override;

  std::string kComent;
  float fSafeDistanceFormSrc = -1.0f;
};

}  // namespace fathom
