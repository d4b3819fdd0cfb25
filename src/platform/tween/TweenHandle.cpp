/*
 * Turns calls on a handle into changes to the timeline behind its weak pointer. Operations first
 * go through `Live`, which gives null for an empty handle, a timeline that is gone or one already
 * killed, and the call is then dropped. Options go through `Set`, which hands back a new handle on
 * the same timeline so that the chain goes on. Sequence calls need a `StepList` and pass their
 * steps to it.
 */
#include "platform/tween/TweenHandle.h"

#include <algorithm>

#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"

namespace fathom {
namespace {

using State = Timeline::State;
using Options = Timeline::Options;

// A killed timeline counts as gone even while the runner still holds it. The cast also gives null
// when a `StepList` is asked for and the timeline is of another kind.
template <class T = Timeline>
std::shared_ptr<T> Live(const std::weak_ptr<Timeline>& handle) {
  const auto timeline = handle.lock();
  return timeline && timeline->CurrentState() != State::kKilled ? std::dynamic_pointer_cast<T>(timeline) : nullptr;
}

State StateOf(const std::weak_ptr<Timeline>& handle) {
  const auto timeline = handle.lock();
  return timeline ? timeline->CurrentState() : State::kKilled;
}

// Gives back a plain `TweenHandle` even for a sequence, so `Then` or `With` can't be chained after
// an option.
template <class T>
TweenHandle Set(const std::weak_ptr<Timeline>& handle, T Options::*option, T value) {
  if (const auto timeline = Live(handle)) timeline->options.*option = std::move(value);
  return TweenHandle(handle);
}

}  // namespace

TweenHandle TweenHandle::Eased(Ease ease) const { return Set(timeline_, &Options::ease, ease); }
TweenHandle TweenHandle::Delay(float seconds) const { return Set(timeline_, &Options::delay, std::max(0.0f, seconds)); }
// Zero passes count as one; `kForever`, -1, goes through unchanged.
TweenHandle TweenHandle::Loops(int passes) const { return Set(timeline_, &Options::passes, passes == 0 ? 1 : passes); }
TweenHandle TweenHandle::Yoyo(int passes) const { return Set(timeline_, &Options::yoyo, true).Loops(passes); }
TweenHandle TweenHandle::Relative(bool relative) const { return Set(timeline_, &Options::relative, relative); }
TweenHandle TweenHandle::RealTime(bool realTime) const { return Set(timeline_, &Options::realTime, realTime); }
TweenHandle TweenHandle::Keep() const { return Set(timeline_, &Options::keep, true); }
TweenHandle TweenHandle::OwnedBy(Owner owner) const { return Set(timeline_, &Options::owner, owner); }

TweenHandle TweenHandle::OnStart(Owner owner, Callback callback) const {
  return Set(timeline_, &Options::onStart, {owner, std::move(callback)});
}

TweenHandle TweenHandle::OnUpdate(Owner owner, Callback callback) const {
  return Set(timeline_, &Options::onUpdate, {owner, std::move(callback)});
}

// The option holds one callback, so a second call replaces the first. On a handle from
// `Tween::After` this replaces the delayed call itself.
TweenHandle TweenHandle::OnComplete(Owner owner, Callback callback) const {
  return Set(timeline_, &Options::onComplete, {owner, std::move(callback)});
}

TweenHandle TweenHandle::OnKill(Owner owner, Callback callback) const {
  return Set(timeline_, &Options::onKill, {owner, std::move(callback)});
}

bool TweenHandle::IsAlive() const { return StateOf(timeline_) != State::kKilled; }
bool TweenHandle::IsRunning() const { return StateOf(timeline_) == State::kRunning; }
bool TweenHandle::IsComplete() const { return StateOf(timeline_) == State::kComplete; }

void TweenHandle::Kill() const {
  if (const auto timeline = Live(timeline_)) timeline->Kill();
}

void TweenHandle::Pause() const {
  if (const auto timeline = Live(timeline_)) timeline->Pause();
}

void TweenHandle::Resume() const {
  if (const auto timeline = Live(timeline_)) timeline->Resume();
}

void TweenHandle::Complete() const {
  if (const auto timeline = Live(timeline_)) timeline->Complete();
}

void TweenHandle::Restart() const {
  if (const auto timeline = Live(timeline_)) timeline->Restart();
}

// If the sequence is gone, the tween is left alone and plays by itself.
SequenceHandle SequenceHandle::Then(const TweenHandle& tween) const {
  if (const auto steps = Live<StepList>(timeline_)) steps->Append(Live(tween.timeline_));
  return *this;
}

SequenceHandle SequenceHandle::With(const TweenHandle& tween) const {
  if (const auto steps = Live<StepList>(timeline_)) steps->Join(Live(tween.timeline_));
  return *this;
}

SequenceHandle SequenceHandle::Wait(float seconds) const {
  if (const auto steps = Live<StepList>(timeline_)) steps->Append(std::make_shared<Timeline>(seconds));
  return *this;
}

SequenceHandle SequenceHandle::Call(Callback callback) const {
  const auto steps = Live<StepList>(timeline_);
  // The sequence is checked first because `Tween::After` registers with the runner at once: with
  // no sequence to take it over, the callback would run on its own.
  return steps ? Then(Tween::After(steps->options.owner, 0.0f, std::move(callback))) : *this;
}

}  // namespace fathom
