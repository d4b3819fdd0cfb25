/*
 * Plain records that carry buff requests and the changes buffs report. Requests name the bearer by
 * an integer SID, singly or as a list, while reports hold a reference to the role they concern.
 */
#pragma once

// Requests to add and remove buffs, and what buffs report having changed.

#include <vector>

#include "platform/core/Ref.h"

namespace fathom {

class BuffMonoFishGameCommon;

// Both ids are plain ints and the struct is an aggregate, so swapping these fields would silently
// change the meaning of positional initialisers such as {12, 3, 5.0f}: bearer 12, buff 3, length
// 5.
struct E_AddSingleBuff {
  int iBuffHosterComponentSID = 0;
  int iBuffIniID = 0;
  float fBuffTimeLen = 0.0f;
};

struct E_RemoveBuffs {
  int iBuffHosterComponentSID = 0;
  int iBuffIniID = 0;
};

struct E_AddForGroupSingleBuff {
  // The bearers listed share the one buff id and the one length below.
  std::vector<int> kBuffHosterComponentSID;
  int iBuffIniID = 0;
  float fBuffTimeLen = 0.0f;
};

struct E_RemoveForGroupBuffs {
  std::vector<int> kBuffHosterComponentSID;
  int iBuffIniID = 0;
};

struct E_BuffIntervalRecoverHP {
  Ref<BuffMonoFishGameCommon> kDstRole;
  float fDstValue = 0.0f;
};

struct E_BuffAddMaxHP {
  Ref<BuffMonoFishGameCommon> kDstRole;
  float fDstValue = 0.0f;
};

struct E_BuffUhealChanged {
  Ref<BuffMonoFishGameCommon> kDstRole;
  float fDstValue = 0.0f;
};

struct E_BuffUHPWIAddjustedAddedOrRemoved {
  Ref<BuffMonoFishGameCommon> kDstRole;
  float fDlt = 0.0f;
};

struct E_BuffUSPWChanged {
  Ref<BuffMonoFishGameCommon> kDstRole;
  float fDltValue = 0.0f;
};

struct E_BuffUSPChanged {
  Ref<BuffMonoFishGameCommon> kDstRole;
  float fDlt = 0.0f;
};

struct E_BuffUReSPChanged {
  Ref<BuffMonoFishGameCommon> kDstRole;
  float fDlt = 0.0f;
};

struct E_BuffUSPDChanged {
  Ref<BuffMonoFishGameCommon> kDstRole;
  float fDlt = 0.0f;
};

struct E_BuffUSPDMChanged {
  Ref<BuffMonoFishGameCommon> kDstRole;
  float fDlt = 0.0f;
};

struct E_BuffChangeAttackRange {
  Ref<BuffMonoFishGameCommon> kDstRole;
  float fDlt = 0.0f;
};

struct E_BuffWaterPressureHPWChanged {
  Ref<BuffMonoFishGameCommon> kDstRole;
  float fDlt = 0.0f;
};

// This report carries an on/off flag besides its number.
struct E_BuffDizzyStatus {
  Ref<BuffMonoFishGameCommon> kDstRole;
  bool bOpen = false;
  float fLastLen = 0.0f;
};

}  // namespace fathom
