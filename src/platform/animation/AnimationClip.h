#pragma once

#include <string>
#include <vector>

#include "platform/content/Node.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace fathom {

/// One part of one node's local pose that a graph animates. Its values are offsets from the node's rest pose.
struct PoseChannel {
  enum class Part { kPosition, kRotation, kScale };

  /// The offset that changes nothing.
  Vec3 Neutral() const { return Vec3(part == Part::kScale ? 1.0f : 0.0f); }
  friend bool operator==(const PoseChannel&, const PoseChannel&) = default;

  std::string path;  // from the animator's object
  Part part;
};

/// What a state plays: key poses for some nodes, and operations to call at set moments. Times are in seconds.
struct AnimationClip {
  struct Key {
    float time;
    Vec3 offset;
  };

  struct Event {
    float time;
    std::string operation;
    Node argument;  // null for none
    Node call;      // where the operation is named
  };

  /// The offset of the graph's channel number `channel`, or `neutral` if this clip leaves that channel alone.
  Vec3 Sample(size_t channel, double time, Vec3 neutral) const;

  /// When event number `count` is due, counting on through the loops; infinity when there is no such event.
  double TimeOfEvent(size_t count) const;

  float length = 0.0f;  // above 0 in a clip that loops
  bool loop = false;
  Ease ease = Ease::InOutSine;           // from each key to the next
  std::vector<std::vector<Key>> tracks;  // by channel, each in order of time
  std::vector<Event> events;             // in order of time
};

}  // namespace fathom
