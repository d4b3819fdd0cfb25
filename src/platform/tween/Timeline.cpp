/*
 * Plays values and callbacks along a delay and the passes after it. Advance adds the frame's time
 * and hands the sum to PlayTo, which begins the run, plays the passes that have ended and then the
 * current one; ShowAt only puts the values where they belong at a given time. Change turns a time
 * into an eased share for its writer, while StepList hands the time on to its steps. Callbacks can
 * re-enter, so turn_ is compared before and after them, and a difference ends the work in hand.
 */
#include "platform/tween/Timeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/Time.h"
#include "platform/tween/Reaches.h"

namespace fathom {
namespace {

std::array<const Owner*, 5> OwnersIn(const Timeline::Options& options) {
  return {&options.owner, &options.onStart.owner, &options.onUpdate.owner, &options.onComplete.owner,
          &options.onKill.owner};
}

template <class Call>
bool Succeeds(const Owner& culprit, Call call) {
  bool returned = false;
  Guarded(culprit.Get(), [&] {
    call();
    returned = true;
  });
  return returned;
}

}  // namespace

Timeline::Timeline(double passLength) : passLength_(std::max(0.0, passLength)), startFrame_(Time::Frame()) {}

bool Timeline::IsOwnedBy(const Referable& owner) const {
  return std::ranges::any_of(OwnersIn(options), [&](const Owner* each) { return each->Get() == &owner; });
}

bool Timeline::IsOrphaned() const {
  return !options.target.IsAlive() || !std::ranges::all_of(OwnersIn(options), &Owner::IsAlive);
}

double Timeline::Length() const {
  if (options.passes < 0) return std::numeric_limits<double>::infinity();
  return options.delay + passLength_ * options.passes;
}

bool Timeline::IsBackwards(double pass) const { return options.yoyo && std::fmod(pass, 2.0) == 1.0; }

void Timeline::Advance() {
  if (IsOrphaned()) return Kill();
  // A new or restarted timeline waits for the next frame, and a step gets its time from its list.
  if (isStep_ || startFrame_ == Time::Frame()) return;
  const float delta = options.realTime ? Time::UnscaledDelta() : Time::Delta();
  if (delta > 0.0f) PlayTo(elapsed_ + delta);
}

void Timeline::Kill() {
  if (state_ == State::kKilled) return;
  state_ = State::kKilled;
  ++turn_;
  KillSteps();
  if (options.onKill.owner.IsAlive()) Notify(options.onKill);
}

void Timeline::Pause() {
  if (state_ != State::kRunning) return;
  state_ = State::kPaused;
  ++turn_;
}

void Timeline::Resume() {
  if (state_ == State::kPaused) state_ = State::kRunning;
}

void Timeline::Complete() {
  if (std::isinf(Length())) return;
  Resume();
  PlayTo(Length());
}

void Timeline::Restart() {
  ShowAt(kBeforeStart);
  Reset();
  startFrame_ = Time::Frame();
}

void Timeline::PlayTo(double time) {
  if (state_ != State::kRunning) return;
  if (IsOrphaned()) return Kill();
  ++turn_;
  elapsed_ = time;
  if (!Reaches(time, options.delay) || !Begin()) return;

  const double played = time - options.delay;
  // With three passes of 1 s and 2.5 s played, two passes run to their ends here and the third is
  // shown at 0.5.
  while (Reaches(played - passStart_, passLength_)) {
    if (!PlayCurrentPass(passLength_)) return;
    if (pass_ + 1 == options.passes) return Finish();
    StartNextPass();
    // Passes of no length don't move passStart_, so endless ones would loop here forever; one is
    // played per call instead.
    const bool neverCatchesUp = passLength_ == 0.0 && options.passes < 0;
    if (neverCatchesUp) return;
  }
  if (PlayCurrentPass(played - passStart_)) Notify(options.onUpdate);
}

void Timeline::ShowAt(double time) {
  if (!prepared_ || CurrentState() == State::kKilled) return;
  const double played = std::min(time, Length()) - options.delay;
  if (played < 0.0) return ShowPass(kBeforeStart);

  double pass = passLength_ > 0.0 ? std::floor(played / passLength_) : 0.0;
  // The end belongs to the last pass: with two passes of 1 s, 2 s played means pass 1 at its end,
  // not the start of pass 2.
  if (options.passes > 0) pass = std::min(pass, options.passes - 1.0);
  const double within = pass > 0.0 ? played - pass * passLength_ : played;
  ShowPass(IsBackwards(pass) ? passLength_ - within : within);
}

bool Timeline::Begin() {
  // onStart comes again after a restart, but Prepare doesn't, so the start value read the first
  // time stays.
  if (!std::exchange(begun_, true) && !Notify(options.onStart)) return false;
  if (!std::exchange(prepared_, true)) Prepare();
  return state_ == State::kRunning;
}

bool Timeline::PlayCurrentPass(double time) {
  const unsigned turn = turn_;
  if (IsBackwards(pass_)) {
    // A backwards pass ends before the start rather than at 0, because a change of no length
    // counts as done at 0.
    ShowPass(time < passLength_ ? passLength_ - time : kBeforeStart);
  } else {
    PlayPass(time);
  }
  return turn == turn_;
}

void Timeline::StartNextPass() {
  ++pass_;
  passStart_ += passLength_;
  if (IsBackwards(pass_)) return;
  ShowPass(kBeforeStart);
  ResetSteps();
}

void Timeline::Finish() {
  if (!Notify(options.onUpdate)) return;
  state_ = State::kComplete;
  // A Restart in onComplete begins a new turn, which keeps the timeline from being killed. A step
  // stays alive because its list may play it again.
  if (Notify(options.onComplete) && !options.keep && !isStep_) Kill();
}

void Timeline::Reset() {
  if (state_ == State::kKilled) return;
  state_ = State::kRunning;
  ++turn_;
  begun_ = false;
  pass_ = 0;
  passStart_ = 0.0;
  elapsed_ = 0.0;
  ResetSteps();
}

bool Timeline::Notify(const Notice& notice) {
  if (!notice.callback) return true;
  const unsigned turn = turn_;
  const Notice copy = notice;  // the callback may replace itself
  Guarded(copy.owner.Get(), copy.callback);
  return turn == turn_;
}

void Change::Prepare() {
  if (!Succeeds(options.target, [this] { write_ = plan_(options.relative); })) Kill();
}

void Change::ShowPass(double time) {
  if (!write_) return;
  const float share = time >= passLength_ ? 1.0f : time <= 0.0 ? 0.0f : static_cast<float>(time / passLength_);
  // A setter that has failed once would fail on every frame.
  if (!Succeeds(options.target, [&] { write_(Eased(options.ease, share)); })) Kill();
}

void StepList::Insert(double start, std::shared_ptr<Timeline> step) {
  if (!step || step->isStep_ || step.get() == this) return;
  step->isStep_ = true;
  // The length is read now, so the step's delay and passes must be set before it is added.
  passLength_ = std::max(passLength_, start + step->Length());
  steps_.push_back({start, std::move(step)});
}

void StepList::ShowPass(double time) {
  // Of the steps on one value, the last that has started decides; if none has, the first does.
  const auto show = [&](std::size_t i) { steps_[i].timeline->ShowAt(time - steps_[i].start); };
  // With starts 0, 1 and 2 at time 1.5, the third step is shown first, then the first and the
  // second.
  std::size_t started = steps_.size();
  while (started > 0 && steps_[started - 1].start > time) show(--started);
  for (std::size_t i = 0; i < started; ++i) show(i);
}

void StepList::PlayPass(double time) {
  const unsigned turn = turn_;
  // Starts never decrease, so the first step not yet reached ends the loop, as does a callback
  // that begins a new turn.
  for (std::size_t i = 0; i < steps_.size() && turn == turn_ && Reaches(time, steps_[i].start); ++i) {
    steps_[i].timeline->PlayTo(time - steps_[i].start);
  }
}

void StepList::ResetSteps() {
  for (const Step& step : steps_) step.timeline->Reset();
}

void StepList::KillSteps() {
  // By index, since an onKill callback may append a step and move the storage.
  for (std::size_t i = 0; i < steps_.size(); ++i) steps_[i].timeline->Kill();
}

}  // namespace fathom
