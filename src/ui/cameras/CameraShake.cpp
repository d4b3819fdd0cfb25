/*
 * Holds the table of shake settings filled from content, and serves its rows by id to whoever
 * plays the shakes.
 */
#include "ui/cameras/CameraShake.h"

#include <algorithm>

#include "foundation/ContentNames.h"
#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(CameraShake);

void ShakeData::Describe(Schema<ShakeData>& schema) {
  schema.Field("nAME", &ShakeData::nAME).Defines(kCameraShake);
  schema.Field("explain", &ShakeData::explain);
  schema.Field("tYPE", &ShakeData::tYPE);
  schema.Field("shakeTime", &ShakeData::shakeTime);
  schema.Field("shakeTra", &ShakeData::shakeTra);
  schema.Field("shakeFrequency", &ShakeData::shakeFrequency).Range(0, 1000);
  schema.Field("randomness", &ShakeData::randomness);
  schema.Field("snapping", &ShakeData::snapping);
  schema.Field("fadeOut", &ShakeData::fadeOut);
  schema.Field("easeType", &ShakeData::easeType);
}

void CameraShake::Describe(Schema<CameraShake>& schema) { schema.Field("shakeDatas", &CameraShake::shakeDatas); }

// Searches in order, so the first of two rows with the same id wins. The pointer leads into
// shakeDatas and lasts only while the table is unchanged.
const ShakeData* CameraShake::GetShakeData(CAMERA_SHAKE_TYPE id) const {
  const auto row = std::ranges::find(shakeDatas, id, &ShakeData::nAME);
  return row == shakeDatas.end() ? nullptr : &*row;
}

void CameraShake::OnCreated() {
  // The first component created stays the shared instance, and a later one doesn't replace it.
  if (!Instance()) PublishInstance();
}

}  // namespace fathom
