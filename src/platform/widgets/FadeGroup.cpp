/*
 * Multiplies a branch's opacity and can switch off its catching.
 */
#include "platform/widgets/FadeGroup.h"

#include "platform/content/Schema.h"
#include "platform/widgets/Surroundings.h"

namespace fathom {

FATHOM_REGISTER(FadeGroup);

void FadeGroup::Describe(Schema<FadeGroup>& schema) {
  schema.Field("alpha", &FadeGroup::alpha_);
  schema.Field("catches", &FadeGroup::catches_);
}

void FadeGroup::SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

void FadeGroup::Affect(Surroundings& surroundings) const {
  // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
  surroundings.tint.a *= alpha_;
  // A group further down can't switch catching on again.
  surroundings.catches &= catches_;
}

}  // namespace fathom
