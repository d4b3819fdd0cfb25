#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/tween/Ease.h"

namespace fathom {

/// What a TweenHandle stands for: a delay, then one or more passes of equal length, with callbacks around them.
/// By itself it only lets time go by; Change and StepList put something into the passes.
///
/// Any callback may kill, pause, complete or restart the timeline that is calling it. Each of those begins a new
/// "turn", and code that finds the turn changed after a callback returns at once.
class Timeline {
 public:
  enum class State : std::uint8_t { kRunning, kPaused, kComplete, kKilled };

  struct Notice {
    Owner owner = Owner::TheEngine();
    std::function<void()> callback;
  };

  struct Options {
    Owner owner = Owner::TheEngine();
    Owner target = Owner::TheEngine();
    Ease ease = Ease::OutQuad;
    float delay = 0.0f;
    int passes = 1;  // negative: endless
    bool yoyo = false;
    bool relative = false;
    bool realTime = false;
    bool keep = false;
    Notice onStart, onUpdate, onComplete, onKill;
  };

  explicit Timeline(double passLength);
  virtual ~Timeline() = default;

  State CurrentState() const { return IsOrphaned() ? State::kKilled : state_; }
  bool IsKilled() const { return state_ == State::kKilled; }
  bool IsOwnedBy(const Referable& owner) const;

  /// Plays this frame's share of time, unless a sequence does that.
  void Advance();
  void Kill();
  void Pause();
  void Resume();
  void Complete();
  void Restart();

  Options options;

 protected:
  /// A time within a pass at which not even a change of no length has happened.
  static constexpr double kBeforeStart = -1.0;

  /// Once in the timeline's life, when its delay first ends.
  virtual void Prepare() {}
  /// Puts the values where they are at that time of a pass, without callbacks.
  virtual void ShowPass(double) {}
  /// The same on the way forward, where callbacks run.
  virtual void PlayPass(double time) { ShowPass(time); }
  virtual void ResetSteps() {}
  virtual void KillSteps() {}

  double passLength_;
  unsigned turn_ = 0;

 private:
  friend class StepList;

  bool IsOrphaned() const;
  double Length() const;
  bool IsBackwards(double pass) const;

  // Times count from the start of the delay.
  void PlayTo(double time);
  void ShowAt(double time);

  bool Begin();
  bool PlayCurrentPass(double time);
  void StartNextPass();
  void Finish();
  void Reset();
  /// False when the callback has begun a new turn.
  bool Notify(const Notice& notice);

  State state_ = State::kRunning;
  bool isStep_ = false;
  bool begun_ = false;
  bool prepared_ = false;
  int pass_ = 0;
  double passStart_ = 0.0;  // from the end of the delay
  double elapsed_ = 0.0;
  std::int64_t startFrame_;
};

/// A timeline that moves one value.
class Change final : public Timeline {
 public:
  /// Writes the value for an eased progress from 0 to 1.
  using Writer = std::function<void(float progress)>;
  /// Reads the start value and makes the writer.
  using Plan = std::function<Writer(bool relative)>;

  Change(float seconds, Plan plan) : Timeline(seconds), plan_(std::move(plan)) {}

 private:
  void Prepare() override;
  void ShowPass(double time) override;

  Plan plan_;
  Writer write_;
};

/// A timeline that plays other timelines, each from its own starting time.
class StepList final : public Timeline {
 public:
  StepList() : Timeline(0.0) {}

  void Append(std::shared_ptr<Timeline> step) { Insert(passLength_, std::move(step)); }
  void Join(std::shared_ptr<Timeline> step) { Insert(steps_.empty() ? 0.0 : steps_.back().start, std::move(step)); }

 private:
  struct Step {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  void Insert(double start, std::shared_ptr<Timeline> step);
  void ShowPass(double time) override;
  void PlayPass(double time) override;
  void ResetSteps() override;
  void KillSteps() override;

  std::vector<Step> steps_;
};

}  // namespace fathom
