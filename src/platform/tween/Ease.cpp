/*
 * Maps a share of time to a share of a change. Apart from the linear one, each family has one
 * slow-starting curve from 0 to 1, and its other two forms are made by mirroring that curve.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/core/Math.h"

namespace fathom {
namespace {

using Curve = float (*)(float);

float Sine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// Subtracting 1 and dividing by 1023 makes the ends fit: 2^0 gives 0 and 2^10 gives 1.
float Expo(float t) { return (std::exp2(10.0f * t) - 1.0f) / 1023.0f; }
float Flash(float t) { return t * t * t * t * t; }

float Out(Curve in, float t) { return 1.0f - in(1.0f - t); }
// Each half is the curve at half size: Quad gives 0.125 at t = 0.25 and 0.875 at t = 0.75.
float InOut(Curve in, float t) { return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f; }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InExpo: return Expo(t);
    case Ease::OutExpo: return Out(Expo, t);
    case Ease::InOutExpo: return InOut(Expo, t);
    case Ease::InFlash: return Flash(t);
    case Ease::OutFlash: return Out(Flash, t);
    case Ease::InOutFlash: return InOut(Flash, t);
  }
  return t;
}

}  // namespace fathom
