/*
 * Moves scene nodes by offsets from the pose found at construction. BeginFade keeps what is shown
 * at that moment, and Show mixes it with the clip until AdvanceFade has used up the time.
 */
#include "platform/animation/Poser.h"

#include "platform/core/Log.h"

namespace fathom {

using Part = PoseChannel::Part;

Poser::Poser(const std::vector<PoseChannel>& channels, const Object& root) {
  for (size_t i = 0; i < channels.size(); ++i) {
    const PoseChannel& channel = channels[i];
    const Ref<Object> node = root.FindChild(channel.path);
    if (!node) {
      Log::Error("{} has no node \"{}\" for its animator to move", root.Path(), channel.path);
      continue;
    }
    const Vec3 rest = channel.part == Part::kScale ? node->LocalScale() : node->LocalPosition();
    // Missing nodes make this list shorter than the channels, so each joint keeps its channel's
    // index.
    joints_.push_back({node, i, channel.part, rest, node->LocalRotation(), channel.Neutral(), channel.Neutral()});
  }
}

void Poser::BeginFade(float seconds) {
  fadeLength_ = fadeLeft_ = seconds;
  for (Joint& joint : joints_) {
    joint.fadingFrom = joint.shown;
    // Angles end up within -180 to 180: 350 becomes -10, a much shorter way to blend.
    if (joint.part != Part::kRotation) continue;
    // Whole turns are not unwound.
    for (int axis = 0; axis < 3; ++axis) joint.fadingFrom[axis] = std::remainder(joint.shown[axis], 360.0f);
  }
}

void Poser::Show(const AnimationClip& clip, double time) {
  for (Joint& joint : joints_) {
    const Vec3 offset = clip.Sample(joint.channel, time, joint.neutral);
    // With 0.1 of 0.4 seconds left, a quarter of the old pose remains. A fade of 0 never reaches
    // the division.
    joint.Show(fadeLeft_ > 0 ? Lerp(offset, joint.fadingFrom, fadeLeft_ / fadeLength_) : offset);
  }
}

void Poser::ShowRest() {
  for (Joint& joint : joints_) joint.Show(joint.neutral);
}

void Poser::Joint::Show(Vec3 offset) {
  if (offset == shown || !node) return;
  shown = offset;
  switch (part) {
    case Part::kPosition: return node->SetLocalPosition(rest + offset);
    case Part::kRotation: return node->SetLocalRotation(restRotation * FromEuler(offset));
    case Part::kScale: return node->SetLocalScale(rest * offset);
  }
}

}  // namespace fathom
