/*
 * Describes the fields that graphics share, and adds a hit area to an object that has no image.
 */
#include "platform/widgets/Graphic.h"

#include "platform/content/Schema.h"
#include "platform/widgets/Image.h"

namespace fathom {

FATHOM_REGISTER(HitArea);

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field("color", &Graphic::color_);
  schema.Field("catches", &Graphic::catches_);
}

void HitArea::Ensure(Object& object) {
  if (!object.Find<Image>()) object.FindOrAdd<HitArea>();
}

}  // namespace fathom
