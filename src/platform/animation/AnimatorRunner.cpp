#include "platform/animation/AnimatorRunner.h"

#include <utility>

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"

namespace fathom {

void AnimatorRunner::List(Animator& animator) {
  if (!std::exchange(animator.isListed_, true)) animators_.push_back(&animator);
}

void AnimatorRunner::Step() {
  if (Time::Scale() == 0) return;
  // Those that are enabled during the pass join at the end, and wait for the next one.
  for (size_t i = 0, count = animators_.size(); i < count; ++i) {
    Animator* animator = animators_[i].Get();
    if (!animator) continue;
    if (animator->IsActiveAndEnabled()) {
      animator->RunPass(Time::Delta());
    } else {
      animator->isListed_ = false;
      animators_[i] = nullptr;
    }
  }
  std::erase_if(animators_, [](const Ref<Animator>& animator) { return !animator; });
  retired_.clear();
}

}  // namespace fathom
