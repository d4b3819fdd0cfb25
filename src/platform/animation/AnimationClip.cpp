/*
 * Reads a clip at a given moment: the eased offset of one channel, and the due time of an event.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace fathom {

Vec3 AnimationClip::Sample(size_t channel, double time, Vec3 neutral) const {
  if (channel >= tracks.size() || tracks[channel].empty()) return neutral;
  const std::vector<Key>& keys = tracks[channel];
  // A loop of length 2 reads time 5 at 5 - 2 * 2 = 1.
  const float at = static_cast<float>(loop ? time - std::floor(time / length) * length : time);

  const auto next = std::ranges::upper_bound(keys, at, {}, &Key::time);
  // Before its first key and from its last one on, a track holds that key's offset.
  if (next == keys.begin()) return keys.front().offset;
  if (next == keys.end()) return keys.back().offset;
  const Key& last = next[-1];
  return Lerp(last.offset, next->offset, Eased(ease, (at - last.time) / (next->time - last.time)));
}

double AnimationClip::TimeOfEvent(size_t count) const {
  if (events.empty() || (!loop && count >= events.size())) return std::numeric_limits<double>::infinity();
  // With 3 events and length 2, count 4 is due at 1 * 2 plus the time of event 1.
  return static_cast<double>(count / events.size()) * length + events[count % events.size()].time;
}

}  // namespace fathom
