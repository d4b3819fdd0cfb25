#pragma once

#include <any>

#include "combat/triggers/FishGameLogicHitTriggerSystemTriggerCommon.h"

namespace fathom {

/// One of the things that a collection goal scatters. Touching it counts towards that goal.
/// It vanishes when any goal ends, its own or another.
class FishGameLogicHitTriggerSystemTriggerCollectGamePlay : public FishGameLogicHitTriggerSystemTriggerCommon {
 public:
  std::any MyStatusObj() const { return {}; }

  // Written by the generator that makes it.
  int KeyCodeForCollectKey = 0;  // the goal's SID
  int KeyTypeForCollection = 0;
  int NumForCollection = 1;

 private:
  void OnCreated() override;
  void OnTriggeredByThisTrigger(Agent& agent) override;
};

/// A gem, which only the player can pick up.
class FishGameLogicHitTriggerSystemTriggerCollectGamePlay_GEM final
    : public FishGameLogicHitTriggerSystemTriggerCollectGamePlay {
  std::span<const int> MyFliterValidTypeForAgent() const override { return OnlyThePlayer(); }
};

/// One keepsake of a set.
class FishGameLogicHitTriggerSystemTriggerCollectGamePlay_DifferentThing final
    : public FishGameLogicHitTriggerSystemTriggerCollectGamePlay {
  std::span<const int> MyFliterValidTypeForAgent() const override { return OnlyThePlayer(); }
};

}  // namespace fathom
