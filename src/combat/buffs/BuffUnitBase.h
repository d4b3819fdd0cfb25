#pragma once

#include <any>
#include <memory>

#include "combat/buffs/cBuffDebuffIniDataUnit.h"
#include "platform/core/Ref.h"

namespace fathom {

class BuffGBMonoHosterBase;

/// One buff running on one fish. It only keeps time, and tells its host when it starts, pulses and ends.
/// Nothing stacks or refreshes: a buff that is added twice is two units, each with its own effect.
class BuffUnitBase final : public std::enable_shared_from_this<BuffUnitBase> {
 public:
  enum class E_CALL_TYPE { E_CALL_TYPE_START, E_CALL_TYPE_INTERVAL, E_CALL_TYPE_END };

  /// Starts a buff and gives it to the host; none for an unknown id. A negative duration means the row's own life.
  static std::shared_ptr<BuffUnitBase> SGenerateSingleBuffUnitBase(int buffID, Ref<BuffGBMonoHosterBase> host,
                                                                   double now, float duration);

  bool InitBuff(int buffID, Ref<BuffGBMonoHosterBase> host, double now, float duration);

  /// False when the unit is over already. `removed` tells whether it ended in this step.
  bool OnUpdate(float dt, bool& removed);

  /// Only the first call does anything.
  void CallEndCallDirectly(bool setLifeBelowZero);

  bool ValidOfThis() const { return LifeLen > 0.0f; }
  int MyLogicSID() const { return sid_; }
  bool IfStarted(double time) const { return StartTime < time; }

  Ref<BuffGBMonoHosterBase> HosterObj;
  std::shared_ptr<const cBuffDebuffIniDataUnit> MyBuffIniUnit;
  double StartTime = -1.0;  // real time
  float LifeLen = -1.0f;    // seconds of game time left
  bool bEndCalled = false;
  std::any StatusObj;  // free for whoever holds the unit

 private:
  void Tell(E_CALL_TYPE call);

  float fNextTriggerWhenNeedLoopTriggerTimer = -1.0f;
  int sid_ = NextId();
};

}  // namespace fathom
