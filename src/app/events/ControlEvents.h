/*
 * Plain records for stick input, movement changes and the skill button, with no logic of their
 * own. Paired states come either as one struct with a flag, as for rush and water, or as two
 * separate structs, as for the skill button.
 */
#pragma once

// The stick, movement and skills.

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace fathom {

class RoleJumpWaterBaseLogic;
class SpeedControllerEnemy;
class SpeedDetGeneraterBase;
class SpeedDetGeneraterTargetBase;

struct E_JoyClicked {
  Vec2 kScreenPos{};
};

struct E_JoySlashScreen {
  Vec2 kDltPostion{};
};

struct E_MainPlayerJoyInvalidTime {
  bool bOpenInvalid = false;
  float fInvalidColdTimeLen = 0.0f;
};

struct E_ManiPlayerEnterOrLeaveRush {
  bool bEnter = false;
};

struct E_EnterExitWaterTriggered {
  bool bEnter = false;
  Ref<RoleJumpWaterBaseLogic> kHoster;
};

struct E_SpeedDebuffFromMain {
  std::vector<Ref<SpeedControllerEnemy>> kEnemy;
};

struct E_EnterSpeedDetGenerater {
  Ref<SpeedDetGeneraterTargetBase> kAgent;
  // One event can report several generators for the same agent, so a listener has to go through
  // the whole list.
  std::vector<Ref<SpeedDetGeneraterBase>> kEntered;
};

struct E_ExitSpeedDetGenerater {
  Ref<SpeedDetGeneraterTargetBase> kAgent;
  std::vector<Ref<SpeedDetGeneraterBase>> kExit;
};

struct E_SkillButtonTriggered {};

struct E_SkillButtonReleaseTriggered {};

struct E_MainPlayerSkillUIOPInfo {
  bool bUseSkillSection = false;
  bool bUseSkillPowerFunction = false;
  float fSkillColdTimeLen = 0.0f;
  std::string kSkillButtonICONName;
  bool bIfHoldingUsingKind = false;
  bool bSkillButtonHostedEffect = false;
};

struct E_MainPlayerSkillUIPowerDstInfo {
  float fDstPerDlt = 0.0f;
};

}  // namespace fathom
