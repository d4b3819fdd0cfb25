#pragma once

// The twelve kinds of buff, as rows of the buff table.

#include "combat/buffs/cBuffDebuffIniDataUnit.h"

namespace fathom {

enum BUFF_TYPE_FISH_GAME : int {
  BUFF_TYPE_FISH_GAME_START,
  BUFF_TYPE_FISH_GAME_cBuffUnitIniAddMaxHP,
  BUFF_TYPE_FISH_GAME_cBuffUnitIniUHPWI,
  BUFF_TYPE_FISH_GAME_cBuffUnitIniUSPW,
  BUFF_TYPE_FISH_GAME_cBuffUnitIniUSP,
  BUFF_TYPE_FISH_GAME_cBuffUnitIniUReSP,
  BUFF_TYPE_FISH_GAME_cBuffUnitIniHPUHeal,
  BUFF_TYPE_FISH_GAME_cBuffUnitIniUSPD,
  BUFF_TYPE_FISH_GAME_cBuffUnitIniUSPDM,
  BUFF_TYPE_FISH_GAME_cBuffUnitIniColdIce,
  BUFF_TYPE_FISH_GAME_cBuffUnitChangeAttackRange,
  BUFF_TYPE_FISH_GAME_cBuffUnitIniWaterPressureAddjustment,
  BUFF_TYPE_FISH_GAME_cBuffUnitDizzy,
  BUFF_TYPE_FISH_GAME_END,
};

/// A buff whose start changes something, and whose end changes it back.
struct LastingBuff : cBuffDebuffIniDataUnit {
  bool NeedStartCall() const override { return true; }
  bool NeedEndCall() const override { return true; }
};

/// A lasting buff that adds a share to one bonus: 0.1 is 10%.
struct BonusBuff : LastingBuff {
  static void Describe(Schema<BonusBuff>& schema);

  float fValue = 0.1f;
};

template <BUFF_TYPE_FISH_GAME Kind, class Base = BonusBuff>
struct BuffOfKind : Base {
  int MyBuffType() const override { return Kind; }
};

// For the player's fish alone.

/// Raises maximum HP, and heals in full.
struct cBuffUnitIniAddMaxHP : BuffOfKind<BUFF_TYPE_FISH_GAME_cBuffUnitIniAddMaxHP> {
  /// Content gives the share as `fAddMaxValue`.
  static void Describe(Schema<cBuffUnitIniAddMaxHP>& schema);
};

using cBuffUnitIniUHPWI = BuffOfKind<BUFF_TYPE_FISH_GAME_cBuffUnitIniUHPWI>;      // hunger grows more slowly
using cBuffUnitIniUSPW = BuffOfKind<BUFF_TYPE_FISH_GAME_cBuffUnitIniUSPW>;        // rushing costs less
using cBuffUnitIniUSP = BuffOfKind<BUFF_TYPE_FISH_GAME_cBuffUnitIniUSP>;          // maximum SP, with a refill
using cBuffUnitIniUReSP = BuffOfKind<BUFF_TYPE_FISH_GAME_cBuffUnitIniUReSP>;      // SP comes back sooner
using cBuffUnitIniHPUHeal = BuffOfKind<BUFF_TYPE_FISH_GAME_cBuffUnitIniHPUHeal>;  // meals heal more
using cBuffUnitIniUSPD = BuffOfKind<BUFF_TYPE_FISH_GAME_cBuffUnitIniUSPD>;        // swimming speed
using cBuffUnitIniUSPDM = BuffOfKind<BUFF_TYPE_FISH_GAME_cBuffUnitIniUSPDM>;      // rushing speed

/// Scales the harm that deep water does, so a helpful one is negative.
using cBuffUnitIniWaterPressureAddjustment = BuffOfKind<BUFF_TYPE_FISH_GAME_cBuffUnitIniWaterPressureAddjustment>;

/// A chill around the fish that slows the enemies in it.
struct cBuffUnitIniColdIce : BuffOfKind<BUFF_TYPE_FISH_GAME_cBuffUnitIniColdIce, cBuffDebuffIniDataUnit> {
  static void Describe(Schema<cBuffUnitIniColdIce>& schema);

  bool NeedIntervalCall() const override { return true; }
  float IntervalCallInterval() const override { return fInterval; }

  float fValue = -0.5f;     // the share added to their speed
  float fInterval = 0.51f;  // seconds from pulse to pulse
  float fDistanceLimit = 30.0f;
};

// For any fish.

using cBuffUnitChangeAttackRange = BuffOfKind<BUFF_TYPE_FISH_GAME_cBuffUnitChangeAttackRange>;
using cBuffUnitDizzy = BuffOfKind<BUFF_TYPE_FISH_GAME_cBuffUnitDizzy, LastingBuff>;

}  // namespace fathom
