#pragma once

#include "foundation/Singleton.h"
#include "roles/health/HPLogic_CreatureRoleIMP.h"

namespace fathom {

/// The HP of the player's fish, which hunger drains all the time, and whose maximum the HUD hears of.
class HPLogic_MainRoleFish : public HPLogic_CreatureRoleIMP, public Singleton<HPLogic_MainRoleFish> {
 public:
  static Ref<HPLogic_MainRoleFish> sHPLogic_MainRoleFish() { return kInstance(); }

  /// Here a higher maximum gives no HP, and `announce` posts `E_MaxHPChanged`.
  void ChangeMyMaxHP(int max, bool refull, bool announce, bool adjustCurrent) override;

  /// Takes this frame's share of the drain.
  void OnUpdateBloodLoss(float ratePerSecond);

  void OpenCloseInvincibleMode(bool open) { InvincibleMode = open; }

  /// It stops the drain, not bites.
  bool InvincibleMode = false;

 private:
  void OnCreated() override;
  void OnEnterDead() override;
};

}  // namespace fathom
