#pragma once

#include "combat/buffs/BuffMonoFishGameCommon.h"

namespace fathom {

class HPLogic_MainRoleFish;
class MainRoleSceneRunningTimeInfo;
struct cBuffUnitIniColdIce;

/// The buffs of the player's fish. Besides what works on any fish, they raise its bonuses for the run, ease the
/// water's pressure and chill the enemies around it. It keeps them when it is switched off and on.
class BuffMonoFishMainRole final : public BuffMonoFishGameCommon {
 public:
  bool IfMainRole() const override { return true; }
  Ref<HPLogic_MainRoleFish> MyHPLogicMainRole() const;

 private:
  void OnCreated() override;
  void OnEnabled() override {}
  bool OnInvokeMyFunction(const BuffUnitBase& unit, E_CALL_TYPE call) override;

  void ChangeBonus(const BuffUnitBase& unit, bool starting);
  void Chill(const cBuffUnitIniColdIce& aura);

  Ref<MainRoleSceneRunningTimeInfo> MyMainRoleSceneRunningTimeInfo;
};

}  // namespace fathom
