#pragma once

#include <string>

#include "platform/core/Math.h"

// The authored rows that a run's growth follows.
namespace fathom {

template <class T>
class Schema;

/// A rank (realm) of the player's fish.
struct RankUnit {
  static void Describe(Schema<RankUnit>& schema);

  int RankLV = 0;  // 1 for the first row
  std::string RankName;
  int RankUPExp = 0;         // fills this rank's bar
  bool Catastrophe = false;  // a tribulation: growth ends here
  std::string RankIocnName;
  std::string RankDescribeIconName;
  float BodyChangePer = 0;  // the fish's scale is 1 + this
  float CameraZoomOutDistance = 0;
  float RankSpeedPer = 0;
  float RankSettlementAddition = 0;
  Vec3Int rankGetExpShowValue{0};  // the gains from which a floating number is green, blue and purple
};

/// A gear of the combo.
struct EXPGearUnit {
  static void Describe(Schema<EXPGearUnit>& schema);

  int Gear = 0;
  float ExpMultiple = 0;
  int BatterCount = 0;        // the count to exceed
  float GearDownTimeLen = 0;  // the longest gap between meals that keeps the combo, in seconds of game time
};

/// What alchemy time is worth at one rank.
struct AlchemyTimeGearUnit {
  static void Describe(Schema<AlchemyTimeGearUnit>& schema);

  int Rank = 0;
  int BatterAddCount = 0;  // what each enemy adds to the combo
  float ExpMultiple = 0;   // on top of the gear's
  int AlchemyTimeEnterEXP = 0;
};

}  // namespace fathom
