#pragma once

#include <memory>
#include <vector>

#include "combat/buffs/BuffKinds.h"
#include "combat/buffs/BuffManager.h"
#include "combat/buffs/BuffMonoFishGameCommon.h"
#include "combat/buffs/BuffMonoFishMainRole.h"

namespace fathom {

/// The game's buff service. It holds the authored table, one list for each kind, and tells the player's fish from the
/// enemies among the hosts. The developer keys Q and W stun every enemy in play, and wake them.
class BuffManageFishGame final : public BuffManager {
 public:
  static void Describe(Schema<BuffManageFishGame>& schema);

  static Ref<BuffManageFishGame> kInstance() { return MyInstance<BuffManageFishGame>(); }
  static bool SIfBuffTypeEqual(int type, BUFF_TYPE_FISH_GAME kind) { return type == kind; }

  Ref<BuffMonoFishMainRole> MainRoleBuffMono;
  std::vector<Ref<BuffMonoFishEnemyRole>> EnemyRoleBuffMono;  // oldest first

 private:
  template <class Kind>
  using Rows = std::vector<std::shared_ptr<Kind>>;

  void OnFrameUpdate() override;

  const std::vector<Definition>* AllBuffDebuffIniDataUnitFromIMP() override;
  void OnAddMonoHoster2Dic(Host host) override;
  void OnRemoveMonoHosterFromDic(Host host) override;

  std::vector<Host> EnemiesInPlay() const;

  Rows<cBuffUnitIniHPUHeal> kAllReplyUHealBuffIni;
  Rows<cBuffUnitIniUHPWI> kAllConsumeUHPWIBuffIni;
  Rows<cBuffUnitIniAddMaxHP> kAllAddMaxHPBuffIni;
  Rows<cBuffUnitIniUReSP> kAllUReSPBuffIni;
  Rows<cBuffUnitIniUSPW> kAllUSPWBuffIni;
  Rows<cBuffUnitIniUSP> kAllUSPBuffIni;
  Rows<cBuffUnitIniUSPD> kAllUSPDBuffIni;
  Rows<cBuffUnitIniUSPDM> kAllUSPDMBuffIni;
  Rows<cBuffUnitIniColdIce> kAllColdIceBuffIni;
  Rows<cBuffUnitChangeAttackRange> kAllChangeAttackRangeBuffIni;
  Rows<cBuffUnitIniWaterPressureAddjustment> kAllWaterPressureAddjustmentIni;
  Rows<cBuffUnitDizzy> kAllDizzyBuffIni;

  std::vector<Definition> kAllBuffDebuffIniDataUnitFromIMP;
};

}  // namespace fathom
