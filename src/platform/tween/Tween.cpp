/*
 * Builds timelines and hands them to the global `TweenRunner`, which keeps them alive; callers get
 * a weak handle. A timed change goes through `Start` with a plan: a function that is told whether
 * the tween is relative, reads the start value and returns the function that writes the value for
 * a given progress. Punches and shakes first work out a list of offsets, which `Swing` then walks
 * through. The closures hold their object by reference, so a tween must not outlive its target.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <vector>

#include "platform/core/Global.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/TweenRunner.h"

namespace fathom {
namespace {

/// One part of an object's pose.
struct Channel {
  Vec3 (*get)(const Object&);
  void (*set)(Object&, Vec3);
};

constexpr Channel kPosition{[](const Object& o) { return o.Position(); }, [](Object& o, Vec3 v) { o.SetPosition(v); }};
constexpr Channel kLocalPosition{[](const Object& o) { return o.LocalPosition(); },
                                 [](Object& o, Vec3 v) { o.SetLocalPosition(v); }};
constexpr Channel kScale{[](const Object& o) { return o.LocalScale(); }, [](Object& o, Vec3 v) { o.SetLocalScale(v); }};
constexpr Channel kAngles{[](const Object& o) { return ToEuler(o.Rotation()); },
                          [](Object& o, Vec3 v) { o.SetRotation(FromEuler(v)); }};
constexpr Channel kLocalAngles{[](const Object& o) { return ToEuler(o.LocalRotation()); },
                               [](Object& o, Vec3 v) { o.SetLocalRotation(FromEuler(v)); }};

/// Lands exactly on `to`.
template <class T>
T Blend(const T& from, const T& to, float progress) {
  return progress >= 1.0f ? to : Lerp(from, to, progress);
}

template <class T>
T Sum(const T& a, const T& b) {
  return a + b;
}

Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// The runner's copy of the pointer keeps the change alive once this returns, as the handle is
// weak. `KillTargeting` looks for the target stored in the options.
TweenHandle Start(Owner target, float seconds, Change::Plan plan) {
  const auto change = std::make_shared<Change>(seconds, std::move(plan));
  change->options.target = target;
  Global<TweenRunner>().Add(change);
  return TweenHandle(change);
}

TweenHandle Slide(Object& target, Channel channel, Vec3 to, float seconds) {
  return Tween::Value(
      &target, [&target, channel] { return channel.get(target); },
      [&target, channel](Vec3 value) { channel.set(target, value); }, to, seconds);
}

// Reads the whole vector again at every step and replaces only y, so that x and z can be moved by
// something else meanwhile.
TweenHandle SlideY(Object& target, Channel channel, float to, float seconds) {
  const auto setY = [&target, channel](float y) {
    const Vec3 value = channel.get(target);
    channel.set(target, {value.x, y, value.z});
  };
  return Tween::Value(
      &target, [&target, channel] { return channel.get(target).y; }, setY, to, seconds);
}

TweenHandle Turn(Object& target, Channel channel, Vec3 to, float seconds) {
  return Start(&target, seconds, [&target, channel, to](bool relative) {
    const Vec3 from = channel.get(target);
    Vec3 turn = to;
    if (!relative) {
      // Brings each difference into -180 to 180: from 350 to 10, the difference of -340 becomes 20
      // and the turn ends at 370, the same direction as 10. A relative turn skips this, so 720
      // makes two full turns.
      for (int axis = 0; axis < 3; ++axis) turn[axis] = std::remainder(to[axis] - from[axis], 360.0f);
    }
    return [&target, channel, from, turn](float progress) { channel.set(target, from + turn * progress); };
  });
}

/// Goes through offsets from the start value, giving each leg the same time and slowing down at every turning point.
TweenHandle Swing(Object& target, Channel channel, std::vector<Vec3> offsets, float seconds, bool snapping = false) {
  // Zero offsets at both ends make the swing leave from the start and come back to it. Offsets of
  // 10 and -5 become 0, 10, -5, 0, which is three legs.
  offsets.insert(offsets.begin(), Vec3(0.0f));
  offsets.emplace_back(0.0f);
  // The flag goes unused because offsets count from the start value in any case, so `Relative`
  // changes nothing here.
  return Start(&target, seconds, [=, &target](bool) {
    return [=, &target, start = channel.get(target)](float progress) {
      const std::size_t legs = offsets.size() - 1;
      const float along = progress * static_cast<float>(legs);
      // At progress 1 `along` equals `legs`, one past the last leg, so the index is capped and the
      // last leg gets a fraction of 1. With three legs, progress 0.5 gives 1.5: halfway in time
      // through the second.
      const std::size_t leg = std::min(static_cast<std::size_t>(along), legs - 1);
      const Vec3 offset = Blend(offsets[leg], offsets[leg + 1], Eased(Ease::OutQuad, along - static_cast<float>(leg)));
      channel.set(target, start + (snapping ? glm::round(offset) : offset));
    };
  });
}

// For a count of 4 the shares are 1, 0.75, 0.5 and 0.25. `count` must not be 0, which both callers
// ensure.
float ShareLeft(int done, int count) { return 1.0f - static_cast<float>(done) / static_cast<float>(count); }

std::vector<Vec3> Offsets(const Punch& punch) {
  const int count = std::max(1, punch.swings);
  std::vector<Vec3> offsets;
  for (int i = 0; i < count; ++i) {
    // Even swings go towards `reach`, odd ones to the other side, scaled by `elasticity`. A reach
    // of 8 with four swings and an elasticity of 0.5 gives 8, -3, 4 and -1.
    offsets.push_back(punch.reach * ShareLeft(i, count) * (i % 2 == 0 ? 1.0f : -punch.elasticity));
  }
  return offsets;
}

// The jerks are drawn once, when the tween is made, so further passes and restarts repeat the same
// ones.
std::vector<Vec3> Offsets(const Shake& shake) {
  const int count = std::max(1, shake.jerks);
  const auto stray = [&] { return Random::Float(-shake.randomness, shake.randomness); };
  std::vector<Vec3> offsets;
  float heading = Random::Float(0.0f, 360.0f);
  for (int i = 0; i < count; ++i) {
    const Vec3 direction = FromEuler({0.0f, stray(), heading}) * kRight;
    offsets.push_back(direction * shake.strength * (shake.fadeOut ? ShareLeft(i, count) : 1.0f));
    // Half a turn sends the next jerk back across the start; with a `randomness` of 0 the jerks
    // alternate between two opposite directions.
    heading += 180.0f + stray();
  }
  return offsets;
}

}  // namespace

TweenHandle Component::After(float seconds, std::function<void()> callback) {
  return Tween::After(this, seconds, std::move(callback));
}

namespace Tween {

// The timeline itself has no length; its delay is the wait, and a negative one counts as 0.
TweenHandle After(Owner owner, float seconds, std::function<void()> callback) {
  const auto wait = std::make_shared<Timeline>(0.0);
  wait->options.owner = owner;
  wait->options.delay = std::max(0.0f, seconds);
  wait->options.onComplete = {owner, std::move(callback)};
  Global<TweenRunner>().Add(wait);
  return TweenHandle(wait);
}

SequenceHandle Sequence(Owner owner) {
  const auto steps = std::make_shared<StepList>();
  steps->options.owner = owner;
  Global<TweenRunner>().Add(steps);
  return SequenceHandle(steps);
}

TweenHandle Move(Object& target, Vec3 to, float seconds) { return Slide(target, kPosition, to, seconds); }
TweenHandle MoveLocal(Object& target, Vec3 to, float seconds) { return Slide(target, kLocalPosition, to, seconds); }
TweenHandle MoveY(Object& target, float to, float seconds) { return SlideY(target, kPosition, to, seconds); }
TweenHandle MoveLocalY(Object& target, float to, float seconds) { return SlideY(target, kLocalPosition, to, seconds); }
TweenHandle Scale(Object& target, Vec3 to, float seconds) { return Slide(target, kScale, to, seconds); }
TweenHandle Scale(Object& target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
TweenHandle Rotate(Object& target, Vec3 to, float seconds) { return Turn(target, kAngles, to, seconds); }
TweenHandle RotateLocal(Object& target, Vec3 to, float seconds) { return Turn(target, kLocalAngles, to, seconds); }

// `Swing` already eases each leg, so the progress as a whole has to be linear, or the legs would
// not take equal time.
TweenHandle PunchPosition(Object& target, const Punch& punch, float seconds) {
  return Swing(target, kLocalPosition, Offsets(punch), seconds).Eased(Ease::Linear);
}

TweenHandle PunchRotation(Object& target, const Punch& punch, float seconds) {
  return Swing(target, kLocalAngles, Offsets(punch), seconds).Eased(Ease::Linear);
}

TweenHandle PunchScale(Object& target, const Punch& punch, float seconds) {
  return Swing(target, kScale, Offsets(punch), seconds).Eased(Ease::Linear);
}

TweenHandle ShakePosition(Object& target, const Shake& shake, float seconds) {
  return Swing(target, kLocalPosition, Offsets(shake), seconds, shake.snapping).Eased(Ease::Linear);
}

TweenHandle ShakeRotation(Object& target, const Shake& shake, float seconds) {
  return Swing(target, kLocalAngles, Offsets(shake), seconds).Eased(Ease::Linear);
}

TweenHandle Number(Owner target, float from, float to, float seconds, std::function<void(float)> show) {
  return ValueOf<float>(
      target, [from] { return from; }, std::move(show), to, seconds);
}

// Defined here and not in the header, so it links only for the types instantiated below. A further
// type needs its own line there, a `Lerp`, and either `+` or a `Sum`.
template <class T>
TweenHandle ValueOf(Owner target, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
  return Start(target, seconds, [get = std::move(get), set = std::move(set), to](bool relative) {
    const T from = get();
    return [set, from, end = relative ? Sum(from, to) : to](float progress) { set(Blend(from, end, progress)); };
  });
}

template TweenHandle ValueOf(Owner, std::function<float()>, std::function<void(float)>, float, float);
template TweenHandle ValueOf(Owner, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template TweenHandle ValueOf(Owner, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template TweenHandle ValueOf(Owner, std::function<Color()>, std::function<void(Color)>, Color, float);

// Compares addresses, so a tween made by `Property` on a component is found through that
// component, not through the object that holds it.
void KillTargeting(const Referable& target) {
  Global<TweenRunner>().KillIf([&](const Timeline& timeline) { return timeline.options.target.Get() == &target; });
}

void KillOwnedBy(const Referable& owner) {
  Global<TweenRunner>().KillIf([&](const Timeline& timeline) { return timeline.IsOwnedBy(owner); });
}

}  // namespace Tween
}  // namespace fathom
