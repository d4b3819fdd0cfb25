#pragma once

#include "foundation/events/EventOwners.h"

namespace fathom {

/// The HP of a fish. It takes damage and heals, and notices the two crossings that matter: into death, at 0 or below,
/// and out of it again. `announce` says whether a crossing is posted on the bus.
class HPLogicBase : public EventRegeisterWrapMono<HPLogicBase> {
 public:
  static void Describe(Schema<HPLogicBase>& schema);

  int MyGBSID() const { return GetObject().Id(); }

  /// It has no lower bound.
  float CurrentHP_() const { return hp_; }
  int CurrentHPInt() const { return FloorToInt(hp_); }
  float CurrentHPPer() const { return hp_ / (static_cast<float>(iIniMaxHP) + 0.0001f); }
  bool DeadAlready() const { return hp_ <= 0; }

  // The real time of the last crossing, or -1.
  double DeathTime() const { return deathTime_; }
  double ResurrectionTime() const { return resurrectionTime_; }

  /// Adds HP, or a fraction of the maximum, and stops at the maximum.
  void ChangeCurrentHP(float delta, bool ofMaximum, bool announce);
  /// The maximum doesn't limit this.
  void SetCurrentHP2(int value, bool announce);
  /// A `max` of 0 or less keeps the old one, and a negative `current` means full.
  void ResetMyHPInfo(int max, int current, bool announce);
  /// Without `refull`, HP loses its fraction, but below 1 it stays as it is. With `adjustCurrent` it gains what the
  /// maximum gains, and is cut to a lower maximum.
  virtual void ChangeMyMaxHP(int max, bool refull, bool announce, bool adjustCurrent);
  void KillMySelf();

  int iIniMaxHP = 200;
  bool bAutoResetMyHPWhenOnEnable = true;
  /// While it is set, nothing changes the HP or its maximum.
  bool LockHP = false;

 protected:
  void OnEnabled() override;

  virtual void OnEnterDead();
  virtual void OnResurrection();

  void SetMaxWithoutRefill(int max, bool announce);
  void CutToMaximum();

 private:
  void MoveTo(float hp, bool announce);
  void AnnounceCrossing(bool died) const;

  bool bBoardcastWhenHPChanged = false;
  float hp_ = 1.0f;
  double deathTime_ = -1;
  double resurrectionTime_ = -1;
};

}  // namespace fathom
