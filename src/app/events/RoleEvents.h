#pragma once

// Any fish: death, HP, eating, what enemies tell each other, and effects.

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/hud/FontFloatKind.h"

namespace fathom {

class EnemySceneRunningTimeInfo;
class RoleAttackedTargetUnitAgent;
class RoleEatAttackLogic;

/// Posted twice: on the plain channel, then keyed by the dying role's SID as decimal text.
struct E_EnterDeath {
  int iHosterObjHID = 0;
};

struct E_MainPlayerEnterDeath {};

struct E_Resurrection {
  int iHosterObjHID = 0;
};

struct E_HPChanged {
  E_HPChanged(int change, int sid, int maxHP, int currentHP)
      : iMaxHP(maxHP), iCurrentHP(currentHP), iDltChangedHP(change), iMyGBSID(sid) {}

  int iMaxHP;
  int iCurrentHP;
  int iDltChangedHP;
  int iMyGBSID;
};

struct E_MaxHPChanged {
  int iMaxHP = 0;
  int iCurrentHP = 0;
  int iDltChangedHP = 0;
  int iMyGBSID = 0;
};

/// What the player's fish has just swallowed.
struct E_EnemiesEaten {
  std::vector<Ref<EnemySceneRunningTimeInfo>> enemySceneRunningTimeInfos;
};

/// The last fish of a spawn pattern has been eaten.
struct E_GrenentePattarnEnemiesBeEatenUp {
  int PattarnSID = 0;
  int PattarnTotalExp = 0;
  std::string ShowText;
  Vec3 ShowPos{};
};

/// A swallow has begun.
struct E_SwallowObjs {
  int iAttackerObjSID = 0;
  std::vector<int> kObjHSID;
};

/// A victim has vanished into its eater's mouth.
struct E_SwallowMeOver {
  int iMyGBSID = 0;
  int iAttackerGBSID = 0;
  Vec3 iMyPos{};
};

/// The attacker is not yet strong enough for this target.
struct E_CouldNotAttackWhileAbility {
  Ref<RoleEatAttackLogic> kAttacker;
  Ref<RoleEatAttackLogic> kTarget;
};

struct E_RoleBeAttacked {
  int iMyGBSID = 0;
  float fHurtVal = 0.0f;
};

struct E_SpecialEnemyEatenTip {
  std::string TipMessage;
  Vec3 ShowPos{};
};

struct E_EnemyEatenShowValue {
  FONT_FLOAT_KIND kFontFloatKind{};
  int Value = 0;
  Vec3 EatenPos{};
};

struct E_MsgFromRunningUnitsWhileRetreatting {
  Ref<RoleAttackedTargetUnitAgent> kThreatAgent;
  Ref<RoleAttackedTargetUnitAgent> kSender;
};

struct E_MsgFromAttackAIStatusOfMyWouldAttackTarget {
  Ref<RoleAttackedTargetUnitAgent> kMyWouldAttackTarget;
  Ref<RoleAttackedTargetUnitAgent> kSender;
};

struct E_ActivateTransEffect {
  int iSID = 0;
  bool bAutoClose = false;
  float fLifeDurationWhenAutoClose = 0.0f;
};

struct E_InactivateTransEffect {
  int iSID = 0;
};

struct E_OpenMaterialEffect {
  int iSID = 0;
  float fLifeDurationWhenAutoClose = 0.0f;
};

struct E_CloseMaterialEffect {
  int iSID = 0;
};

}  // namespace fathom
