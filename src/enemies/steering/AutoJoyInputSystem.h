#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "foundation/containers/Tuples.h"
#include "foundation/events/EventOwners.h"

namespace fathom {

class EnemyJoyControlerBase;

/// A scripted thumb. It plays a sequence of timed stick inputs, such as a patrol lap or a burst of attack, and then
/// lets the stick go. Each input is sent once, when it starts, and at most one in a frame. All times are real time.
class AutoJoyInputSystem : public EventRegeisterWrapMono<AutoJoyInputSystem> {
 public:
  /// As a stick length: use `CurrentJoyInputLevelScall`.
  static constexpr float kNoLength = -1.0f;

  /// Gives a direction and a stick length at the moment that they are needed, or nothing.
  using InputFunction = std::function<std::optional<Pair<Vec2, float>>()>;
  // An input, and the seconds for which it is held.
  using FixedStep = Pair<Vec2, float>;
  using AimedStep = Pair<InputFunction, float>;

  struct cJoyInputUnits {
    Vec2 CurrentInput() const { return Evaluate().first; }
    float CurrentInputLength() const { return Evaluate().second; }
    Pair<Vec2, float> Evaluate() const;

    bool IfStartAlready(double now) const { return fStartTimeStamp < now; }
    bool IfValid(double now) const { return IfStartAlready(now) && now < fStartTimeStamp + fDuration; }
    bool IfEndedAlready(double now) const { return fStartTimeStamp + fDuration < now; }

    Vec2 Input{0};
    InputFunction FunInput;
    float fDuration = 0.0f;
    double fStartTimeStamp = -1;
  };

  // Each replaces what is playing, and lets the stick go first. An empty sequence does only that.
  void InitJoyInputUnits(std::span<const FixedStep> steps, double start, bool activate);
  /// The sequence ends early if the owner of its functions dies.
  void InitJoyInputUnits(const Referable& owner, std::span<const AimedStep> steps, double start, bool activate);

  /// Leaves `ActivatedSelf` as it is.
  void ClearAllInputUnits(bool releaseStick);
  /// Drops the sequence, lets the stick go and switches itself off.
  void Stop();

  /// Where each input goes: a direction and a length.
  std::function<void(Vec2, float)> MyDirectlyInputSetAct;
  bool ActivatedSelf = false;
  float CurrentJoyInputLevelScall = 0.5f;  // the stick length of an input that has none, such as any fixed one

 protected:
  void OnDisabled() override;
  virtual void OnLoopChargeAutoInput(double now);

 private:
  void OnFrameUpdate() override;

  void Begin(Ref<const Referable> owner, double start, bool activate);

  std::vector<cJoyInputUnits> kMyAllJoyInputUnits;
  size_t started_ = 0;  // of those; the last one started is being held
  Ref<const Referable> owner_;
};

/// The scripted thumb of an enemy, on that enemy's own stick.
class AutoJoyInputSystemEnemyIMP : public AutoJoyInputSystem {
 public:
  void SetInputFromAutoJoy(Vec2 input, float length);

 private:
  void OnCreated() override;
  void OnStarted() override;

  Ref<EnemyJoyControlerBase> MyJoyControler;
};

}  // namespace fathom
