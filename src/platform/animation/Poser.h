#pragma once

#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Object.h"

namespace fathom {

/// Moves an animator's nodes. It remembers the pose in which it found them, and writes only what changes.
class Poser {
 public:
  Poser() = default;
  /// A channel whose node is missing is logged and left out.
  Poser(const std::vector<PoseChannel>& channels, const Object& root);

  /// From now on, `Show` blends away from the pose as it stands.
  void BeginFade(float seconds);
  void AdvanceFade(float seconds) { fadeLeft_ -= seconds; }
  void Show(const AnimationClip& clip, double time);
  void ShowRest();

 private:
  struct Joint {
    void Show(Vec3 offset);

    Ref<Object> node;
    size_t channel;
    PoseChannel::Part part;
    Vec3 rest;  // a position or a scale
    Quat restRotation;
    Vec3 neutral, shown, fadingFrom;
  };

  std::vector<Joint> joints_;
  float fadeLength_ = 0.0f;
  float fadeLeft_ = 0.0f;
};

}  // namespace fathom
