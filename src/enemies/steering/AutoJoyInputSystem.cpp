/*
 * Plays timed stick inputs through a callback. Starting a sequence lays its units end to end on
 * the real-time clock, and each active frame waits for the held unit to run out before it sends
 * the next. The base class doesn't know where inputs go; the enemy version installs a callback
 * that pushes the enemy's stick.
 */
#include "enemies/steering/AutoJoyInputSystem.h"

#include "enemies/steering/EnemyJoyControlerBase.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {

Pair<Vec2, float> AutoJoyInputSystem::cJoyInputUnits::Evaluate() const {
  // Also the fallback when the function returns nothing. For an aimed step that is a zero
  // direction.
  const Pair<Vec2, float> fixed{Input, kNoLength};
  return FunInput ? FunInput().value_or(fixed) : fixed;
}

FATHOM_REGISTER(AutoJoyInputSystem);

void AutoJoyInputSystem::InitJoyInputUnits(std::span<const FixedStep> steps, double start, bool activate) {
  ClearAllInputUnits(true);
  for (const auto& [input, seconds] : steps) kMyAllJoyInputUnits.push_back({input, nullptr, seconds});
  // Fixed steps depend on no other object, so the system itself serves as the owner.
  Begin(this, start, activate);
}

void AutoJoyInputSystem::InitJoyInputUnits(const Referable& owner, std::span<const AimedStep> steps, double start,
                                           bool activate) {
  ClearAllInputUnits(true);
  for (const auto& [aim, seconds] : steps) kMyAllJoyInputUnits.push_back({Vec2(0), aim, seconds});
  Begin(&owner, start, activate);
}

void AutoJoyInputSystem::Begin(Ref<const Referable> owner, double start, bool activate) {
  owner_ = owner;
  for (cJoyInputUnits& unit : kMyAllJoyInputUnits) {
    // Durations of 0.5 and 1 from a start of 10 give units that begin at 10 and 10.5.
    unit.fStartTimeStamp = start;
    start += unit.fDuration;
  }
  if (activate && !kMyAllJoyInputUnits.empty()) ActivatedSelf = true;
}

void AutoJoyInputSystem::ClearAllInputUnits(bool releaseStick) {
  if (releaseStick && MyDirectlyInputSetAct) MyDirectlyInputSetAct(Vec2(0), kNoLength);
  kMyAllJoyInputUnits.clear();
  started_ = 0;
}

void AutoJoyInputSystem::Stop() {
  ActivatedSelf = false;
  ClearAllInputUnits(true);
}

void AutoJoyInputSystem::OnDisabled() {
  EventRegeisterWrapMono::OnDisabled();
  ActivatedSelf = false;
  // The stick isn't released here, so the callback isn't called while the object is being
  // disabled.
  ClearAllInputUnits(false);
}

void AutoJoyInputSystem::OnFrameUpdate() {
  if (ActivatedSelf) OnLoopChargeAutoInput(Time::Real());
}

void AutoJoyInputSystem::OnLoopChargeAutoInput(double now) {
  if (started_ > 0 && kMyAllJoyInputUnits[started_ - 1].IfValid(now)) return;
  // The owner is checked only when no unit is being held, so a unit already sent runs its full
  // time even if the owner dies meanwhile.
  if (started_ == kMyAllJoyInputUnits.size() || !owner_) return Stop();

  const cJoyInputUnits& next = kMyAllJoyInputUnits[started_];
  if (!next.IfStartAlready(now)) return;
  // One unit advances per call. After a long frame, overdue units are still sent one frame apart
  // instead of being skipped.
  ++started_;
  const Vec2 input = next.CurrentInput();
  const float length = next.CurrentInputLength();
  if (MyDirectlyInputSetAct) MyDirectlyInputSetAct(input, length);
}

FATHOM_REGISTER(AutoJoyInputSystemEnemyIMP);

void AutoJoyInputSystemEnemyIMP::SetInputFromAutoJoy(Vec2 input, float length) {
  // Any negative length, not just `kNoLength`, selects the default one.
  MyJoyControler->SetCurrentJoyInputSingle(input, length < 0 ? CurrentJoyInputLevelScall : length);
}

void AutoJoyInputSystemEnemyIMP::OnCreated() { MyJoyControler = GetObject().Find<EnemyJoyControlerBase>(); }

void AutoJoyInputSystemEnemyIMP::OnStarted() {
  MyDirectlyInputSetAct = [this](Vec2 input, float length) { SetInputFromAutoJoy(input, length); };
}

}  // namespace fathom
