#pragma once

#include "foundation/events/EventOwners.h"

namespace fathom {

/// Rolls a body, little by little, to the slope of the ground beside it.
class RoleAutoRotateBySlope : public EventRegeisterWrapMono<RoleAutoRotateBySlope> {
 public:
  static void Describe(Schema<RoleAutoRotateBySlope>& schema);

 private:
  void OnLateFrameUpdate() override;

  void RollTowards(float degrees);

  Ref<Object> kStartTrans;  // where the slope is measured from; by default this object
  float fCheckLength = 1.25f;
  float fSLerpSpeed = 0.065f;  // per frame
};

}  // namespace fathom
