#pragma once

#include <functional>
#include <type_traits>

#include "platform/core/Math.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace fathom {

/// Swings out to `reach` and back and forth around the start, dying down.
struct Punch {
  Vec3 reach{0.0f};
  int swings = 10;
  float elasticity = 1.0f;  // how far it swings past the start: 0 not at all, 1 fully
};

/// Jerks from side to side around the start.
struct Shake {
  Vec3 strength{1.0f};
  int jerks = 10;
  float randomness = 90.0f;  // degrees by which a jerk may differ from straight back
  bool fadeOut = true;
  bool snapping = false;  // offsets in whole units
};

/// Changes over time, in seconds of game time. A tween plays by itself from the next frame on, hidden or not, reads its
/// start value when its delay ends, and dies with its target or owner. Options are chained (see TweenHandle):
///
///     Tween::MoveLocal(*coin_, {0, 10, 0}, 0.05f).Relative().Yoyo(2);
///     Tween::Sequence(this).Then(Tween::Scale(*root_, 1.1f, 0.05f)).Wait(0.03f).Call([this] { Hide(); });
namespace Tween {

/// A wait whose `OnComplete` is `callback`.
TweenHandle After(Owner owner, float seconds, std::function<void()> callback);
SequenceHandle Sequence(Owner owner);

TweenHandle Move(Object& target, Vec3 to, float seconds);
TweenHandle MoveLocal(Object& target, Vec3 to, float seconds);
TweenHandle MoveY(Object& target, float to, float seconds);
TweenHandle MoveLocalY(Object& target, float to, float seconds);
TweenHandle Scale(Object& target, Vec3 to, float seconds);
TweenHandle Scale(Object& target, float to, float seconds);
/// Euler degrees. Each angle turns the short way round; a relative turn may be of any size.
TweenHandle Rotate(Object& target, Vec3 to, float seconds);
TweenHandle RotateLocal(Object& target, Vec3 to, float seconds);

// These work on the local pose, end where they began, and are linear unless eased.
TweenHandle PunchPosition(Object& target, const Punch& punch, float seconds);
TweenHandle PunchRotation(Object& target, const Punch& punch, float seconds);
TweenHandle PunchScale(Object& target, const Punch& punch, float seconds);
TweenHandle ShakePosition(Object& target, const Shake& shake, float seconds);
TweenHandle ShakeRotation(Object& target, const Shake& shake, float seconds);

/// Counts from one number to another and hands each step to `show`.
TweenHandle Number(Owner target, float from, float to, float seconds, std::function<void(float)> show);

/// What Value comes down to. It exists for float, Vec2, Vec3 and Color.
template <class T>
TweenHandle ValueOf(Owner target, std::function<T()> get, std::function<void(T)> set, T to, float seconds);

/// Any value, through a getter and a setter.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
TweenHandle Value(Owner target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
  return ValueOf<T>(target, std::move(get), std::move(set), to, seconds);
}

/// A property of a component or an asset: `Tween::Property(*bar_, &Image::Fill, &Image::SetFill, 1, 0.2f)`.
template <class Target, class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get, Target&>>>
TweenHandle Property(Target& target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
  return ValueOf<T>(
      &target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, to,
      seconds);
}

/// Kills the tweens that change `target`.
void KillTargeting(const Referable& target);
/// Kills the sequences and delayed calls of `owner`, and the tweens on which it has a callback.
void KillOwnedBy(const Referable& owner);

}  // namespace Tween
}  // namespace fathom
