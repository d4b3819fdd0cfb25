#pragma once

#include "app/save/Balance.h"
#include "app/save/cSaveDataBase.h"

namespace fathom {

/// The player's banked dragon crystals, which buy resurrections and open eggs early.
class LongJingUnit : public cSaveDataBase {
 public:
  RecordLayout Layout() override { return {"LongJingUnit", {{"playerLongJingNum", &playerLongJingNum}}}; }
  std::shared_ptr<LongJingUnit> InstanceOnSelf() const { return std::make_shared<LongJingUnit>(*this); }

  void InitLongJingData() { playerLongJingNum = 0; }

  /// False, and no change, when the player can't afford it.
  bool PlayerLongJingNumChange(int delta) { return ChangeBalance(playerLongJingNum, delta, kMaxCurrency); }

  int playerLongJingNum = 0;
};

}  // namespace fathom
