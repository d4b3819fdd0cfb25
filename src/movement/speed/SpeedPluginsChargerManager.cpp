/*
 * Keeps a list of shared chargers with unique ids and adds up what they push in each update. Two
 * event handlers remember the bullet time and pause states and pass them on to the chargers held.
 */
#include "movement/speed/SpeedPluginsChargerManager.h"

#include <algorithm>

#include "app/events/AppEvents.h"
#include "movement/speed/SpeedChargerUnit.h"
#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(SpeedPluginsChargerManager);

int SpeedPluginsChargerManager::AddSpeedChargerUnitBase(Charger charger) {
  if (!charger) return 0;
  // The events reach only chargers that are already in the list, so a new one has to be given the
  // current states here.
  charger->BulletTimeEffect = bulletTime_;
  charger->Paused = paused_;
  if (GetSpeedChargerUnitByID(charger->SID())) return 0;
  return kAllSpeedCharger.emplace_back(std::move(charger))->SID();
}

// Matches by id and not by pointer; a null charger removes nothing.
bool SpeedPluginsChargerManager::RemoveSpeedChargerUnitBase(const Charger& charger) {
  return charger && RemoveSpeedChargerUnitBase(charger->SID());
}

bool SpeedPluginsChargerManager::RemoveSpeedChargerUnitBase(int sid) {
  return std::erase_if(kAllSpeedCharger, [sid](const Charger& charger) { return charger->SID() == sid; }) > 0;
}

SpeedPluginsChargerManager::Charger SpeedPluginsChargerManager::GetSpeedChargerUnitByID(int sid) const {
  const auto charger = std::ranges::find(kAllSpeedCharger, sid, &SpeedChargerUnitBase::SID);
  return charger != kAllSpeedCharger.end() ? *charger : nullptr;
}

Vec3 SpeedPluginsChargerManager::OnUpdateMyContents(float now, float delta, bool& calculated) {
  // Set before the expired ones are dropped, so it is still true in the update that ends the last
  // charger, whose final push is in the sum.
  calculated = !kAllSpeedCharger.empty();
  Vec3 sum{0};
  for (const Charger& charger : kAllSpeedCharger) sum += charger->UpdateSelf(now, delta);
  std::erase_if(kAllSpeedCharger, [now](const Charger& charger) { return !charger->IfValid(now); });
  return sum;
}

void SpeedPluginsChargerManager::OnCreated() {
  AddRegeistID([this](const E_BulletTimeTriggered& event) {
    // Remembered even when the list is empty, for chargers that are added later.
    bulletTime_ = event.bEnter;
    for (const Charger& charger : kAllSpeedCharger) charger->BulletTimeEffect = bulletTime_;
  });
  AddRegeistID([this](const E_GamePauseResume& event) {
    paused_ = event.bPause;
    for (const Charger& charger : kAllSpeedCharger) charger->Paused = paused_;
  });
}

}  // namespace fathom
