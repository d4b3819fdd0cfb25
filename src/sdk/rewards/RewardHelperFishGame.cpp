/*
 * Turns a posted reward event into a delayed call that passes on experience and healing, provided
 * a run is on and the player's fish exists when the call is made.
 */
#include "sdk/rewards/RewardHelperFishGame.h"

#include "app/GameSceneManager.h"
#include "app/events/DropEvents.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"

namespace fathom {

FATHOM_REGISTER(RewardHelperFishGame);

void RewardHelperFishGame::OnCreated() { AddRegeistID(&RewardHelperFishGame::OnGiveReward); }

void RewardHelperFishGame::OnGiveReward(const E_GiveRewardInGameNormally& reward) {
  // The reward is captured by value, because the event may be gone by the time the delay is over.
  const auto give = [reward] {
    SGiveRewardNormallyInGame(reward.iExp, reward.fHPValue, reward.fHpPer, reward.iGameLMoney, reward.iGameJMoney);
  };
  UT_Helper::SequenceSingleOP(this, give, reward.fDelayGive);
}

void RewardHelperFishGame::SGiveRewardNormallyInGame(int exp, float hp, float hpShare, int, int) {
  if (!GameSceneManager::kInstance()->CurrentInGameScene()) {
    return Log::Error("不是局内游戏,不能调用此方法:SGiveRewardNormallyInGame");
  }
  const Ref<MainRoleSceneRunningTimeInfo> fish = MainRoleSceneRunningTimeInfo::MainRoleInfo();
  if (!fish) return Log::Error("主鱼为空,不能调用此方法:SGiveRewardNormallyInGame");

  if (exp > 0) EventManager::Call(E_AddExpForMainFishInGame{exp});
  // Experience is posted before this check, so a fish without health logic still gets it.
  if (!fish->MyHPLogic) return;
  if (hp > 0) fish->MyHPLogic->ChangeCurrentHP(hp, false, true);
  // The flat amount and the share are separate changes, and a reward may carry both. The first
  // flag tells them apart.
  if (hpShare > 0) fish->MyHPLogic->ChangeCurrentHP(hpShare, true, true);
}

}  // namespace fathom
