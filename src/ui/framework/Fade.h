#pragma once

#include "platform/tween/Tween.h"
#include "platform/widgets/FadeGroup.h"

namespace fathom {

inline TweenHandle FadeTo(FadeGroup& group, float alpha, float seconds) {
  return Tween::Property(group, &FadeGroup::Alpha, &FadeGroup::SetAlpha, alpha, seconds);
}

}  // namespace fathom
