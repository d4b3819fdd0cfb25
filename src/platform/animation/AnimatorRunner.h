#pragma once

#include <memory>
#include <vector>

#include "platform/animation/StateBehaviour.h"

namespace fathom {

/// The animator pass: runs every enabled animator once a frame, in the order they were enabled.
class AnimatorRunner {
 public:
  void Step();

  /// It stays listed until a pass finds it disabled or gone.
  void List(Animator& animator);
  /// Frees a behaviour after the next pass, since it may be the very one that is running.
  void Retire(std::unique_ptr<StateBehaviour> behaviour) { retired_.push_back(std::move(behaviour)); }

 private:
  std::vector<Ref<Animator>> animators_;
  std::vector<std::unique_ptr<StateBehaviour>> retired_;
};

}  // namespace fathom
