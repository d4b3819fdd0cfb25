#pragma once

#include "platform/core/Random.h"

namespace fathom {

/// A random id that is not yet taken. It only has to be unique among the handful that one body has.
int DrawSpeedSourceID(const auto& isTaken) {
  constexpr int kFirst = 999;
  constexpr int kEnd = 99999;
  int sid = Random::Int(kFirst, kEnd);
  while (isTaken(sid)) sid = Random::Int(kFirst, kEnd);
  return sid;
}

}  // namespace fathom
