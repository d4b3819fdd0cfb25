#pragma once

#include <string>
#include <vector>

#include "roles/appearance/MainRoleAvataControlBase.h"

namespace fathom {

/// A card's fish as it swims in the lobby. The collection screen shows the battle card's, and hides the others.
class UIMainPlayerBase : public Component {
 public:
  static void Describe(Schema<UIMainPlayerBase>& schema);

  Ref<MainRoleAvataControlBase> myMainRoleAvataControlBase() const { return wardrobe_; }

  /// Dresses it as at that rank.
  void ChangeMyAvata(int level);

  int ID = 10001;  // its card's

  // These have no effect.
  std::string PlayerPrefabName = "CHA_MC01";
  std::string PlayerName = "原初·混沌鲲";
  int AdditionAffixNum = 3;
  int Weight = 0;

 private:
  void OnCreated() override;
  void OnEnabled() override { Weight = 0; }

  std::vector<MainRoleAvataControlUnit> MainRoleModelChangeUnits;
  Ref<MainRoleAvataControlBase> wardrobe_;
};

}  // namespace fathom
