#pragma once

#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

class TreasureBoxObjectBase;

/// A box that is always there.
struct FixPosBoxUnit {
  static void Describe(Schema<FixPosBoxUnit>& schema);

  int Posindex = 0;  // among the points that earlier rows have left free
  int BoxIndex = 0;
};

/// How likely a random box is to be of one template.
struct RangeBoxUnit {
  static void Describe(Schema<RangeBoxUnit>& schema);

  int BoxIndex = 0;
  int Weights = 0;
};

/// Hides treasure in one area of the level. Its children mark the places. Once the player's fish has loaded it puts
/// down its fixed boxes, and then random ones on a share of the places, so that no two runs find the same.
class TreasureBoxCreate : public EventRegeisterWrapMono<TreasureBoxCreate> {
 public:
  static void Describe(Schema<TreasureBoxCreate>& schema);

  /// The share of places that get a random box, with the run's bonus.
  float FinalRangeBoxCreatePer() const;

  void StartCteateBox();
  void CreateFixBox();
  void CreateRangeBox();
  void CreateABox(int boxIndex, int pointIndex);

  // An index out of range is an error, and gives none.
  Ref<Object> FindTreasureBox(int index) const;
  Ref<Object> FindBoxPos(int index) const;

  std::vector<Ref<TreasureBoxObjectBase>> AllTreasureBoxs;

 private:
  void OnCreated() override;
  void OnMainRoleFishLoadFinish();

  int FreePointCount() const { return static_cast<int>(kAllPos.size()); }

  float rangeBoxCreatePer = 0.1f;
  std::vector<FixPosBoxUnit> fixPosBoxUnits;
  std::vector<RangeBoxUnit> rangePosBoxUnits;
  std::vector<Ref<Object>> treasureBoxPrifabs;

  std::vector<Ref<Object>> kAllPos;  // the points without a box, which are switched off
  int rangeBoxNum = 0;
};

}  // namespace fathom
