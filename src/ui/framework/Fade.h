/*
 * Builds tweens that bring a widget's alpha to a given value through its own getter and setter,
 * and returns the handle for the caller to control.
 */
#pragma once

#include "platform/tween/Tween.h"
#include "platform/widgets/FadeGroup.h"
#include "platform/widgets/Graphic.h"

namespace fathom {

inline TweenHandle FadeTo(FadeGroup& group, float alpha, float seconds) {
  return Tween::Property(group, &FadeGroup::Alpha, &FadeGroup::SetAlpha, alpha, seconds);
}

inline TweenHandle FadeTo(Graphic& graphic, float alpha, float seconds) {
  return Tween::Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

}  // namespace fathom
