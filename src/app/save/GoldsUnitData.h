#pragma once

#include "app/save/Balance.h"
#include "app/save/cSaveDataBase.h"

namespace fathom {

/// The player's gold, which pays for card levels.
class GoldsUnitData : public cSaveDataBase {
 public:
  RecordLayout Layout() override { return {"GoldsUnitData", {{"playerGoldsNum", &playerGoldsNum}}}; }
  std::shared_ptr<GoldsUnitData> InstanceOnSelf() const { return std::make_shared<GoldsUnitData>(*this); }

  void InitGoldsData() { playerGoldsNum = 0; }

  /// False, and no change, when the player can't afford it.
  bool PlayerGoldsNumChange(int changeNum) { return ChangeBalance(playerGoldsNum, changeNum, kMaxCurrency); }

  int playerGoldsNum = 0;
};

}  // namespace fathom
