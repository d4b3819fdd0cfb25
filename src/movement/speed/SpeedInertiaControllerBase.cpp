/*
 * Keeps a list of fading velocities, each under its own id. Every frame ages and shrinks them and
 * drops those whose time is up. The mixer reads their scaled sum through a callback that is
 * registered at the start.
 */
#include "movement/speed/SpeedInertiaControllerBase.h"

#include <algorithm>

#include "movement/speed/RolePhyHelper.h"
#include "movement/speed/SpeedSourceID.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {

void cInertiaUnit::ResetData(Vec3 speed, float duration, float lerp) {
  kSpeedUse = CurrentSpeed = speed;
  fDuration = duration;
  fLerpSpeed = lerp;
}

// The delta only counts down the time; the speed loses the same fraction in each call. With a
// fraction of 0.25, a speed of 8 goes to 6 and then to 4.5.
void cInertiaUnit::OnUpdate(float delta) {
  fDuration -= delta;
  CurrentSpeed = Lerp(CurrentSpeed, Vec3(0), fLerpSpeed);
}

FATHOM_REGISTER(SpeedInertiaControllerBase);

void SpeedInertiaControllerBase::Describe(Schema<SpeedInertiaControllerBase>& schema) {
  schema.Field("fFinnalInertiaBy", &SpeedInertiaControllerBase::fFinnalInertiaBy);
}

void SpeedInertiaControllerBase::ActivateInertiaController(int sid, Vec3 speed, float duration, float lerp) {
  AddInertiaUnit(sid, speed, duration, lerp);
}

int SpeedInertiaControllerBase::ActivateInertiaController(Vec3 speed, float duration, float lerp) {
  return AddInertiaUnit(GenerateSID(), speed, duration, lerp).iSID;
}

cInertiaUnit* SpeedInertiaControllerBase::FindInertiaUnit(int sid) {
  const auto unit = std::ranges::find(kMyInertiaUnits, sid, &cInertiaUnit::iSID);
  return unit != kMyInertiaUnits.end() ? &*unit : nullptr;
}

// A known id restarts its glide and doesn't stack a second one, so ids stay unique in the list.
// The reference is into the vector, and a later addition may move it.
cInertiaUnit& SpeedInertiaControllerBase::AddInertiaUnit(int sid, Vec3 speed, float duration, float lerp) {
  cInertiaUnit* unit = FindInertiaUnit(sid);
  if (!unit) unit = &kMyInertiaUnits.emplace_back(cInertiaUnit{.iSID = sid});
  unit->ResetData(speed, duration, lerp);
  return *unit;
}

void SpeedInertiaControllerBase::RemoveInertiaUnit(int sid) {
  std::erase_if(kMyInertiaUnits, [sid](const cInertiaUnit& unit) { return unit.iSID == sid; });
}

// Draws again until no glide in the list has the id.
int SpeedInertiaControllerBase::GenerateSID() {
  return DrawSpeedSourceID([this](int sid) { return FindInertiaUnit(sid); });
}

Vec3 SpeedInertiaControllerBase::AllInertiaUnitsSpeedSum() const {
  Vec3 sum{0};
  for (const cInertiaUnit& unit : kMyInertiaUnits) {
    // Leaves out a glide that was started with a duration of 0 or less and hasn't been dropped by
    // a frame update yet.
    if (!unit.IfNeedDelete()) sum += unit.CurrentSpeed;
  }
  return sum * fFinnalInertiaBy;
}

void SpeedInertiaControllerBase::OnCreated() { mixer_ = GetObject().Find<RolePhyHelper>(); }

void SpeedInertiaControllerBase::OnStarted() {
  // The mixer gets a function and not a value, so each call sums the glides as they are then. It
  // relies on OnCreated having found the mixer.
  mixer_->AddSinglePSF(
      this, [this] { return GetMyInertiaSpeed(); }, iInertiaSpeed, "惯性速度");
}

void SpeedInertiaControllerBase::OnFrameUpdate() { OnLoopAllInertiaUnits(Time::Delta()); }

void SpeedInertiaControllerBase::OnLoopAllInertiaUnits(float delta) {
  for (cInertiaUnit& unit : kMyInertiaUnits) unit.OnUpdate(delta);
  std::erase_if(kMyInertiaUnits, [](const cInertiaUnit& unit) { return unit.IfNeedDelete(); });
}

}  // namespace fathom
