#pragma once

// The player's fish: its run, experience, rank and alchemy time.

#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace fathom {

struct RankUnit;

struct E_MainRoleFishLoadFinish {};

/// The fish is dying: the resurrections that are left, and the price of the next in dragon crystals.
struct E_MainRoleFishOnDeathing {
  int laveResurrenctionTime = 0;
  int ResurrectionExpend = 0;
};

/// The player's answer: true brings the fish back, false ends the run.
struct E_MainRoleFishReLiveOrDeath {
  bool ReLiveOrDeath = false;
  float Delay = 0.0f;
};

struct E_MainRoleSuffWaterPressureHurt {
  bool bSuffWaterPressureHurt = false;
};

struct E_MainRoleGetRepair {
  int RepairValue = 0;
  std::int64_t AllRepair = 0;
};

struct E_MainRoleGetExp {
  int Exp = 0;
  float ExpPro = 0.0f;
};

struct E_MainRoleLevelUP {
  int CurrentLV = 0;
};

struct E_MainRoleLevelUPLimit {
  int CurrentLV = 0;
  int CurrenRank = 0;
};

struct E_MainRoleRankUP {
  int CurrenRank = 0;
  const RankUnit* CurrentRankUnit = nullptr;  // a row of the rank table; good only during the post
};

struct E_MainRoleRankUPFinish {};

struct E_MainRoleRankUpToMax {
  int rankLv = 0;
};

struct E_MainRoleRankBreakthrough {
  bool IsSuccess = false;
};

struct E_MainRoleModelScallChangedByLevelUp {
  float fDstScall = 0.0f;
};

struct E_OpenAlchemyTime {
  int RankLV = 0;
  float Duration = 0.0f;
};

struct E_EndAlchemyTime {
  float AccumulateEXPPer = 0.0f;
};

struct E_GetAlchemyAccumulated {
  float CurrentAccumulateEXPPer = 0.0f;
};

/// The combo has reached another gear.
struct E_ExpGearChange {
  int CurrentGear = 0;
  float ShowTimeLen = 0.0f;
  float ExpMul = 0.0f;
};

/// The combo has ended.
struct E_StopBatterCount {};

struct E_MainRoleGetAnPattarnExp {
  std::string ShowText;
  int Exp = 0;
  Vec3 ShowPos{};
};

struct E_MainRoleAddedExpAnnounced {
  int iExpDltAdded = 0;
};

struct E_MainRoleMaxSPChange {
  float MaxSP = 0.0f;
  float CurrentSP = 0.0f;
};

struct E_MainRoleHeadICON {
  std::string kSpriteName;
};

}  // namespace fathom
