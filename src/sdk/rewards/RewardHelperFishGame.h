#pragma once

#include "foundation/events/EventOwners.h"

namespace fathom {

struct E_GiveRewardInGameNormally;

/// The base of whatever hands out rewards.
class RewardBaseHelper : public EventRegeisterWrapMono<RewardBaseHelper> {};

/// Gives the player's fish the experience and healing of a reward that is posted during a run.
class RewardHelperFishGame : public RewardBaseHelper {
 public:
  /// `hpShare` is a fraction of the maximum. The two currencies aren't given.
  static void SGiveRewardNormallyInGame(int exp, float hp, float hpShare, int gameLMoney, int gameJMoney);

 private:
  void OnCreated() override;
  void OnGiveReward(const E_GiveRewardInGameNormally& reward);
};

}  // namespace fathom
