#pragma once

#include <functional>

#include "foundation/Singleton.h"
#include "meta/cards/CardLogicSystem.h"

namespace fathom {

class UICardCenter;

/// The lobby's card tab. It fetches the battle set and the collection for the screen below it.
class UIBackpackInterface : public Component, public Singleton<UIBackpackInterface> {
 public:
  /// `AllDataRenewal` of the tab, if there is one.
  static void Refresh();

  static void SetObjActive(Object& object, bool open, bool animate = false);
  void CombineEquipmentAction(std::function<void()> action, float delay) { After(delay, std::move(action)); }

  /// Fetches and shows everything afresh. It waits for the save, if need be.
  void AllDataRenewal();
  void DataRenewal();

  CardLogicSystem::Groups AllCard;
  Ref<UICardCenter> uICardCenter;

 private:
  void OnCreated() override;
  void OnFrameUpdate() override;
};

}  // namespace fathom
