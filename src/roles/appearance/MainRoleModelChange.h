#pragma once

#include <vector>

#include "platform/core/Enum.h"

// How an affix changes the look of the player's fish.
namespace fathom {

template <class T>
class Schema;

FATHOM_ENUM(MainRoleModelChangeTarget_Type, Head_Eye_Model, Whole_Color);

struct MainRoleModelChangeUnit {
  static void Describe(Schema<MainRoleModelChangeUnit>& schema);

  MainRoleModelChangeTarget_Type MainRoleModelChangeType{};
  int MainRoleModelChangeTargetID = 0;
};

/// The changes that an affix can name by one id.
struct MainRoleModelUnitBase {
  static void Describe(Schema<MainRoleModelUnitBase>& schema);

  int MainRoleModelUnitSID = 0;
  std::vector<MainRoleModelChangeUnit> mainRoleModelChangeUnits;
};

/// The head and the colour that a run's changes come to.
struct MainRoleModelChangeTargetParameter {
  static constexpr int kNone = -1;

  bool operator==(const MainRoleModelChangeTargetParameter&) const = default;

  int ModelGroupID = kNone;
  int Whole_ColorID = kNone;
};

}  // namespace fathom
