/*
 * Follows the bullet-time event while registered, applying the game's time scale on entry and 1 on
 * exit, as long as the object is active.
 */
#include "app/time/TimeScaleChangeAnnouncerBase.h"

#include <utility>

#include "app/ClientApp.h"
#include "app/events/AppEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace fathom {

void TimeScaleChangeAnnouncerBase::RegeistOrRemoveBulletTimeTriggered(bool regeist) {
  if (regeist == Regeisted()) {
    Log::Error("重复注册/反注册:{}", ToText(regeist));
  } else if (regeist) {
    ulRegeisted = AddRegeistID(&TimeScaleChangeAnnouncerBase::OnBulletTimeTriggered);
  } else {
    // The exchange marks it as unregistered in the same step, so a second removal ends in the
    // error above.
    RemoveSingleRegeist(std::exchange(ulRegeisted, kNotRegistered));
  }
}

void TimeScaleChangeAnnouncerBase::OnBulletEnterOrOut(bool enter) {
  if (!enter) ApplySpeed(1.0f);
}

void TimeScaleChangeAnnouncerBase::OnBulletTimeTriggered(const E_BulletTimeTriggered& event) {
  if (!GetObject().IsActive()) return;
  ApplySpeed(event.bEnter ? ClientApp::CurrentGameTimeScale() : 1.0f);
  OnBulletEnterOrOut(event.bEnter);
}

}  // namespace fathom
