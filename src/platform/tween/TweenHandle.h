#pragma once

#include <functional>
#include <memory>

#include "platform/core/Owner.h"

namespace fathom {

class Timeline;
enum class Ease : int;

/// Stands for a tween, a sequence or a delayed call (Tween.h makes them). It doesn't keep the tween alive, dropping it
/// doesn't stop the tween, and every operation on an empty handle, or on a tween that is gone, does nothing.
class TweenHandle {
 public:
  using Callback = std::function<void()>;
  static constexpr int kForever = -1;

  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

  // Options, chained straight after making the tween.

  /// Out-quad unless set. The steps of a sequence have their own eases.
  TweenHandle Eased(Ease ease) const;
  TweenHandle Delay(float seconds) const;
  /// Plays that many passes, each from the start.
  TweenHandle Loops(int passes = kForever) const;
  /// Plays that many passes, every second one backwards: 2 is there and back.
  TweenHandle Yoyo(int passes = kForever) const;
  /// The end value is added to the start value.
  TweenHandle Relative(bool relative = true) const;
  /// Ignores the global time scale.
  TweenHandle RealTime(bool realTime = true) const;
  /// Stays after completing, so that it can be restarted.
  TweenHandle Keep() const;
  /// Dies with `owner` as well as with its target.
  TweenHandle OwnedBy(Owner owner) const;

  // Callbacks. The tween dies with the owner of any of them.

  /// When the delay is over, before the start value is read.
  TweenHandle OnStart(Owner owner, Callback callback) const;
  TweenHandle OnUpdate(Owner owner, Callback callback) const;
  TweenHandle OnComplete(Owner owner, Callback callback) const;
  /// When the tween goes: killed, or completed and not kept.
  TweenHandle OnKill(Owner owner, Callback callback) const;

  /// Not yet killed or discarded.
  bool IsAlive() const;
  /// Alive, and neither paused nor completed. A tween runs during its delay too.
  bool IsRunning() const;
  bool IsComplete() const;

  /// Stops for good, leaving the value where it is.
  void Kill() const;
  void Pause() const;
  void Resume() const;
  /// Jumps to the end, with every callback on the way. An endless tween has no end and plays on.
  void Complete() const;
  /// Goes back to the start value that was first read, and plays again.
  void Restart() const;

 protected:
  std::weak_ptr<Timeline> timeline_;

  friend class SequenceHandle;
};

/// A sequence being put together. It takes over the tweens handed to it, and they run on its clock.
class SequenceHandle : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  /// Starts when everything so far is over.
  SequenceHandle Then(const TweenHandle& tween) const;
  /// Starts together with the step before.
  SequenceHandle With(const TweenHandle& tween) const;
  SequenceHandle Wait(float seconds) const;
  /// The callback belongs to the sequence's owner.
  SequenceHandle Call(Callback callback) const;
};

}  // namespace fathom
