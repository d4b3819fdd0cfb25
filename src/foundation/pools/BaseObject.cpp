/*
 * Runs an object's life from registration under its SID, through its uses, to its end in
 * DestroySelf. There the ways part: a pooled object goes back through its return path at once,
 * while any other waits out the delay and is destroyed. The destroying_ flag holds from that call
 * until the next OnReborn, so a second DestroySelf in the same use is refused.
 */
#include "foundation/pools/BaseObject.h"

#include "app/events/DropEvents.h"
#include "foundation/containers/SimpleObjectContainer.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

constexpr float kShareOfDelayBeforeParking = 2.0f / 3;

auto& skBaseObjectManager() { return Global<SimpleObjectContainer<BaseObject>>(); }

}  // namespace

FATHOM_REGISTER(BaseObject);

void BaseObject::Describe(Schema<BaseObject>& schema) {
  schema.Field("bAnnounceReturn2PoolEvent", &BaseObject::bAnnounceReturn2PoolEvent);
  schema.Field("fMyVisualR", &BaseObject::fMyVisualR);
  schema.Field("fMyVisualH", &BaseObject::fMyVisualH);
  schema.Field("fMyVisualWX", &BaseObject::fMyVisualWX);
  schema.Field("fMyVisualWZ", &BaseObject::fMyVisualWZ);
}

Ref<BaseObject> BaseObject::FindBaseObject(int sid) { return skBaseObjectManager().FindObject(sid); }

bool BaseObject::AddSingleBaseObject(Ref<BaseObject> object) {
  return object && skBaseObjectManager().AddObject(object, object->MyLocalSID());
}

void BaseObject::RemoveSingleBaseObject(int sid) { skBaseObjectManager().RemoveObject(sid); }

bool BaseObject::DestroySelf(float delay, bool moveAwayAtOnce, bool needMove) {
  if (NeedRemoveFromManager()) return false;
  if (PoolUseFlag()) OnBeforeReturn();
  // Set before the steps below, so that code they reach gets false if it calls DestroySelf again.
  destroying_ = true;

  if (needMove && (delay <= 0 || moveAwayAtOnce)) Move2InvalidPostion();
  if (PoolUseFlag()) {
    OnReturnSelf2Pool();
    return true;
  }
  if (needMove && delay > 0) {
    // With the default delay of 2, the object is parked at about 1.33 and destroyed at 2.
    UT_Helper::SequenceSingleOP(
        this, [this] { Move2InvalidPostion(); }, delay * kShareOfDelayBeforeParking);
  }
  GetObject().Destroy(delay > 0 ? delay : 0);
  return true;
}

void BaseObject::Move2InvalidPostion() {
  GetObject().SetActive(false);
  GetObject().SetPosition(skInvalidPostion);
}

void BaseObject::OnReborn() {
  ObjPoolUnitBridge::OnReborn();
  // This also runs for an object without a pool, whose age therefore starts afresh when it is
  // enabled again.
  destroying_ = false;
  bornTime_ = Time::Real();
}

void BaseObject::OnReturnSelf2Pool() {
  ObjPoolUnitBridge::OnReturnSelf2Pool();
  bornTime_ = -1.0;
  // The base has run the return path by now, so listeners meet a clone that is already back in its
  // pool.
  if (bAnnounceReturn2PoolEvent) EventManager::Call(E_BaseObjectOnReturn2Pool{MyLocalSID()});
  if (ExcuteReturn2Pool2UnregeistEvents) RemoveAllRegeists();
}

void BaseObject::ForceReturnSelfRightNow() {
  // Takes the way through DestroySelf in place of the base's direct return, so that destroying_ is
  // set and the clone is parked. One that is in its pool already is refused there.
  if (PoolUseFlag()) DestroySelf(-1.0f, true, true);
}

Area BaseObject::MyRectXZ() const {
  const Vec3 position = GetObject().Position();
  const Vec2 center(position.x, position.z);
  // A square around the position: at x 3 and z 7 with a radius of 0.5 it runs from (2.5, 6.5) to
  // (3.5, 7.5).
  return {center - fMyVisualR, center + fMyVisualR};
}

float BaseObject::Born2NowTimeLen() const { return bornTime_ < 0 ? 0 : static_cast<float>(Time::Real() - bornTime_); }

void BaseObject::OnDestroyed() {
  ObjPoolUnitBridge::OnDestroyed();
  RemoveSingleBaseObject(MyLocalSID());
}

}  // namespace fathom
