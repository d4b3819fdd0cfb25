#pragma once

#include <functional>

#include "foundation/events/EventOwners.h"

namespace fathom {

/// The rush energy of the player's fish. It drains during a rush, and comes back after a short rest.
class SPLogicBase : public EventRegeisterWrapMono<SPLogicBase> {
 public:
  /// Gives SP a second.
  using RateFunction = std::function<float()>;

  static void Describe(Schema<SPLogicBase>& schema);

  /// Fills the bar to a new maximum. An empty function leaves that rate as authored.
  void OnInitSPValue(float maxSP, RateFunction reply, RateFunction consume);
  /// Without a refill, SP only drops to fit. Either way it starts coming back at once.
  void SetSPMaxValue(float maxSP, bool refill, bool announce);
  /// Stops at the maximum, but not at zero.
  virtual void ChangeCurrentSP(float delta);

  float MaxSP() const { return iMaxSP; }
  float CurrentSP() const { return currentSP; }
  bool SPCanUse() const { return currentSP > 0 || unlimited_; }
  bool SPFull() const { return currentSP >= iMaxSP; }
  bool SPReplyColding() const { return SPReplyReplyCold > 0; }

  // The rates a second, with their modifiers.
  float SPReply() const;
  float SPConsume() const;

  bool SPUsing() const { return using_; }
  void StartUseSP() { using_ = true; }
  void StopUseSP();

  bool UnlimitedSPState() const { return unlimited_; }
  /// Fills the bar, and keeps it so.
  void OpenUnlimitedSPState();
  void CloseUnlimitedSPState() { unlimited_ = false; }

  float bSPValueUpperLimit = 300.0f;  // the cap on the maximum
  float bSPValueForOneRank = 100.0f;  // what one ring of the HUD stands for
  bool bLockSP = false;

  RateFunction SPReplyFun;
  RateFunction SPConsumeFun;

  // A rate becomes (rate + Val) x (1 + Per).
  float SPReplyFinnalChangeDltPer = 0.0f;
  float SPReplyFinnalChangeDltVal = 0.0f;
  float SPConsumeFinnalChangeDltPer = 0.0f;
  float SPConsumeFinnalChangeDltVal = 0.0f;

 private:
  void OnStarted() override { currentSP = iMaxSP; }
  void OnFrameUpdate() override;

  float iMaxSP = 100.0f;
  float bSPConsume = 5.0f;
  float bSPReply = 10.0f;
  float bSPReplyDelay = 1.0f;  // seconds

  float currentSP = 0.0f;
  float SPReplyReplyCold = -1.0f;  // what is left of that delay, in frame time
  bool using_ = false;
  bool unlimited_ = false;
};

}  // namespace fathom
