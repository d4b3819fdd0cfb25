/*
 * Combines temporary adjustments into one time scale for the game. Addends and factors sit in two
 * lists and are found by id. The loop method erases those that have run out, then hands the scale
 * to the clock if this app is in charge of it. A pause is a factor of zero whose id is kept for
 * the resume.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "app/ClientApp.h"
#include "app/events/AppEvents.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

constexpr float kMaxTimeScale = 10.0f;
constexpr float kUntilRemoved = std::numeric_limits<float>::max();

cSystemTimeScaleUnitBase* FindUnit(auto& units, int sid) {
  const auto found = std::ranges::find(units, sid, &cSystemTimeScaleUnitBase::GetMySID);
  return found == units.end() ? nullptr : &*found;
}

}  // namespace

float ClientApp::CurrentGameTimeScaleForSystemAddjustment() const {
  float scale = 1.0f;
  // Addends go onto 1 before the factors multiply: two addends of 0.5 and a factor of 3 give 6.
  for (const auto& addend : kAllAddSub) {
    if (!addend.NeedDelete()) scale += addend.Per;
  }
  for (const auto& factor : kAllBy) {
    if (!factor.NeedDelete()) scale *= std::abs(factor.Per);
  }
  return scale <= 0.0f ? 0.0f : std::min(scale, kMaxTimeScale);
}

float ClientApp::CurrentGameTimeScale() {
  const Ref<ClientApp> app = kInstance();
  return app ? app->CurrentTimeScall() : 1.0f;
}

float ClientApp::GameDelta() {
  const Ref<ClientApp> app = kInstance();
  return app ? app->TimeDltByTimeScall() : Time::Delta();
}

float ClientApp::TimeDltByTimeScall() const { return Time::Delta() * CurrentTimeScall(); }

void ClientApp::RemoveTimeScale(int sid) {
  cSystemTimeScaleUnitBase* unit = FindTimeScallUnit(sid);
  if (!unit) return;
  // The unit stays in its list until the loop erases it, but the scale leaves it out once
  // NeedDelete() holds.
  unit->DeleteSelf();
  RefreshSystemTimeScaleRightNow();
}

std::optional<cSystemTimeScaleUnitBase> ClientApp::FindTimeScallPublic(int sid) {
  const cSystemTimeScaleUnitBase* unit = FindTimeScallUnit(sid);
  // A copy, because a pointer into the lists would dangle after the unit is erased.
  return unit ? std::optional(*unit) : std::nullopt;
}

void ClientApp::ClearAllTimeScaleAddjust() {
  kAllBy.clear();
  kAllAddSub.clear();
  // The pause factor has just been cleared with the rest, so its id must go too.
  iPauseTimeScaleSID = 0;
}

void ClientApp::RefreshSystemTimeScaleRightNow() {
  if (bReallyChargeTimeScallChange) Time::SetScale(CurrentTimeScall());
}

void ClientApp::PauseGame() {
  if (!Paused()) iPauseTimeScaleSID = AddTimeScale<cSystemTimeScaleByUnit>(0.0f, kUntilRemoved);
}

void ClientApp::ResumeGame() {
  if (Paused()) RemoveTimeScale(std::exchange(iPauseTimeScaleSID, 0));
}

void ClientApp::OnSystemPauseEvent(const E_GamePauseResume& event) { event.bPause ? PauseGame() : ResumeGame(); }

void ClientApp::OnLoopChargeSystemTimeScall() {
  const auto hasRunOut = std::mem_fn(&cSystemTimeScaleUnitBase::NeedDelete);
  std::erase_if(kAllBy, hasRunOut);
  std::erase_if(kAllAddSub, hasRunOut);
  RefreshSystemTimeScaleRightNow();
}

cSystemTimeScaleUnitBase* ClientApp::FindTimeScallUnit(int sid) {
  cSystemTimeScaleUnitBase* factor = FindUnit(kAllBy, sid);
  return factor ? factor : FindUnit(kAllAddSub, sid);
}

}  // namespace fathom
