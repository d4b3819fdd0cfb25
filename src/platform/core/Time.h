#pragma once

#include <cstdint>

#include "platform/core/Global.h"

namespace fathom {

class Clock;

/// The engine's clocks, in seconds. The frame's deltas are fixed when it begins.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  /// A longer stall counts as this much.
  static constexpr float kLongestFrame = 0.25f;

  /// The frame time under the global scale; inside a physics step, the step.
  static float Delta() { return Get().inPhysicsStep_ ? kPhysicsStep : Get().delta_; }
  /// `Delta` with the jitter between frames evened out.
  static float SmoothDelta() { return Get().smoothDelta_; }
  static float UnscaledDelta() { return Get().unscaledDelta_; }
  /// The sum of all frames' deltas.
  static double Elapsed() { return Get().elapsed_; }
  /// Real time since start-up: never scaled, and always above 0.
  static double Real();
  /// The first frame is number 1.
  static int64_t Frame() { return Get().frame_; }
  /// How far the frame lies between the last physics step and the next, from 0 to 1.
  static float PhysicsBlend() { return static_cast<float>(Get().physicsDebt_ / kPhysicsStep); }

  /// At 0, physics, animators, particles, delayed destroys and ordinary tweens stop. Updates and input go on.
  static float Scale() { return Get().scale_; }
  static void SetScale(float scale) { Get().scale_ = scale > 0 ? scale : 0; }

  static int TargetFrameRate() { return Get().targetFrameRate_; }
  static void SetTargetFrameRate(int framesPerSecond) { Get().targetFrameRate_ = framesPerSecond; }

  /// The local date and time in 100 ns ticks since 0001-01-01.
  static int64_t LocalTicks();
  /// Local time minus UTC.
  static int64_t UtcOffsetTicks();

 private:
  friend class Engine;

  static Time& Get() { return Global<Time>(); }
  const Clock& Source() const;

  void Start(const Clock& clock);
  void BeginFrame();
  /// Enters the next physics step that the frame owes; false when none is left.
  bool NextPhysicsStep();

  const Clock* clock_ = nullptr;
  double startedAt_ = 0;
  double frameBeganAt_ = 0;
  double elapsed_ = 0;
  double physicsDebt_ = 0;
  int64_t frame_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float smoothUnscaledDelta_ = 0;
  float smoothDelta_ = 0;
  float scale_ = 1;
  int targetFrameRate_ = 60;
  bool inPhysicsStep_ = false;
};

}  // namespace fathom
