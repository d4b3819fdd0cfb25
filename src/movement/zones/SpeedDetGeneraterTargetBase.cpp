/*
 * Keeps a list of the zones an object is in and turns it into one push. The late update refreshes
 * the list at intervals, while the mixer holds a function that sums the pushes from the latest
 * list. That function is registered at start and on enabling, and withdrawn on disabling. If
 * broadcasting is on, each refresh is compared with the one before to announce zones entered and
 * left.
 */
#include "movement/zones/SpeedDetGeneraterTargetBase.h"

#include <algorithm>
#include <utility>

#include "app/events/ControlEvents.h"
#include "foundation/utilities/UT_Helper.Random.h"
#include "movement/speed/RolePhyHelper.h"
#include "movement/zones/SpeedDetGenerater.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

using Zones = std::vector<Ref<SpeedDetGeneraterBase>>;

/// A zone that has been switched off or destroyed counts as neither entered nor left.
Zones WorkingZonesOnlyIn(const Zones& zones, const Zones& others) {
  Zones found;
  for (const auto& zone : zones) {
    // With zones {A, B} and others {B, C}, all working, this finds {A}.
    if (zone && zone->bSwitch && std::ranges::count(others, zone) == 0) found.push_back(zone);
  }
  return found;
}

}  // namespace

FATHOM_REGISTER(SpeedDetGeneraterTargetBase);

void SpeedDetGeneraterTargetBase::Describe(Schema<SpeedDetGeneraterTargetBase>& schema) {
  schema.Field("bSwitch", &SpeedDetGeneraterTargetBase::bSwitch);
  schema.Field("kRefreshAllValidSDGInterval", &SpeedDetGeneraterTargetBase::kRefreshAllValidSDGInterval);
  schema.Field("bBoardcastEvent", &SpeedDetGeneraterTargetBase::bBoardcastEvent);
}

bool SpeedDetGeneraterTargetBase::IfInSpeedDetGeneraterRange(const Ref<SpeedDetGeneraterBase>& zone, bool omitZ) const {
  return zone && zone->IfTargetInMyRange(MyPosition(), omitZ);
}

Vec3 SpeedDetGeneraterTargetBase::GetMyFinnalSpeedFromSDG() const {
  Vec3 push{0};
  if (!bSwitch) return push;
  for (const auto& zone : kMyInRangeSDG) {
    // The list may be a refresh old, so each zone is tested again: one switched off or destroyed
    // since then stops pushing at once.
    if (zone && zone->bSwitch) push += zone->CaculateSpeedForAgent(*this, true);
  }
  return push;
}

void SpeedDetGeneraterTargetBase::OnStarted() {
  mixer_ = GetObject().Find<RolePhyHelper>();
  // The first enabling may come before the mixer is known, so the offer is made here too.
  OfferPush();
  fRefreshAllValidSDGIntervalUse = UT_Helper::GetRandomValueInVector2Range(kRefreshAllValidSDGInterval);
  if (bBoardcastEvent) Log::Warning("开启广播 SpeedDetGeneraterTargetBase{}", GetObject().Name());
}

void SpeedDetGeneraterTargetBase::OnEnabled() { OfferPush(); }

void SpeedDetGeneraterTargetBase::OnDisabled() {
  EventRegeisterWrapMono::OnDisabled();
  // The id is cleared along with the removal, so that no stale one is left for the next offer.
  if (mixer_) mixer_->RemoveSinglePSFBySID(std::exchange(iMySpeederSIDFromPHHelper, 0));
}

void SpeedDetGeneraterTargetBase::OnLateFrameUpdate() {
  const double now = Time::Real();
  // With a drawn interval of 0.35 and a last look at 10.0, an update at 10.34 returns here and one
  // at 10.36 looks again.
  if (now - fLastTeimRefreshAllValidSDG < fRefreshAllValidSDGIntervalUse) return;
  fLastTeimRefreshAllValidSDG = now;
  Rescan();
  if (bBoardcastEvent) AnnounceChanges();
}

void SpeedDetGeneraterTargetBase::OfferPush() {
  if (!mixer_) return;  // not started yet
  mixer_->AddSinglePSF(
      this, [this] { return GetMyFinnalSpeedFromSDG(); }, iMySpeederSIDFromPHHelper, "我受环境加速器影响的速度单元");
}

void SpeedDetGeneraterTargetBase::Rescan() {
  // The swap keeps the previous result for AnnounceChanges, and the older list is cleared for
  // reuse.
  std::swap(kMyInRangeSDG, kMyLastInRangeSDG);
  kMyInRangeSDG.clear();
  for (const auto& [sid, zone] : SpeedDetGeneraterBase::AllSDG()) {
    if (zone->bSwitch && IfInSpeedDetGeneraterRange(zone, true)) kMyInRangeSDG.push_back(zone);
  }
}

void SpeedDetGeneraterTargetBase::AnnounceChanges() {
  // Both lists are made before either event goes out, so a handler that switches a zone off can't
  // alter the second one.
  Zones entered = WorkingZonesOnlyIn(kMyInRangeSDG, kMyLastInRangeSDG);
  Zones left = WorkingZonesOnlyIn(kMyLastInRangeSDG, kMyInRangeSDG);
  if (!entered.empty()) EventManager::Call(E_EnterSpeedDetGenerater{this, std::move(entered)});
  if (!left.empty()) EventManager::Call(E_ExitSpeedDetGenerater{this, std::move(left)});
}

}  // namespace fathom
