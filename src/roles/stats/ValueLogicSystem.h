#pragma once

#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"

namespace fathom {

class ValueLogicOfEnemy;

/// One stage of hunger: from this many seconds alive on, the drain is this much above its base.
struct BHPWIUnit {
  static void Describe(Schema<BHPWIUnit>& schema);

  float BHPWITimer = 0.0f;
  float BHPWI = 0.0f;
};

/// The base values of the player's fish. A battle card replaces attack, defence, HP and SP.
struct ValueLogicOfMainRole {
  static void Describe(Schema<ValueLogicOfMainRole>& schema);

  float BATK = 0.0f;
  float BDEF = 0.0f;
  float BHP = 0.0f;

  // Hunger in HP a second: its base, its stages in the order of time, and the curve that follows the last of them.
  float BHPW = 0.0f;
  std::vector<BHPWIUnit> BHPWIUnits;
  float BHPWIIncrease = 0.0f;
  float BHPWIStageTime = 30.0f;
  float BHPWIIncreaseInterval = 30.0f;
  float BHPWIIndex = 1.0f;
  float BHPWIDivisor = 1.0f;

  // SP, and how much of it comes back and is spent in a second.
  float BSP = 0.0f;
  float BReSP = 0.0f;
  float BSPW = 0.0f;

  float BCostPT = 0.0f;
  float BWB = 0.0f;
  float BGRT = 0.0f;  // seconds of alchemy time
};

/// What each rank adds, as a fraction of the base value.
struct ValueLogicOfLevelUPUnit {
  static void Describe(Schema<ValueLogicOfLevelUPUnit>& schema);

  float StgHP = 0.0f;
  float StgATK = 0.0f;
  float StgSP = 0.0f;
  float StgSPD = 0.0f;
  float StgSPDM = 0.0f;
};

/// What a run has added to the stats, through affixes, buffs and hunger. All of it is forgotten at a scene load.
/// The bonuses are fractions, except `UGRT`.
struct InRunValues {
  void ChangeUHP(float delta) { UHP += delta; }
  void ChangeUSP(float delta) { USP += delta; }
  void ChangeUSPW(float delta) { USPW += delta; }
  void ChangeUReSP(float delta) { UReSP += delta; }
  void ChangeUSPD(float delta) { USPD += delta; }
  void ChangeUHPWI(float delta) { UHPWI += delta; }
  void ChangeUHeal(float delta) { UHeal += delta; }
  void ChangeUGRT(float delta) { UGRT += delta; }
  void ChangeUEXPF(float delta) { UEXPF += delta; }
  void ChangeUCoinF(float delta) { UCoinF += delta; }
  void ChangeSGFAP(float delta) { SGFAP += delta; }
  void ChangeSTBAP(float delta) { STBAP += delta; }

  /// The rush bonus is never below the swimming bonus. A change starts from there, so two need not cancel.
  float USPDM() const { return fUSPDM > USPD ? fUSPDM : USPD; }
  void ChangeUSPDM(float delta) { fUSPDM = USPDM() + delta; }

  int MainRoleAliveLV = 0;  // the next stage of hunger
  float BHPWI = 0.0f;       // what hunger has added to the drain so far
  float UHP = 0.0f;
  float USP = 0.0f;
  float USPW = 0.0f;   // less SP spent
  float UReSP = 0.0f;  // more SP regained
  float USPD = 0.0f;   // swimming speed
  float fUSPDM = 0.0f;
  float UHPWI = 0.0f;  // less hunger
  float UHeal = 0.0f;
  float UGRT = 0.0f;  // seconds of alchemy time
  float UEXPF = 0.0f;
  float UCoinF = 0.0f;
  float SGFAP = 0.0f;  // the chance of a gold enemy
  float STBAP = 0.0f;  // the chance of a treasure box
};

/// Every stat formula of the player's fish, and what eaten enemies give. No stat is stored, so a new rank, card or
/// bonus shows at the next call.
class ValueLogicSystem : public EventRegeisterWrapMono<ValueLogicSystem>,
                         public Singleton<ValueLogicSystem>,
                         public InRunValues {
 public:
  static void Describe(Schema<ValueLogicSystem>& schema);

  // The battle card's, or without one the authored block's.
  float BHP() const;
  float BATK() const;
  float BDEF() const;
  float BSP() const;

  float BSPD() const { return fRoleStandardMoveSpeed; }
  float BSPDM() const { return fRoleStandardRushMoveSpeed; }

  /// The rank, counted from 0.
  int MainRoleLevel() const;

  // The permanent bonuses of the save.
  float LvHP() const;
  float LvSP() const;
  float LvHPW() const;
  float LvEXPF() const;

  float HP() const;
  float ATK() const;
  float DEF() const { return BDEF(); }
  float SP() const;
  float SPW() const { return MainRoleBaseValueUnit.BSPW * (1 - USPW); }
  float ReSP() const { return MainRoleBaseValueUnit.BReSP * (1 + UReSP); }
  float GRT() const { return MainRoleBaseValueUnit.BGRT + UGRT; }
  float WBMax() const { return MainRoleBaseValueUnit.BWB; }

  /// The HP drained in a second. Each call enters at most one more stage of hunger.
  float HPW(float aliveSeconds);

  // What an enemy gives; 0 for none. The combo multiplies the experience afterwards.
  int EXPF(const Ref<ValueLogicOfEnemy>& enemy) const;
  float EHeal(const Ref<ValueLogicOfEnemy>& enemy) const;
  float Heal(const Ref<ValueLogicOfEnemy>& enemy) const { return EHeal(enemy) * (1 + UHeal); }
  int CoinF(const Ref<ValueLogicOfEnemy>& enemy) const;
  int Score(const Ref<ValueLogicOfEnemy>& enemy) const;

  ValueLogicOfMainRole MainRoleBaseValueUnit;
  ValueLogicOfLevelUPUnit MainRoleLevelUPUnit;
  float fRoleStandardMoveSpeed = 4.0f;
  float fRoleStandardRushMoveSpeed = 6.0f;

 private:
  void OnCreated() override;

  void AdvanceHunger(float aliveSeconds);
};

}  // namespace fathom
