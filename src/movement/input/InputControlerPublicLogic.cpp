/*
 * Stores the block as one end time in real seconds; GetJoyWorldDir doesn't look at it, so callers
 * must ask InInvalidStatus themselves.
 */
#include "movement/input/InputControlerPublicLogic.h"

#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

constexpr float kFallbackStun = 0.1f;  // seconds

}  // namespace

void InputControlerPublicLogic::Describe(Schema<InputControlerPublicLogic>& schema) {
  schema.Field("fNormalInvalidStopTimeLen", &InputControlerPublicLogic::fNormalInvalidStopTimeLen);
}

bool InputControlerPublicLogic::InInvalidStatus() const { return Time::Real() < InvalidTimeStamp; }

void InputControlerPublicLogic::Set2Invalid(float seconds) {
  if (seconds > 0) InvalidTimeStamp = Time::Real() + seconds;
}

void InputControlerPublicLogic::Set2NormalInvalidStop() {
  // Set2Invalid ignores a length of 0, so a hit with none configured falls back to 0.1 seconds.
  Set2Invalid(fNormalInvalidStopTimeLen > 0 ? fNormalInvalidStopTimeLen : kFallbackStun);
}

Pair<bool, Vec3> InputControlerPublicLogic::GetJoyWorldDir() const {
  if (!IfCouldUseJoySticksCurrentData()) return {false, Vec3()};
  return {true, GetCurrentJoyInputDirV3NoZNormalized()};
}

}  // namespace fathom
